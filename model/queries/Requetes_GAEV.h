#pragma once
// Whether a resource or a course is GAEV: a class part of a GAEV partition,
// or a group built on one (or, without components, following the timetable
// product's membership).

#include "core/calendar/Type_GenreRessource.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TRequetesGroupe;
class TXiCours;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;

class TRequetesGAEV : public TRequetesXi {
public:
    TRequetesGAEV(TBaseXi* ABase, TXiCours* AXiCours, TXiPartieDeClasse* AXiPartieDeClasse,
                  TXiRelationCoursRessource* AXiRelationCoursRessource, TRequetesGroupe* ARequetesGroupe);

    // Groups and class parts only; false for any other kind.
    bool EstRessourceGaev(TypeGenreRessource AGenre, uint32_t ANumero) const;
    // A parent course, unless ARessourcesPropresSeulement, is GAEV through one
    // of its child courses.
    bool EstCoursGaev(uint32_t ACours, bool ARessourcesPropresSeulement) const;
    // One of the course's class parts or groups, over all weeks, is GAEV.
    bool CoursAUneRessourceGaev(uint32_t ACours) const;

private:
    TXiCours* FXiCours;
    TXiPartieDeClasse* FXiPartieDeClasse;
    TXiRelationCoursRessource* FXiRelationCoursRessource;
    TRequetesGroupe* FRequetesGroupe;
};

} // namespace vsm
