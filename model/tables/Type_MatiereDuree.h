#pragma once
// A tally of teaching time per resource and per subject.

#include "core/calendar/Duree.h"
#include "core/containers/DynArray.h"

#include <cstdint>
#include <map>

namespace vsm {

// Resource number -> subject number -> duration. Keys run in ascending order.
using TDicMatiereDuree = std::map<uint32_t, TypeDuree>;
using TDicRessourceMatiereDuree = std::map<uint32_t, TDicMatiereDuree>;

class TListeMatiereDureeParRessource {
public:
    // Adds ADuree to what the resource already holds for the subject.
    void AjouterUneMatiereAUneRessource(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, TypeDuree ADuree);
    void Vider() { FListeRessources.clear(); }

    // The resource's subjects, ascending; empty for a resource not held.
    TCardinalDynArray NumerosMatieresDeRessource(uint32_t ANumeroRessource) const;
    // The zero duration when none.
    TypeDuree DureePourLaRessourceEtLaMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere) const;
    TypeDuree DureePourLaRessource(uint32_t ANumeroRessource) const;
    // The resources held, ascending.
    TCardinalDynArray NumerosRessource() const;
    // The subject with the longest duration (the first in subject order among
    // equals); 0 when the resource is not held or no duration is above zero.
    uint32_t MatiereMaxDureeDeRessource(uint32_t ANumeroRessource) const;

private:
    TDicRessourceMatiereDuree FListeRessources;
};

} // namespace vsm
