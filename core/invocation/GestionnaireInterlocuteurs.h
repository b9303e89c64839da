#pragma once
// The interlocutors of the process by number. One manager is registered in the
// extension registry as IGestionnaireInterlocuteurs by the common application
// level (EnregistrerGestionnaireInterlocuteurs), and removed at its end.

#include "core/invocation/I_GestionnaireInterlocuteurs.h"
#include "core/objects/ObjetInterfacable.h"

#include <unordered_map>

namespace vsm {

class TGestionnaireInterlocuteurs : public TObjetInterfacable, public IGestionnaireInterlocuteurs {
    VSM_INTERFACES(TObjetInterfacable, IGestionnaireInterlocuteurs)
public:
    TGestionnaireInterlocuteurs() = default;
    ~TGestionnaireInterlocuteurs() override;

    // Either every number is added or none: a duplicate leaves the manager
    // unchanged. A null interlocutor is ignored.
    void Ajouter(const std::vector<int32_t>& ANumeros, IInterlocuteur* AInterlocuteur) override;
    IPtr<IInterlocuteur> Interlocuteur(int32_t ANumero) override;
    void Vider() override;
    int32_t Nombre() const { return int32_t(FInterlocuteurs.size()); }

private:
    std::unordered_map<int32_t, IPtr<IInterlocuteur>> FInterlocuteurs;
};

// Registers a new, empty manager under IGestionnaireInterlocuteurs.
void EnregistrerGestionnaireInterlocuteurs();
// Removes it (nothing happens when none is registered).
void RetirerGestionnaireInterlocuteurs();

} // namespace vsm
