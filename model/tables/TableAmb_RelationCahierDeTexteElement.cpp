#include "model/tables/TableAmb_RelationCahierDeTexteElement.h"

#include "core/containers/TypesUtiles.h"
#include "store/xi/IndexXi.h"

#include <vector>

namespace vsm {

uint32_t TXiRelationCahierDeTexteElement::GetNumeroRelation(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre,
                                                            uint32_t ANumeroElement) {
    TypeRelationCahierDeTexteElement cle;
    cle.NumeroCahierDeTexte = ANumeroCahierDeTexte;
    cle.GenreElementCDT = AGenre;
    cle.NumeroElementCDT = ANumeroElement;
    return FIndexElement->ChercherPremier(cle);
}

void TXiRelationCahierDeTexteElement::GetNumerosDuCahierDeTexte(uint32_t ANumeroCahierDeTexte,
                                                                TCardinalDynArray& ANumeros) {
    TypeRelationCahierDeTexteElement cle;
    cle.NumeroCahierDeTexte = ANumeroCahierDeTexte;
    ANumeros = FIndexOrdre->ChercherNumeros(cle, 1);
}

void TXiRelationCahierDeTexteElement::GetNumerosDuCahierDeTexteEtGenre(uint32_t ANumeroCahierDeTexte,
                                                                       TypeGenreElementCDT AGenre,
                                                                       TCardinalDynArray& ANumeros) {
    TypeRelationCahierDeTexteElement cle;
    cle.NumeroCahierDeTexte = ANumeroCahierDeTexte;
    cle.GenreElementCDT = AGenre;
    ANumeros = FIndexOrdre->ChercherNumeros(cle, 2);
}

void TXiRelationCahierDeTexteElement::GetNumerosElements(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre,
                                                         TCardinalDynArray& ANumeros) {
    TCardinalDynArray relations;
    GetNumerosDuCahierDeTexteEtGenre(ANumeroCahierDeTexte, AGenre, relations);
    std::vector<uint32_t> r;
    for (uint32_t n : relations)
        if (const uint32_t e = GetNumeroElement(n); e != 0)
            r.push_back(e);
    ANumeros = VersCardinalDynArray(r);
}

uint32_t TXiRelationCahierDeTexteElement::GetPremierContenu(uint32_t ANumeroCahierDeTexte) {
    TCardinalDynArray elements;
    GetNumerosElements(ANumeroCahierDeTexte, tGECDT_ContenuDeCours, elements);
    return elements.empty() ? 0 : elements[0];
}

int32_t TXiRelationCahierDeTexteElement::GetDernierOrdre(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre) {
    TCardinalDynArray relations;
    GetNumerosDuCahierDeTexteEtGenre(ANumeroCahierDeTexte, AGenre, relations);
    return relations.empty() ? -1 : GetOrdre(relations[relations.Length() - 1]);
}

int32_t TXiRelationCahierDeTexteElement::GetNombreElements(uint32_t ANumeroCahierDeTexte) {
    TypeRelationCahierDeTexteElement cle;
    cle.NumeroCahierDeTexte = ANumeroCahierDeTexte;
    return int32_t(FIndexOrdre->CompterEgaux(cle, 1));
}

void TXiRelationCahierDeTexteElement::GetNumerosDeElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre,
                                                          TCardinalDynArray& ANumeros) {
    TypeRelationCahierDeTexteElement cle;
    cle.GenreElementCDT = AGenre;
    cle.NumeroElementCDT = ANumeroElement;
    ANumeros = FIndexGenreElementCDTNumeroElementCDT->ChercherNumeros(cle, 2);
}

uint32_t TXiRelationCahierDeTexteElement::GetNumeroCahierDeTexteDeElement(uint32_t ANumeroElement,
                                                                          TypeGenreElementCDT AGenre) {
    TCardinalDynArray relations;
    GetNumerosDeElement(ANumeroElement, AGenre, relations);
    return relations.empty() ? 0 : GetNumeroCahierDeTexte(relations[0]);
}

void TXiRelationCahierDeTexteElement::GetNumerosDeRelationDossierProgressionElement(uint32_t ANumeroRelation,
                                                                                    TCardinalDynArray& ANumeros) {
    TypeRelationCahierDeTexteElement cle;
    cle.NumeroRelationDossierProgressionElement = ANumeroRelation;
    ANumeros = FIndexNumeroRelationDossierProgressionElement->ChercherNumeros(cle);
}

uint32_t TXiRelationCahierDeTexteElement::ChercherParRelationDossierProgressionElement(uint32_t ANumeroCahierDeTexte,
                                                                                       uint32_t ANumeroRelation) {
    if (ANumeroRelation == 0)
        return 0;
    TCardinalDynArray relations;
    GetNumerosDuCahierDeTexte(ANumeroCahierDeTexte, relations);
    for (uint32_t n : relations)
        if (GetNumeroRelationDossierProgressionElement(n) == ANumeroRelation)
            return n;
    return 0;
}

} // namespace vsm
