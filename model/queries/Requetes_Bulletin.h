#pragma once
// Which report-card template a class, a student or a group uses in a grading
// period, which classes and students use a template, whether a template shows
// an orientation step in a period, and which periods of a class show
// internship information.

#include "core/containers/DynArray.h"
#include "model/tables/decl/PeriodesNotation.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TRequetesEleve;
class TXiBulletin;
class TXiPeriodeNotation;
class TXiRelationPeriodeNotationClasse;

// A grading period over the dates a caller considers.
struct TypeDescriptionPeriodeNotation {
    uint32_t NumeroPeriode = 0;
    TDateTime DateDebut = 0;
    TDateTime DateFin = 0;
};

class TRequetesBulletin : public TRequetesXi {
public:
    TRequetesBulletin(TBaseXi* ABase, TXiBulletin* AXiBulletin, TXiPeriodeNotation* AXiPeriodeNotation,
                      TXiRelationPeriodeNotationClasse* AXiRelationPeriodeNotationClasse,
                      TRequetesEleve* ARequetesEleve);

    // The template shows the step and the period is one that shows it: the
    // second trimester or first semester for the family's first request and
    // the council's opinion, the third trimester, second semester or the year
    // for the later steps.
    bool EstOrientationVisible(uint32_t ABulletin, uint32_t APeriode, TypeGenreOrientation AGenreOrientation) const;
    // The template of the student's class over the year.
    uint32_t GetBulletinDEleve(uint32_t AEleve, uint32_t APeriode) const;
    // The templates of the classes of the group's students over the period's dates.
    void GetBulletinsDeGroupe(uint32_t AGroupe, const TypeDescriptionPeriodeNotation& APeriode,
                              TCardinalDynArray& ABulletins) const;
    void GetClassesDeBulletin(uint32_t APeriode, uint32_t ABulletin, TCardinalDynArray& AClasses) const;
    // The students of those classes between the period's first and last day.
    void GetElevesDeBulletin(uint32_t ABulletin, uint32_t APeriode, TCardinalDynArray& AEleves) const;
    void GetPeriodesAvecStagesDeClasse(uint32_t AClasse, TCardinalDynArray& APeriodes) const;

private:
    TXiBulletin* FXiBulletin;
    TXiPeriodeNotation* FXiPeriodeNotation;
    TXiRelationPeriodeNotationClasse* FXiRelationPeriodeNotationClasse;
    TRequetesEleve* FRequetesEleve;
};

} // namespace vsm
