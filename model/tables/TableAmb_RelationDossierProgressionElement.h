#pragma once
// The lesson contents and homework of each progression folder, ranked in one
// ranking for both kinds; an element is listed once per folder.

#include "model/tables/decl/Progressions.h"

namespace vsm {

class TXiRelationDossierProgressionElement : public TXiRelationDossierProgressionElement_Base {
public:
    using TXiRelationDossierProgressionElement_Base::TXiRelationDossierProgressionElement_Base;

    // The relation exists and holds a lesson content / a homework.
    bool EstContenuDeCours(uint32_t ANumero) const;
    bool EstTravailAFaire(uint32_t ANumero) const;
    // The folder's elements of both kinds, by rank.
    void GetNumerosDuDossier(uint32_t ANumeroDossier, TCardinalDynArray& ANumeros);
    // The lesson contents / homework of the folder, by rank.
    void GetContenusDuDossier(uint32_t ANumeroDossier, TCardinalDynArray& ANumeros);
    void GetTravauxDuDossier(uint32_t ANumeroDossier, TCardinalDynArray& ANumeros);
    // The rank of the folder's last relation; 0 when the folder is empty.
    int32_t GetDernierOrdre(uint32_t ANumeroDossier);
    void GetNumerosDuDossierAPartirDe(uint32_t ANumeroDossier, int32_t AOrdre, TCardinalDynArray& ANumeros);
    // The folder relations that hold that element.
    void GetNumerosDeElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre, TCardinalDynArray& ANumeros);
    // The first of them; 0 when none.
    uint32_t ChercherParElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre);
    // The folder of the first of them; 0 when none.
    uint32_t GetNumeroDossierDeElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre);

private:
    void GetElementsDuDossier(uint32_t ANumeroDossier, TypeGenreElementCDT AGenre, TCardinalDynArray& ANumeros);
};

} // namespace vsm
