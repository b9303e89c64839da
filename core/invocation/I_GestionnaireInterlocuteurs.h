#pragma once
// The parties a process talks to (interlocutors), each with its own proxy list
// and the proxy lists of its networks, and the registry that finds them by
// number. The registry is published in the extension registry.

#include "core/objects/Instanciateur.h"
#include "platform/rtl/Interface.h"

#include <cstdint>
#include <vector>

namespace vsm {

class TListeProxiesServicesInvocables;

struct IInterlocuteur : IInterface {
    static constexpr TGUID IID = "{C9C09F2B-DEB1-4224-B008-D7852952F4A4}"_guid;
    virtual IPtr<IInterface> GetObjetAssocie() = 0;
    virtual void SetObjetAssocie(IInterface* AObjet) = 0;
    // The interlocutor's own list; null when it has none.
    virtual TListeProxiesServicesInvocables* ListeProxies() = 0;
    virtual int32_t GetNumero() = 0;
    // The behaviour class that runs network orders for this interlocutor.
    virtual const TClassInfo* GetClasseComportement() = 0;
    virtual void SetClasseComportement(const TClassInfo* AClasse) = 0;
    // The null GUID gives the own list (possibly null); any other identifier
    // the list registered under it. Raises "Liste proxies non recensée %s" for
    // an identifier with no list.
    virtual TListeProxiesServicesInvocables* ListeProxiesDeReseau(const TGUID& AIdentifiantReseau) = 0;
    // Registers the list under its network identifier (not owned); a null list
    // is ignored; a second list with the same identifier raises EListError
    // "Doublons non autorisés".
    virtual void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
    // Removes the entry of the list's identifier; a null list is ignored.
    virtual void EnleverListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
};

struct IGestionnaireInterlocuteurs : IInterface {
    static constexpr TGUID IID = "{6AAF7AC2-78F7-4884-A0F7-A18F86661A73}"_guid;
    // The interlocutor under every number of ANumeros; a number already
    // present raises EListError "Doublons non autorisés".
    virtual void Ajouter(const std::vector<int32_t>& ANumeros, IInterlocuteur* AInterlocuteur) = 0;
    // Null when no interlocutor has that number.
    virtual IPtr<IInterlocuteur> Interlocuteur(int32_t ANumero) = 0;
    virtual void Vider() = 0;
};

// The manager registered in the extension registry; null when none is.
IPtr<IGestionnaireInterlocuteurs> GestionnaireInterlocuteurs();
// The own proxy list of interlocutor ANumero; null when there is no manager,
// no such interlocutor or no own list.
TListeProxiesServicesInvocables* ListeProxiesInterlocuteur(int32_t ANumero);

} // namespace vsm
