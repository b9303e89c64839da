#pragma once
// The stored forms of the students' orientation wishes, opinions and
// decisions (model/stored/decl/OrientationsNatures.toml).

#include "model/stored/decl/OrientationsNatures.h"

namespace vsm {

// The translator that gives the establishment replacing a host establishment
// removed when the establishments of old files were converted.
inline constexpr char16_t NomTranslateurSuppressionEtablissementAccueil[] =
    u"SuppressionEtablissementAccueilAvantAmberon";

// Grades files before 12: the establishment through the translator. The
// comments of these files lived in a separate comment table that no base of
// this program holds, so the wishes come back without comment.
class TNetOrientationEleveKORAvant12_0_0 : public TNetOrientationEleveKORAvant12_0_0_Base {
public:
    using TNetOrientationEleveKORAvant12_0_0_Base::TNetOrientationEleveKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetOrientationEleveKORAvant12_0_0& ASource, TypeOrientationEleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 20: no comment either (see above).
class TNetOrientationEleveKorAvantAmberon : public TNetOrientationEleveKorAvantAmberon_Base {
public:
    using TNetOrientationEleveKorAvantAmberon_Base::TNetOrientationEleveKorAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetOrientationEleveKorAvantAmberon& ASource, TypeOrientationEleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
