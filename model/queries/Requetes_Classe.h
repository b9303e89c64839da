#pragma once
// The grading periods of a class and the default dates of its orientation
// entry (family requests, opinion, decision), taken from the ends of the
// grading periods and the class councils.

#include "core/containers/DynArray.h"
#include "model/tables/decl/Classes.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresAnnee;
class TRequetesPlaces;
class TXiClasse;
class TXiPeriodeNotation;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationPeriodeNotationClasse;
enum class TypePeriodeNotationOfficielle : uint8_t;

class TRequetesClasse : public TRequetesXi {
public:
    TRequetesClasse(TBaseXi* ABase, TParametresAnnee* AParametresAnnee, TXiClasse* AXiClasse,
                    TXiPeriodeNotation* AXiPeriodeNotation,
                    TXiRelationNiveauPeriodeNotation* AXiRelationNiveauPeriodeNotation,
                    TXiRelationPeriodeNotationClasse* AXiRelationPeriodeNotationClasse,
                    TRequetesPlaces* ARequetesPlaces);

    // Both exist and the class's level has the period.
    bool EstPeriodeDeClasse(uint32_t APeriodeNotation, uint32_t AClasse) const;
    // The official periods of the class's grading kind, in order: the three
    // trimesters, the two semesters, else the year period. Empty for an
    // absent class.
    void GetPeriodesOfficiellesDeClasse(uint32_t AClasse, TCardinalDynArray& APeriodes) const;
    // The school year's start for an absent class or a class graded Aucun or
    // Multiple; 0 for a milestone an annual class does not have.
    TDateTime GetDateSaisieOrientationParDefaut(uint32_t AClasse, TypeDateSaisieOrientation AEtape) const;
    // A date outside the school year becomes the day after its end; a date
    // inside moves on to the next open day (public holidays closed), at the
    // latest the day after the year's end.
    void RamenerSurJourOuvre(TDateTime& ADate) const;

private:
    TDateTime FinPeriode(TypePeriodeNotationOfficielle APeriode) const;
    // The day after the class's council for that period, brought to an open
    // day; false without a council date.
    bool DateApresConseil(uint32_t AClasse, TypePeriodeNotationOfficielle APeriode, TDateTime& ADate) const;

    TParametresAnnee* FParametresAnnee;
    TXiClasse* FXiClasse;
    TXiPeriodeNotation* FXiPeriodeNotation;
    TXiRelationNiveauPeriodeNotation* FXiRelationNiveauPeriodeNotation;
    TXiRelationPeriodeNotationClasse* FXiRelationPeriodeNotationClasse;
    TRequetesPlaces* FRequetesPlaces;
};

} // namespace vsm
