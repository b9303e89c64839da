#pragma once
// The stored form of the priorities of resources on the groups of rooms
// (model/stored/decl/PartiesDeClasseEtPrefs.toml).

#include "model/stored/decl/PartiesDeClasseEtPrefs.h"

namespace vsm {

// A resource of a kind beyond the rooms is 0 with the error "Ressource
// inexistante"; otherwise it is translated in the table of its kind (required).
class TNetPrioriteRessourceGroupeDeSalles : public TNetPrioriteRessourceGroupeDeSalles_Base {
public:
    using TNetPrioriteRessourceGroupeDeSalles_Base::TNetPrioriteRessourceGroupeDeSalles_Base;

protected:
    void CompleterLecture(const TypeNetPrioriteRessourceGroupeDeSalles& ASource,
                          TypePrioriteRessourceGroupeDeSalles& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypePrioriteRessourceGroupeDeSalles& ASource,
                           TypeNetPrioriteRessourceGroupeDeSalles& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

} // namespace vsm
