#pragma once

#include "core/modules/Module.h"

#include <span>

namespace vsm {

// Runs the initialisation steps of a module table in order and, at the end,
// the finalisation steps of the started modules in reverse order.
class TTableModules {
public:
    explicit TTableModules(std::span<const TModule* const> AModules) : FModules(AModules) {}
    ~TTableModules();

    // A failing step finalises every started module (the failing one
    // included, first) and the exception then propagates.
    void Initialiser();
    // Finalises what was started, last first; a failing step does not stop
    // the others and the first failure propagates at the end.
    void Finaliser();
    int NombreDemarres() const { return FDemarres; }

private:
    std::span<const TModule* const> FModules;
    int32_t FDemarres = 0;
};

} // namespace vsm
