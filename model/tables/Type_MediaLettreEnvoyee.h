#pragma once
// How a letter was sent: a set of TypeMediaMessage, bit n for the member of value n.

#include "model/tables/decl/LettresEnvoyees.h"

namespace vsm {

using TypeMediaLettreEnvoyee = uint8_t;

inline constexpr TypeMediaLettreEnvoyee MediaLettreEnvoyee(TypeMediaMessage AMedia) {
    return TypeMediaLettreEnvoyee(1u << AMedia);
}

inline constexpr bool ContientMedia(TypeMediaLettreEnvoyee AEnsemble, TypeMediaMessage AMedia) {
    return (AEnsemble & MediaLettreEnvoyee(AMedia)) != 0;
}

} // namespace vsm
