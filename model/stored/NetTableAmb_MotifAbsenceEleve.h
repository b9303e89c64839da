#pragma once
// The stored forms of the reasons of student absences and the example
// reasons of a new base (model/stored/decl/Motifs.toml).

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Motifs.h"

namespace vsm {

// The example reasons parents may give themselves: illness with or without
// certificate, miscellaneous, transport problem, family reason.
bool MotifAbsenceEleveADispositionParents(TypeOrigineCreationMotifAbsenceEleve AOrigine);

// Grades files before 20: the origin comes from the label (case ignored, not
// trimmed), the parents' availability from the origin.
class TNetMotifAbsenceEleveKORAvantAmberon : public TNetMotifAbsenceEleveKORAvantAmberon_Base {
public:
    using TNetMotifAbsenceEleveKORAvantAmberon_Base::TNetMotifAbsenceEleveKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetMotifAbsenceEleveKORAvantAmberon& ASource, TypeMotifAbsenceEleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Files before 23: the parents' availability from the origin.
class TNetMotifAbsenceEleveAmbAvant23_0_0 : public TNetMotifAbsenceEleveAmbAvant23_0_0_Base {
public:
    using TNetMotifAbsenceEleveAmbAvant23_0_0_Base::TNetMotifAbsenceEleveAmbAvant23_0_0_Base;

protected:
    void CompleterLecture(const TypeNetMotifAbsenceEleveAmbAvant23_0_0& ASource, TypeMotifAbsenceEleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The eighteen example reasons, made only in a table that was empty: each
// found by its origin, else by its label (and then given its origin), else
// made; a failing one is skipped.
class TGestionnaireArticlesInitiauxMotifAbsenceEleve : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
};

} // namespace vsm
