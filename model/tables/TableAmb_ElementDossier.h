#pragma once
// The elements of the follow-up files: each names, by kind and number, the
// absence, lateness, dispensation, punishment, sanction, communication or
// convocation that belongs to the file.

#include "model/tables/decl/DossiersDeSuivi.h"

namespace vsm {

class TXiElementDossier : public TXiElementDossier_Base {
public:
    using TXiElementDossier_Base::TXiElementDossier_Base;

    // The elements of that kind in a file.
    void GetNumerosParDossierEtGenre(uint32_t ANumeroDossier, TypeGenreElementDossier AGenreElement,
                                     TCardinalDynArray& ANumeros);
    // The articles those elements point to, ascending without repeats.
    void GetNumerosElementsDeGenre(uint32_t ANumeroDossier, TypeGenreElementDossier AGenreElement,
                                   TCardinalDynArray& ANumeros);
    // The files that hold that article, ascending without repeats.
    void GetNumerosDossiersDeElement(uint32_t ANumeroElement, TypeGenreElementDossier AGenreElement,
                                     TCardinalDynArray& ANumeros);
    // Of those, the ones whose motive is ANumeroObjetDossier, in the order of GetNumerosParElement.
    void GetNumerosDossiersDeElementParObjet(uint32_t ANumeroElement, TypeGenreElementDossier AGenreElement,
                                             uint32_t ANumeroObjetDossier, TCardinalDynArray& ANumeros);
    bool ContientSanction(uint32_t ANumeroDossier);
    // The file's punishments that require a file and that no other element points to.
    uint32_t NombrePunitionsObligatoiresPropres(uint32_t ANumeroDossier);
    // Whether removing that element leaves its file without its matter: see the definition.
    bool EstSeulElementDuDossier(uint32_t ANumero);
    // The staff member behind an element: who asked for the punishment, the
    // sanction's staff member, the staff member who convoked. 0 for the other
    // kinds, for a convocation by someone who is not a staff member, or when the
    // element or its article does not exist.
    uint32_t GetNumeroPersonnelDeElement(uint32_t ANumero);
};

} // namespace vsm
