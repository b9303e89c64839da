#pragma once
// The stored forms of the grading periods of the classes
// (model/stored/decl/PeriodesEtServicesNotes.toml).

#include "model/stored/decl/PeriodesEtServicesNotes.h"

namespace vsm {

inline constexpr char16_t NetRelationPeriodeClasse_ClasseInvalide[] =
    u"RelationPeriodeClasse référençant une classe invalide (historique ?)";

// Grades files before 12 kept the periods of classes that had gone to the
// history; a record whose class is not in the base (or is 0) is refused with
// EExceptionDeserialisationArticle and the text above.
class TNetRelationPeriodeNotationClasseKORAvant12_0_0 : public TNetRelationPeriodeNotationClasseKORAvant12_0_0_Base {
public:
    using TNetRelationPeriodeNotationClasseKORAvant12_0_0_Base::TNetRelationPeriodeNotationClasseKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetRelationPeriodeNotationClasseKORAvant12_0_0& ASource,
                          TypeRelationPeriodeNotationClasse& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

using TypeNetRelationPeriodeClasseKORAvant12_0_0 = TypeNetRelationPeriodeNotationClasseKORAvant12_0_0;
using TNetRelationPeriodeClasseKORAvant12_0_0 = TNetRelationPeriodeNotationClasseKORAvant12_0_0;
using TypeNetRelationPeriodeNotationClasseAvantAmberon = TypeNetRelationPeriodeNotationClasseKORAvantAmberon;
using TNetRelationPeriodeClasseKORAvantAmberon = TNetRelationPeriodeNotationClasseKORAvantAmberon;

} // namespace vsm
