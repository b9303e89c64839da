#pragma once
// The ordered contents and homework of each homework-book entry; an element is
// listed once per entry and may come from a progression folder. Ranks are
// kept per entry and kind; the table neither renumbers nor checks them (equal
// ranks follow by number).

#include "model/tables/decl/CahierDeTexte.h"

namespace vsm {

class TXiRelationCahierDeTexteElement : public TXiRelationCahierDeTexteElement_Base {
public:
    using TXiRelationCahierDeTexteElement_Base::TXiRelationCahierDeTexteElement_Base;

    // The relation of that element in that entry; 0 when none.
    uint32_t GetNumeroRelation(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre, uint32_t ANumeroElement);
    // The entry's relations, contents first then homework, each kind by rank.
    void GetNumerosDuCahierDeTexte(uint32_t ANumeroCahierDeTexte, TCardinalDynArray& ANumeros);
    void GetNumerosDuCahierDeTexteEtGenre(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre,
                                          TCardinalDynArray& ANumeros);
    // The elements of those relations, in the same order, zeros left out.
    void GetNumerosElements(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre, TCardinalDynArray& ANumeros);
    // The entry's first lesson content; 0 when none.
    uint32_t GetPremierContenu(uint32_t ANumeroCahierDeTexte);
    // The rank of the entry's last relation of that kind; -1 when none.
    int32_t GetDernierOrdre(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre);
    int32_t GetNombreElements(uint32_t ANumeroCahierDeTexte);
    // The relations that hold that element, by number.
    void GetNumerosDeElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre, TCardinalDynArray& ANumeros);
    // The entry of the first of them; 0 when the element is in no entry.
    uint32_t GetNumeroCahierDeTexteDeElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre);
    void GetNumerosDeRelationDossierProgressionElement(uint32_t ANumeroRelation, TCardinalDynArray& ANumeros);
    // The entry's first relation (in the order of GetNumerosDuCahierDeTexte)
    // taken from that folder element; 0 when none, always 0 for ANumeroRelation 0.
    uint32_t ChercherParRelationDossierProgressionElement(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroRelation);
};

} // namespace vsm
