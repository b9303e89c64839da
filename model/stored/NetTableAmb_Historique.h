#pragma once
// The stored forms of the history of averages: the resources of older grades
// files kept apart when they had left (model/stored/decl/Historiques.toml).

#include "model/stored/decl/Historiques.h"

namespace vsm {

// Grades files from 12 to 20: the student through the students' history converter.
class TNetHistoriqueKORAvantAmberon : public TNetHistoriqueKORAvantAmberon_Base {
public:
    using TNetHistoriqueKORAvantAmberon_Base::TNetHistoriqueKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetHistoriqueKORAvantAmberon& ASource, TypeHistorique& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 12: student, teacher and class through their history
// converters; the establishment through the removed establishments' translator.
class TNetHistoriqueKORAvant12_0_0 : public TNetHistoriqueKORAvant12_0_0_Base {
public:
    using TNetHistoriqueKORAvant12_0_0_Base::TNetHistoriqueKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetHistoriqueKORAvant12_0_0& ASource, TypeHistorique& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr char16_t NomTranslateurEtablissementsSupprimes[] = u"SuppressionEtablissementEleveAvantAmberon";

} // namespace vsm
