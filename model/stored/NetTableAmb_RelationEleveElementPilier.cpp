#include "model/stored/NetTableAmb_RelationEleveElementPilier.h"

#include "model/stored/NetTableAmb_RelationEleveCompetence.h"

namespace vsm {

void TNetRelationEleveElementPilierAvantAmberon::AvantLecture(IPtr<IErreur>& AErreur) {
    TNetRelationEleveElementPilierAvantAmberon_Base::AvantLecture(AErreur);
    CreerNiveauxDAcquisitionInitiaux(BaseXi());
}

void TNetRelationEleveElementPilierAvantAmberon::CompleterLecture(
    const TypeNetRelationEleveElementPilierAvantAmberon& ASource, TypeRelationEleveElementPilier& ADestination,
    IPtr<IErreur>&, uint8_t) {
    ADestination.NumeroNiveauDAcquisition =
        NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(BaseXi(), uint8_t(ASource.Evaluation & 0xFF));
}

} // namespace vsm
