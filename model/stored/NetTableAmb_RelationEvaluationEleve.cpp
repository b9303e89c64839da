#include "model/stored/NetTableAmb_RelationEvaluationEleve.h"

#include "model/stored/NetTableAmb_RelationEleveCompetence.h"

namespace vsm {

void TNetRelationEvaluationEleveAvantAmberon::AvantLecture(IPtr<IErreur>& AErreur) {
    TNetRelationEvaluationEleveAvantAmberon_Base::AvantLecture(AErreur);
    CreerNiveauxDAcquisitionInitiaux(BaseXi());
}

void TNetRelationEvaluationEleveAvantAmberon::CompleterLecture(
    const TypeNetRelationEvaluationEleveAvantAmberon& ASource, TypeRelationEvaluationEleve& ADestination,
    IPtr<IErreur>&, uint8_t) {
    ADestination.NumeroNiveauDAcquisition =
        NumeroNiveauDAcquisitionDeTypeEvaluationPourEvaluation(BaseXi(), uint8_t(ASource.Evaluation & 0xFF));
}

} // namespace vsm
