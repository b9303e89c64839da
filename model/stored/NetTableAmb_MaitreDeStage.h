#pragma once
// The stored forms of the people of the host companies
// (model/stored/decl/MaitresDeStage.toml). Grades files before 20 held a
// supervisor's coordinates and logins in its own record: reading one makes
// its coordinates and logins as records of their own.
//
// The digital workspace login such a supervisor gets needs the rule that
// draws fresh workspace logins, which this layer does not have yet: it stays
// 0, and the supervisor is read without it.

#include "model/stored/decl/MaitresDeStage.h"

namespace vsm {

// Name of the translator that carries the functions of grades files before
// 12 to the company functions that replace them.
inline constexpr char16_t NomTranslateurFonctionKorAvantAmberon[] = u"FonctionKorAvantAmberon";

class TNetMaitreDeStageKORAvant12_0_0 : public TNetMaitreDeStageKORAvant12_0_0_Base {
public:
    using TNetMaitreDeStageKORAvant12_0_0_Base::TNetMaitreDeStageKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetMaitreDeStageKORAvant12_0_0& ASource, TypeMaitreDeStage& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetMaitreDeStageKORAvantAmberon : public TNetMaitreDeStageKORAvantAmberon_Base {
public:
    using TNetMaitreDeStageKORAvantAmberon_Base::TNetMaitreDeStageKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetMaitreDeStageKORAvantAmberon& ASource, TypeMaitreDeStage& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
