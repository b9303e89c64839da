#pragma once
// Facades of the class service on the current base: true when the operation
// went through, false when anything was raised (traced, never shown). The
// setters of a class join here as the service gains them.
// Main thread only.

#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace vsm::TraitementsAmb_Classe {

// The new class's number; 0 when the creation failed.
uint32_t Creer(const QString& ANom);
// Creates the class and makes it the current class.
bool CreerEtAcceder(const QString& ANom);
// True for an empty array, without a call.
bool SupprimerTableau(const std::vector<uint32_t>& ATableauClasses);
// The council date of the class for the period (class-period settings).
bool ModifierDateConseilClasse(uint32_t ANumeroClasse, double ADateConseil, uint32_t ANumeroPeriodeNotation,
                               bool ADateClotureVS);

} // namespace vsm::TraitementsAmb_Classe
