#pragma once
// The stored forms of the follow-up of internships (model/stored/decl/SuivisEtSpecialites.toml):
// the free-letter marker of the letter model, and the person involved
// translated by its kind.

#include "model/stored/decl/SuivisEtSpecialites.h"

#include <cstdint>

namespace vsm {

// The letter model of a free letter, sent with no template.
inline constexpr uint32_t IdentLettreTypeLibre = 0xFFFFFFFFu;
// The error of a person kind that has no table.
inline constexpr const char16_t* ErreurIndividuInexistant = u"Individu inexistant";

class TNetSuiviStage : public TNetSuiviStage_Base {
public:
    using TNetSuiviStage_Base::TNetSuiviStage_Base;

protected:
    void CompleterLecture(const TypeNetSuiviStage& ASource, TypeSuiviStage& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeSuiviStage& ASource, TypeNetSuiviStage& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

// Files of 22.
class TNetSuiviStageAmbAvant23_0_0 : public TNetSuiviStageAmbAvant23_0_0_Base {
public:
    using TNetSuiviStageAmbAvant23_0_0_Base::TNetSuiviStageAmbAvant23_0_0_Base;

protected:
    void CompleterLecture(const TypeNetSuiviStageAmbAvant23_0_0& ASource, TypeSuiviStage& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Files before 22.
class TNetSuiviStageAmbAvant22_0_0 : public TNetSuiviStageAmbAvant22_0_0_Base {
public:
    using TNetSuiviStageAmbAvant22_0_0_Base::TNetSuiviStageAmbAvant22_0_0_Base;

protected:
    void CompleterLecture(const TypeNetSuiviStageAmbAvant22_0_0& ASource, TypeSuiviStage& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 12.
class TNetSuiviStageKORAvant12_0_0 : public TNetSuiviStageKORAvant12_0_0_Base {
public:
    using TNetSuiviStageKORAvant12_0_0_Base::TNetSuiviStageKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetSuiviStageKORAvant12_0_0& ASource, TypeSuiviStage& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
