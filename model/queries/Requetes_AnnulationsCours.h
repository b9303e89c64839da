#pragma once
// The effective weeks of a course cancellation, and whether a resource
// absence empties a course.

#include "core/calendar/Domaine.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresGrille;
class TRequetesAbsenceRessource;
class TRequetesCoursDeRessource;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiAbsenceRessource;
class TXiAnnulationCours;
class TXiCours;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;

class TRequetesAnnulationsCours : public TRequetesXi {
public:
    TRequetesAnnulationsCours(TBaseXi* ABase, TXiAnnulationCours* AXiAnnulationCours, TXiCours* AXiCours,
                              TXiRelationCoursSubstitut* AXiRelationCoursSubstitut,
                              TXiRelationCoursRessource* AXiRelationCoursRessource,
                              TXiAbsenceRessource* AXiAbsenceRessource,
                              TRequetesCoursDeRessource* ARequetesCoursDeRessource, TRequetesPlaces* ARequetesPlaces,
                              TRequetesAbsenceRessource* ARequetesAbsenceRessource,
                              TParametresGrille* AParametresGrille, TRequetesSubstituts* ARequetesSubstituts);

    // The cancelled weeks in which the course runs (and, for a cancellation by
    // absence, that the absence covers). EExceptionArticleInexistant for a
    // missing cancellation.
    void GetDomaineAnnulation(uint32_t ANumeroAnnulation, TypeDomaine& ADomaine) const;
    // The absence takes away every resource of its kind (every class and
    // class part for a class or a class part) that the course has over
    // ADomaine. False when the course or the absence does not exist.
    bool EstCoursAnnuleParAbsence(uint32_t ANumeroCours, uint32_t ANumeroAbsenceRessource,
                                  const TypeDomaine& ADomaine) const;

private:
    TXiAnnulationCours* FXiAnnulationCours;
    TXiCours* FXiCours;
    [[maybe_unused]] TXiRelationCoursSubstitut* FXiRelationCoursSubstitut;
    TXiRelationCoursRessource* FXiRelationCoursRessource;
    TXiAbsenceRessource* FXiAbsenceRessource;
    [[maybe_unused]] TRequetesCoursDeRessource* FRequetesCoursDeRessource;
    [[maybe_unused]] TRequetesPlaces* FRequetesPlaces;
    TRequetesAbsenceRessource* FRequetesAbsenceRessource;
    [[maybe_unused]] TParametresGrille* FParametresGrille;
    [[maybe_unused]] TRequetesSubstituts* FRequetesSubstituts;
};

} // namespace vsm
