#include "model/tables/TableAmb_RelationExamenScolaireMetaMatiere.h"

#include "model/tables/TableAmb_MetaMatiere.h"

#include <vector>

namespace vsm {

uint32_t TXiRelationExamenScolaireMetaMatiere::GetNumeroParExamenMetaMatiere(uint32_t ANumeroExamenScolaire,
                                                                             uint32_t ANumeroMetaMatiere) {
    TypeRelationExamenScolaireMetaMatiere cle;
    cle.NumeroExamenScolaire = ANumeroExamenScolaire;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    return FIndexNumeroExamenScolaireNumeroMetaMatiere->ChercherPremier(cle);
}

TCardinalDynArray
TXiRelationExamenScolaireMetaMatiere::GetNumerosParNumeroExamenScolaire(uint32_t ANumeroExamenScolaire) {
    TypeRelationExamenScolaireMetaMatiere cle;
    cle.NumeroExamenScolaire = ANumeroExamenScolaire;
    return FIndexNumeroExamenScolaireOrdre->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationExamenScolaireMetaMatiere::GetNumerosParNumeroMetaMatiere(uint32_t ANumeroMetaMatiere) {
    TypeRelationExamenScolaireMetaMatiere cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    return FIndexNumeroMetaMatiere->ChercherNumeros(cle);
}

TCardinalDynArray TXiRelationExamenScolaireMetaMatiere::GetMetaMatieresDExamen(uint32_t ANumeroExamenScolaire) {
    TypeRelationExamenScolaireMetaMatiere cle;
    cle.NumeroExamenScolaire = ANumeroExamenScolaire;
    std::vector<uint32_t> r;
    for (const auto* a : FIndexNumeroExamenScolaireNumeroMetaMatiere->ChercherArticles(cle, 1))
        r.push_back(a->Contenu.NumeroMetaMatiere);
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

TCardinalDynArray TXiRelationExamenScolaireMetaMatiere::GetExamensDeMetaMatiere(uint32_t ANumeroMetaMatiere,
                                                                                bool AAvecEquivalence) {
    const bool equivalente = AAvecEquivalence && FXiMetaMatiere->EstOptionFacultative(ANumeroMetaMatiere);
    std::vector<uint32_t> r;
    for (const uint32_t n : FIndexNumeroExamenScolaireNumeroMetaMatiere->Numeros()) {
        const TypeRelationExamenScolaireMetaMatiere* a = Contenu(n);
        if (a->NumeroMetaMatiere == ANumeroMetaMatiere ||
            (equivalente && FXiMetaMatiere->EstOptionFacultative(a->NumeroMetaMatiere)))
            r.push_back(a->NumeroExamenScolaire);
    }
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

bool TXiRelationExamenScolaireMetaMatiere::EstFacultatif(uint32_t ANumeroMetaMatiere, uint32_t ANumeroExamenScolaire) {
    const uint32_t n = GetNumeroParExamenMetaMatiere(ANumeroExamenScolaire, ANumeroMetaMatiere);
    return n && Contenu(n)->Facultatif;
}

} // namespace vsm
