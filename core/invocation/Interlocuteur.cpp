#include "core/invocation/Interlocuteur.h"

#include "core/invocation/ProxyServiceInvocable.h"
#include "platform/rtl/Exceptions.h"

namespace vsm {

TInterlocuteur::TInterlocuteur(int32_t ANumero, const TClassInfo* AClasseComportement)
    : TInterlocuteur(ANumero, AClasseComportement, nullptr) {}

TInterlocuteur::TInterlocuteur(int32_t ANumero, const TClassInfo* AClasseComportement,
                               std::unique_ptr<TListeProxiesServicesInvocables> AListe)
    : FNumero(ANumero), FClasseComportement(AClasseComportement), FListeProxies(std::move(AListe)) {}

TInterlocuteur::~TInterlocuteur() = default;

TListeProxiesServicesInvocables* TInterlocuteur::ListeProxies() { return FListeProxies.get(); }

TListeProxiesServicesInvocables* TInterlocuteur::ListeProxiesDeReseau(const TGUID& AIdentifiantReseau) {
    if (AIdentifiantReseau.EstNul())
        return ListeProxies();
    auto it = FListesProxies.find(AIdentifiantReseau);
    if (it == FListesProxies.end())
        throw Exception(QStringLiteral("Liste proxies non recensée %1").arg(AIdentifiantReseau.ToString()));
    return it->second;
}

void TInterlocuteur::AjouterListeProxies(TListeProxiesServicesInvocables* AListe) {
    if (!AListe)
        return;
    if (!FListesProxies.emplace(AListe->IdentifiantReseau(), AListe).second)
        throw EListError(QStringLiteral("Doublons non autorisés"));
}

void TInterlocuteur::EnleverListeProxies(TListeProxiesServicesInvocables* AListe) {
    if (AListe)
        FListesProxies.erase(AListe->IdentifiantReseau());
}

} // namespace vsm
