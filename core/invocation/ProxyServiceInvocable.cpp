#include "core/invocation/ProxyServiceInvocable.h"

#include "core/meta/Formatter.h"
#include "core/objects/OvFactoryGUID.h"

namespace vsm {

TProxyServiceInvocable::TProxyServiceInvocable(const TGUID& AGuidService, int32_t ATypeDeClient,
                                               bool AAsynchronePossible)
    : FGuidService(AGuidService), FTypeDeClient(ATypeDeClient), FAsynchronePossible(AAsynchronePossible) {}

void TProxyServiceInvocable::SetInvocateur(IInvocateurService* AInvocateur) {
    if (AInvocateur)
        FInvocateur = AInvocateur;
}

void TProxyServiceInvocable::TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    AFormatter->DebutEcritureBloc(QStringLiteral("Classe"));
    AFormatter->EcrireChaine(QString::fromLatin1(ClasseSerialisable()->Nom));
    AFormatter->FinEcritureBloc();
    AFormatter->DebutEcritureBloc(QStringLiteral("Service"));
    AFormatter->EcrireGuid(FGuidService);
    AFormatter->FinEcritureBloc();
    AFormatter->DebutEcritureBloc(QStringLiteral("AsynchronePossible"));
    AFormatter->EcrireBooleen(FAsynchronePossible);
    AFormatter->FinEcritureBloc();
}

bool TProxyServiceInvocable::InvocationAsynchronePossible() {
    throw EAbstractError(QStringLiteral("Erreur abstraite"));
}

void TProxyServiceInvocable::InvoquerMethode(int32_t, IContexteSerialisation*, const QByteArray&, QByteArray&) {
    throw EAbstractError(QStringLiteral("Erreur abstraite"));
}

void TProxyServiceInvocable::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    AFormatter->EcrireGuid(FGuidService);
    AFormatter->EcrireBooleen(FAsynchronePossible);
}

void TProxyServiceInvocable::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    AFormatter->LireGuid(FGuidService);
    AFormatter->LireBooleen(FAsynchronePossible);
}

void ErreurServiceNonRecense(const TGUID& AGuidService) {
    throw Exception(QStringLiteral("Service non recensé %1").arg(AGuidService.ToString()));
}

// ---- TListeProxiesServicesInvocables --------------------------------------

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables()
    : FIdentifiantReseau(TOvFactoryGUID::CreateTGUID()) {}

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables(const TGUID& AIdentifiantReseau)
    : FIdentifiantReseau(AIdentifiantReseau) {}

TListeProxiesServicesInvocables::~TListeProxiesServicesInvocables() { Vider(); }

const TListeProxiesServicesInvocables::TEntree*
TListeProxiesServicesInvocables::Chercher(const TGUID& AGuidService) const {
    auto it = FIndex.find(AGuidService);
    return it == FIndex.end() ? nullptr : &FProxies[it->second];
}

bool TListeProxiesServicesInvocables::ProxyRecense(const TGUID& AGuidService) const {
    return Chercher(AGuidService) != nullptr;
}

IPtr<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(const TGUID& AGuidService) const {
    const TEntree* e = Chercher(AGuidService);
    if (!e)
        ErreurServiceNonRecense(AGuidService);
    return e->Proxy;
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID& AGuidService, IProxyServiceInvocable* AProxy) {
    auto it = FIndex.find(AGuidService);
    if (AProxy) {
        if (it != FIndex.end()) {
            FProxies[it->second].Proxy = AProxy;
        } else {
            FIndex.emplace(AGuidService, FProxies.size());
            FProxies.push_back({AGuidService, IPtr<IProxyServiceInvocable>(AProxy)});
        }
        return;
    }
    if (it == FIndex.end())
        return;
    // The proxy (and with it the service) may be freed here: detach the entry first.
    IPtr<IProxyServiceInvocable> ancien = std::move(FProxies[it->second].Proxy);
    FProxies.erase(FProxies.begin() + std::ptrdiff_t(it->second));
    FIndex.clear();
    for (size_t i = 0; i < FProxies.size(); ++i)
        FIndex.emplace(FProxies[i].Guid, i);
    ancien.reset();
}

void TListeProxiesServicesInvocables::AjouterProxy(IProxyServiceInvocable* AProxy) {
    if (AProxy)
        SetProxy(AProxy->GetGuidService(), AProxy);
}

void TListeProxiesServicesInvocables::Vider() {
    // Freeing a service may reach back into the list: empty it before the proxies go.
    std::vector<TEntree> anciens;
    anciens.swap(FProxies);
    FIndex.clear();
    while (!anciens.empty())
        anciens.pop_back();
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(int32_t ATypeDeClient) const {
    TypeTableauProxies resultat;
    for (const TEntree& e : FProxies)
        if (e.Proxy->GetTypeDeClient() & ATypeDeClient)
            resultat.push_back(e.Proxy);
    return resultat;
}

void TListeProxiesServicesInvocables::ServiceDeGuid(const TGUID& AIID, void** AService) const {
    *AService = nullptr;
    IPtr<IProxyServiceInvocable> proxy = GetProxy(AIID);
    IPtr<IInterface> service = proxy->GetService();
    if (!service)
        service = IPtr<IInterface>(proxy.get());
    if (service->QueryInterface(AIID, AService) != S_OK)
        *AService = nullptr;
}

void TListeProxiesServicesInvocables::InvoquerViaProxy(const TGUID& AGuidService, int32_t AIndiceMethode,
                                                       IContexteSerialisation* AContexte, const QByteArray& AArguments,
                                                       int32_t ACleDonneesAnnexes, QByteArray& AResultat) const {
    IPtr<IProxyServiceInvocable> proxy = GetProxy(AGuidService);
    IPtr<IGestionDonneesAnnexes> gestion = FGestionDonneesAnnexes;
    IPtr<IInterface> annexes;
    if (gestion)
        annexes = gestion->OuvrirDonneesAnnexes(ACleDonneesAnnexes);
    try {
        proxy->InvoquerMethode(AIndiceMethode, AContexte, AArguments, AResultat);
    } catch (...) {
        if (gestion)
            gestion->FermerDonneesAnnexes(annexes.get(), false);
        throw;
    }
    if (gestion)
        gestion->FermerDonneesAnnexes(annexes.get(), true);
}

} // namespace vsm
