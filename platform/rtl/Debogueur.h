#pragma once
// The debugger, when one is attached: detection, break-in and output lines.
// Tests may replace the three operations.

#include <QtCore/QString>

namespace vsm {

struct TDebogueur {
    bool (*Present)() = nullptr;
    void (*PointArret)() = nullptr;
    void (*Sortie)(const QString& ALigne) = nullptr;
};

// True when a debugger traces this process.
bool DebogueurPresent();
// Breaks into the debugger when one is attached; does nothing otherwise.
void PointArretDebogueur();
// Sends one line to the debugger's output (standard error) when one is attached.
void SortieDebogueur(const QString& ALigne);

// Installs other operations (null members keep the system's); answers the previous ones.
TDebogueur PoserDebogueur(const TDebogueur& ADebogueur);

} // namespace vsm
