#pragma once
// Shared types of the web space: the kinds of audience a news item or an
// event is meant for, and the classification of the web space's tabs.

#include "model/tables/decl/EspaceInternet.h"

#include <cstdint>

namespace vsm {

// A set of TypeGenreInternetPublic, one bit per kind.
using TypeListeInternetPublics = uint8_t;

// Which family a tab belongs to. A value beyond the known tabs belongs to none.
class TTypeGenresOngletInternet {
public:
    TTypeGenresOngletInternet() = delete;

    // The heading tabs (the root, the welcome tab and the settings tab are not).
    static bool EstUnOngletGeneral(TypeGenreOngletInternet AGenreOnglet);
    // The school-life tabs.
    static bool EstUnOngletVS(TypeGenreOngletInternet AGenreOnglet);
    // The tab of the general settings alone.
    static bool EstUnOngletDeParametrage(TypeGenreOngletInternet AGenreOnglet);
};

} // namespace vsm
