#pragma once
// An interlocutor: a party this process talks to, with its number, the
// behaviour class that runs network orders for it, its own proxy list (owned,
// possibly none) and the proxy lists of its networks (not owned), found by
// their network identifier.

#include "core/invocation/I_GestionnaireInterlocuteurs.h"
#include "core/objects/ObjetInterfacable.h"

#include <memory>
#include <unordered_map>

namespace vsm {

class TInterlocuteur : public TObjetInterfacable, public IInterlocuteur {
    VSM_INTERFACES(TObjetInterfacable, IInterlocuteur)
public:
    // No own list.
    TInterlocuteur(int32_t ANumero, const TClassInfo* AClasseComportement);
    // AListe becomes the interlocutor's own list.
    TInterlocuteur(int32_t ANumero, const TClassInfo* AClasseComportement,
                   std::unique_ptr<TListeProxiesServicesInvocables> AListe);
    ~TInterlocuteur() override;

    IPtr<IInterface> GetObjetAssocie() override { return FObjetAssocie; }
    void SetObjetAssocie(IInterface* AObjet) override { FObjetAssocie = AObjet; }
    TListeProxiesServicesInvocables* ListeProxies() override;
    int32_t GetNumero() override { return FNumero; }
    const TClassInfo* GetClasseComportement() override { return FClasseComportement; }
    void SetClasseComportement(const TClassInfo* AClasse) override { FClasseComportement = AClasse; }
    TListeProxiesServicesInvocables* ListeProxiesDeReseau(const TGUID& AIdentifiantReseau) override;
    void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) override;
    void EnleverListeProxies(TListeProxiesServicesInvocables* AListe) override;

private:
    IPtr<IInterface> FObjetAssocie;
    int32_t FNumero;
    const TClassInfo* FClasseComportement;
    std::unique_ptr<TListeProxiesServicesInvocables> FListeProxies;
    std::unordered_map<TGUID, TListeProxiesServicesInvocables*, TGUIDHash> FListesProxies;
};

} // namespace vsm
