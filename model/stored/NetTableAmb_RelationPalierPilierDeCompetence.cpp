#include "model/stored/NetTableAmb_RelationPalierPilierDeCompetence.h"

#include "model/tables/TableAmb_PilierDeCompetence.h"

namespace vsm {

namespace {

// The order of the relation's pillar. A pillar that cannot be found is
// already a conversion error of the record: its order stays 0 and the
// reading goes on with the next record.
int32_t OrdreDuPilier(TBaseXi* ABase, uint32_t APilier) {
    auto* piliers = ABase ? ABase->GetTableDeClasse<TXiPilierDeCompetence>() : nullptr;
    TypePilierDeCompetence p;
    return piliers && APilier != 0 && piliers->LireArticleSiExiste(APilier, p) ? p.Ordre : 0;
}

} // namespace

void TNetRelationPalierPilierDeCompetenceTEVAvant20_0_0::CompleterLecture(
    const TypeNetRelationPalierPilierDeCompetenceTEVAvant20_0_0&, TypeRelationPalierPilierDeCompetence& ADestination,
    IPtr<IErreur>&, uint8_t) {
    ADestination.OrdreDansPalier = OrdreDuPilier(BaseXi(), ADestination.NumeroPilierDeCompetence);
}

void TNetRelationPalierPilierDeCompetenceKORAvantAmberon::CompleterLecture(
    const TypeNetRelationPalierPilierDeCompetenceKORAvantAmberon&, TypeRelationPalierPilierDeCompetence& ADestination,
    IPtr<IErreur>&, uint8_t) {
    ADestination.OrdreDansPalier = OrdreDuPilier(BaseXi(), ADestination.NumeroPilierDeCompetence);
}

} // namespace vsm
