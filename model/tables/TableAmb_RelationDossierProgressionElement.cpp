#include "model/tables/TableAmb_RelationDossierProgressionElement.h"

#include "core/containers/TypesUtiles.h"
#include "store/xi/IndexXi.h"

#include <vector>

namespace vsm {

bool TXiRelationDossierProgressionElement::EstContenuDeCours(uint32_t ANumero) const {
    const TypeRelationDossierProgressionElement* a = Contenu(ANumero);
    return a && a->GenreElementCDT == tGECDT_ContenuDeCours;
}

bool TXiRelationDossierProgressionElement::EstTravailAFaire(uint32_t ANumero) const {
    const TypeRelationDossierProgressionElement* a = Contenu(ANumero);
    return a && a->GenreElementCDT == tGECDT_TravailAFaire;
}

void TXiRelationDossierProgressionElement::GetNumerosDuDossier(uint32_t ANumeroDossier, TCardinalDynArray& ANumeros) {
    TypeRelationDossierProgressionElement cle;
    cle.NumeroDossierProgression = ANumeroDossier;
    ANumeros = FIndexNumeroDossierProgressionOrdre->ChercherNumeros(cle, 1);
}

void TXiRelationDossierProgressionElement::GetElementsDuDossier(uint32_t ANumeroDossier, TypeGenreElementCDT AGenre,
                                                                TCardinalDynArray& ANumeros) {
    TCardinalDynArray relations;
    GetNumerosDuDossier(ANumeroDossier, relations);
    std::vector<uint32_t> r;
    for (uint32_t n : relations)
        if (const TypeRelationDossierProgressionElement* a = Contenu(n); a && a->GenreElementCDT == AGenre)
            r.push_back(a->NumeroElementCDT);
    ANumeros = VersCardinalDynArray(r);
}

void TXiRelationDossierProgressionElement::GetContenusDuDossier(uint32_t ANumeroDossier, TCardinalDynArray& ANumeros) {
    GetElementsDuDossier(ANumeroDossier, tGECDT_ContenuDeCours, ANumeros);
}

void TXiRelationDossierProgressionElement::GetTravauxDuDossier(uint32_t ANumeroDossier, TCardinalDynArray& ANumeros) {
    GetElementsDuDossier(ANumeroDossier, tGECDT_TravailAFaire, ANumeros);
}

int32_t TXiRelationDossierProgressionElement::GetDernierOrdre(uint32_t ANumeroDossier) {
    TCardinalDynArray relations;
    GetNumerosDuDossier(ANumeroDossier, relations);
    return relations.empty() ? 0 : GetOrdre(relations[relations.Length() - 1]);
}

void TXiRelationDossierProgressionElement::GetNumerosDuDossierAPartirDe(uint32_t ANumeroDossier, int32_t AOrdre,
                                                                        TCardinalDynArray& ANumeros) {
    TCardinalDynArray relations;
    GetNumerosDuDossier(ANumeroDossier, relations);
    std::vector<uint32_t> r;
    for (uint32_t n : relations)
        if (GetOrdre(n) >= AOrdre)
            r.push_back(n);
    ANumeros = VersCardinalDynArray(r);
}

void TXiRelationDossierProgressionElement::GetNumerosDeElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre,
                                                               TCardinalDynArray& ANumeros) {
    TypeRelationDossierProgressionElement cle;
    cle.GenreElementCDT = AGenre;
    cle.NumeroElementCDT = ANumeroElement;
    ANumeros = FIndexGenreElementCDTNumeroElementCDT->ChercherNumeros(cle, 2);
}

uint32_t TXiRelationDossierProgressionElement::ChercherParElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre) {
    TypeRelationDossierProgressionElement cle;
    cle.GenreElementCDT = AGenre;
    cle.NumeroElementCDT = ANumeroElement;
    return FIndexGenreElementCDTNumeroElementCDT->ChercherPremier(cle, 2);
}

uint32_t TXiRelationDossierProgressionElement::GetNumeroDossierDeElement(uint32_t ANumeroElement,
                                                                         TypeGenreElementCDT AGenre) {
    return GetNumeroDossier(ChercherParElement(ANumeroElement, AGenre));
}

} // namespace vsm
