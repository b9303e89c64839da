#include "model/tables/TableAmb_InfosBrevetEleve.h"

#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_RelationElevePilierDeCompetence.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

uint32_t TXiInfosBrevetEleve::PalierP3() const { return FXiPalier->NumeroPalierP3(); }

uint32_t TXiInfosBrevetEleve::ChercherParEleveEtPalier(uint32_t AEleve, uint32_t APalier) const {
    if (AEleve == 0 || APalier == 0)
        return 0;
    TypeInfosBrevetEleve cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroPalier = APalier;
    return FIndexElevePalier->ChercherPremier(cle, 2);
}

uint32_t TXiInfosBrevetEleve::ChercherParEleveP3(uint32_t AEleve) const {
    return ChercherParEleveEtPalier(AEleve, PalierP3());
}

const TypeInfosBrevetEleve* TXiInfosBrevetEleve::RecordP3(uint32_t AEleve) const {
    return Contenu(ChercherParEleveP3(AEleve));
}

TCardinalDynArray TXiInfosBrevetEleve::ListerParEleve(uint32_t AEleve) const {
    TypeInfosBrevetEleve cle;
    cle.NumeroEleve = AEleve;
    return FIndexElevePalier->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiInfosBrevetEleve::ListerParAvisChefDEtablissement(uint32_t AAvis) const {
    TypeInfosBrevetEleve cle;
    cle.NumeroAvisChefDEtablissement = AAvis;
    return FIndexAvis->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiInfosBrevetEleve::ListerParNiveauDAcquisitionSocle(uint32_t ANiveau) const {
    TypeInfosBrevetEleve cle;
    cle.NumeroNiveauDAcquisitionSocle = ANiveau;
    return FIndexNiveau->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiInfosBrevetEleve::ListerParPalier(uint32_t APalier) const {
    TypeInfosBrevetEleve cle;
    cle.NumeroPalier = APalier;
    return FIndexPalier->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiInfosBrevetEleve::ListerParRelationElevePilier(uint32_t ARelation) const {
    TypeInfosBrevetEleve cle;
    cle.NumeroRelationElevePilier = ARelation;
    return FIndexRelation->ChercherNumeros(cle, 1);
}

TDateTime TXiInfosBrevetEleve::GetDateAttestationSocleP3(uint32_t AEleve) const {
    const TypeInfosBrevetEleve* a = RecordP3(AEleve);
    return a ? a->DateAttestationSocle : 0;
}

uint32_t TXiInfosBrevetEleve::NumeroRelationElevePilier(uint32_t AEleve, uint32_t APalier) const {
    const TypeInfosBrevetEleve* a = Contenu(ChercherParEleveEtPalier(AEleve, APalier));
    return a ? a->NumeroRelationElevePilier : 0;
}

uint32_t TXiInfosBrevetEleve::NumeroRelationElevePilierP3(uint32_t AEleve) const {
    return NumeroRelationElevePilier(AEleve, PalierP3());
}

TCardinalDynArray TXiInfosBrevetEleve::ListerRelationsElevePilierP3(std::span<const uint32_t> AEleves) const {
    const uint32_t p3 = PalierP3();
    std::vector<uint32_t> r;
    for (uint32_t e : AEleves)
        if (const uint32_t relation = NumeroRelationElevePilier(e, p3))
            r.push_back(relation);
    return EnTableau(r);
}

bool TXiInfosBrevetEleve::EstRelationElevePilierDe(uint32_t ARelation, uint32_t AEleve, uint32_t APalier) const {
    return ARelation == NumeroRelationElevePilier(AEleve, APalier);
}

uint32_t TXiInfosBrevetEleve::NumeroServiceDeRelationElevePilier(uint32_t AEleve, uint32_t APalier) const {
    const uint32_t relation = NumeroRelationElevePilier(AEleve, APalier);
    if (relation == 0)
        return 0;
    const TypeRelationElevePilierDeCompetence* r = FXiRelationElevePilierDeCompetence->Contenu(relation);
    return r ? r->NumeroService : 0;
}

uint32_t TXiInfosBrevetEleve::NumeroServiceP3(uint32_t AEleve) const {
    return NumeroServiceDeRelationElevePilier(AEleve, PalierP3());
}

uint32_t TXiInfosBrevetEleve::NumeroAvisChefDEtablissementP3(uint32_t AEleve) const {
    const TypeInfosBrevetEleve* a = RecordP3(AEleve);
    return a ? a->NumeroAvisChefDEtablissement : 0;
}

TCardinalDynArray TXiInfosBrevetEleve::ListerAvisChefDEtablissementP3(std::span<const uint32_t> AEleves) const {
    const uint32_t p3 = PalierP3();
    std::vector<uint32_t> r;
    for (uint32_t e : AEleves)
        if (const TypeInfosBrevetEleve* a = Contenu(ChercherParEleveEtPalier(e, p3)))
            r.push_back(a->NumeroAvisChefDEtablissement);
    return EnTableau(r);
}

uint32_t TXiInfosBrevetEleve::EvaluationA2LangueRegionaleP3(uint32_t AEleve) const {
    const TypeInfosBrevetEleve* a = RecordP3(AEleve);
    return a ? a->EvaluationA2LangueRegionale : 0;
}

TCardinalDynArray TXiInfosBrevetEleve::ListerEvaluationsA2LangueRegionaleP3(std::span<const uint32_t> AEleves) const {
    const uint32_t p3 = PalierP3();
    std::vector<uint32_t> r;
    for (uint32_t e : AEleves) {
        const TypeInfosBrevetEleve* a = Contenu(ChercherParEleveEtPalier(e, p3));
        const uint32_t evaluation = a ? a->EvaluationA2LangueRegionale : 0;
        if (std::find(r.begin(), r.end(), evaluation) == r.end())
            r.push_back(evaluation);
    }
    return EnTableau(r);
}

} // namespace vsm
