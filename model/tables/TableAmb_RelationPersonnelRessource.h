#pragma once
// The resources a staff member is attached to: teachers, groups, classes,
// class parts or rooms, each named by its kind and its number in the table of
// that kind. For the classes, it tells which levels a staff member covers
// completely (every class of the level) and which classes lie outside them.

#include "model/tables/decl/RelationsPersonnelEtParties.h"

#include <map>

namespace vsm {

// The classes of a staff member by level number.
using TypeClassesParNiveau = std::map<uint32_t, TypeEnsembleCardinal>;

class TXiRelationPersonnelRessource : public TXiRelationPersonnelRessource_Base {
public:
    using TXiRelationPersonnelRessource_Base::TXiRelationPersonnelRessource_Base;

    void DeclarerReferences() override;

    // 0 when none.
    uint32_t GetNumeroRelation(uint32_t ANumeroPersonnel, TypeGenreRessource AGenre, uint32_t ANumeroRessource) const;
    // By kind, then resource number.
    TCardinalDynArray GetNumerosRelationsDePersonnel(uint32_t ANumeroPersonnel) const;
    // By number.
    TCardinalDynArray GetNumerosRelationsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre) const;
    // Ascending without repeats; whether the resources still exist is not looked at.
    TCardinalDynArray GetNumerosRessourcesDePersonnel(uint32_t ANumeroPersonnel, TypeGenreRessource AGenre) const;
    TCardinalDynArray GetNumerosPersonnelsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre) const;

    // The staff member's classes that still exist, by level (ADictionnaire is
    // emptied first) and all together (AClasses, ascending).
    void GetClassesParNiveauDePersonnel(uint32_t ANumeroPersonnel, TypeClassesParNiveau& ADictionnaire,
                                        TCardinalDynArray& AClasses) const;
    // The levels every class of which the staff member is attached to, and his
    // classes outside those levels; both ascending.
    void GetNiveauxEtClassesDePersonnel(uint32_t ANumeroPersonnel, TCardinalDynArray& ANiveaux,
                                        TCardinalDynArray& AClasses) const;
    void GetNiveauxCompletsDePersonnel(uint32_t ANumeroPersonnel, TCardinalDynArray& ANiveaux) const;
};

} // namespace vsm
