#pragma once
// A module of the program: an optional initialisation and finalisation step.
// The program's modules are listed in one ordered table (a module after the
// modules it uses), initialised in order and finalised in reverse.

#include <cstdint>

namespace vsm {

struct TModule {
    const char* Nom;
    void (*Initialisation)();
    void (*Finalisation)();
};

// The run counter shared by a module's two steps, so that each body runs once
// even when its step is reached twice.
struct TCompteurModule {
    int32_t Valeur = 0;
    // True when the initialisation body must run (the counter read 0).
    bool Initialiser() { return Valeur-- == 0; }
    // True when the finalisation body must run (the counter read -1).
    bool Finaliser() { return Valeur++ == -1; }
};

// Receives "Initialisation du module <nom>." and "Finalisation du module <nom>.";
// does nothing unless a developer tool installs one.
using TypeTraceModule = void (*)(const char* ATexte);
void PoserTraceModule(TypeTraceModule ATrace);
void AnnoncerInitialisation(const char* ANomModule);
void AnnoncerFinalisation(const char* ANomModule);

} // namespace vsm
