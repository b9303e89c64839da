#pragma once
// Who uses a city, asked by a screen before it offers to delete it. Reached
// only in this process (no description of its operations).

#include "platform/rtl/Interface.h"

#include <cstdint>

namespace vsm {

struct TUtilisationVille {
    uint32_t ElevesNesDansVille = 0;
    uint32_t ElevesGEPNesDansVille = 0;
    uint32_t CoordonneesMemoire = 0;
    // Through their address.
    uint32_t Eleves = 0;
    uint32_t Responsables = 0;
    uint32_t Professeurs = 0;
    uint32_t Personnels = 0;
    uint32_t Inspecteurs = 0;
    uint32_t Etablissements = 0;
};

struct IServiceIntegriteVille : IInterface {
    static constexpr TGUID IID = "{1A290EEE-982E-439A-90A4-1811A9A97037}"_guid;

    // The city table's may-be-deleted answer; AUtilisation gets the counts.
    // Changes nothing.
    virtual bool VerifierUtilisation(uint32_t ANumeroVille, TUtilisationVille& AUtilisation) = 0;
};

} // namespace vsm
