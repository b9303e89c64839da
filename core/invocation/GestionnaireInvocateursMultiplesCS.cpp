#include "core/invocation/GestionnaireInvocateursMultiplesCS.h"

namespace vsm {

namespace {

IPtr<IInfoServiceInvocable> DescriptionDuProxy(IProxyServiceInvocable* AProxy) {
    IPtr<IAvecInfoServiceInvocable> avecInfo = Supports<IAvecInfoServiceInvocable>(AProxy);
    return avecInfo ? avecInfo->GetInfoServiceInvocable() : nullptr;
}

// The proxy seen as its service interface (the face that packs calls for its
// transport); null when it does not present it.
IPtr<IInterface> FaceDuProxy(IProxyServiceInvocable* AProxy) {
    void* brut = nullptr;
    if (AProxy->QueryInterface(AProxy->GetGuidService(), &brut) != S_OK || !brut)
        return nullptr;
    return IPtr<IInterface>::Adopter(static_cast<IInterface*>(brut));
}

} // namespace

TGestionnaireInvocateursMultiplesCS::TGestionnaireInvocateursMultiplesCS()
    : FListeProxies(std::make_unique<TListeProxiesServicesInvocables>()) {}

TGestionnaireInvocateursMultiplesCS::~TGestionnaireInvocateursMultiplesCS() { ViderListeProxies(); }

void TGestionnaireInvocateursMultiplesCS::AjouterProxy(IProxyServiceInvocable* AProxy,
                                                       TypeAssocProxyInvocateurMultiple AAssoc) {
    if (!AProxy)
        return;
    IPtr<IProxyServiceInvocable> garde(AProxy);
    // Everything is checked before anything changes: a refused proxy leaves
    // the list and the invokers as they were.
    if (AAssoc != apiProxyDelencheInvocateur && AAssoc != apiInvocateurDelencheProxy)
        throw EArgumentException(
            QStringLiteral("Erreur interne : association proxy / invocateur %1 inconnue").arg(int(AAssoc)));
    IPtr<IInfoServiceInvocable> info = DescriptionDuProxy(AProxy);
    TInvocateurMultipleInterface* invocateur = InvocateurDeDescription(info.get());
    if (!invocateur)
        throw EInvalidOperation(QStringLiteral("Erreur interne : le proxy %1 n'a pas de description")
                                    .arg(AProxy->GetGuidService().ToString()));
    IPtr<IInterface> lien;
    if (AAssoc == apiProxyDelencheInvocateur)
        lien = invocateur->InvocateurInterface();
    else
        lien = FaceDuProxy(AProxy);
    if (!lien)
        throw EInvalidOperation(QStringLiteral("Erreur interne : le service %1 ne peut pas être diffusé")
                                    .arg(AProxy->GetGuidService().ToString()));

    // A proxy that replaces another one of the same service takes over its
    // place: the replaced proxy no longer receives nor triggers anything.
    const TGUID guid = AProxy->GetGuidService();
    if (FListeProxies->ProxyRecense(guid)) {
        IPtr<IProxyServiceInvocable> ancien = FListeProxies->GetProxy(guid);
        if (ancien.get() != AProxy)
            Delier(ancien.get());
    }
    FListeProxies->AjouterProxy(AProxy);
    if (AAssoc == apiProxyDelencheInvocateur)
        AProxy->SetService(lien.get());
    else if (!invocateur->EstAbonne(lien.get()))
        invocateur->AjouterAbonne(lien.get());
}

TypeTableauProxies TGestionnaireInvocateursMultiplesCS::TableauProxies(int32_t ATypeDeClient) const {
    return FListeProxies->TableauProxies(ATypeDeClient);
}

void TGestionnaireInvocateursMultiplesCS::InvoquerViaProxy(const TGUID& AGuidService, int32_t AIndiceMethode,
                                                           IContexteSerialisation* AContexte,
                                                           const QByteArray& AArguments, int32_t ACleDonneesAnnexes,
                                                           QByteArray& AResultat) const {
    FListeProxies->InvoquerViaProxy(AGuidService, AIndiceMethode, AContexte, AArguments, ACleDonneesAnnexes, AResultat);
}

void TGestionnaireInvocateursMultiplesCS::Delier(IProxyServiceInvocable* AProxy) {
    if (AProxy->GetService())
        AProxy->SetService(nullptr);
    TInvocateurMultipleInterface* invocateur = InvocateurDeDescription(DescriptionDuProxy(AProxy).get());
    if (!invocateur)
        return;
    IPtr<IInterface> face = FaceDuProxy(AProxy);
    if (face)
        invocateur->EnleverAbonne(face.get());
}

void TGestionnaireInvocateursMultiplesCS::ViderListeProxies() {
    for (const IPtr<IProxyServiceInvocable>& proxy : FListeProxies->TableauProxies(TypeDeClientTous))
        Delier(proxy.get());
    FListeProxies->Vider();
}

} // namespace vsm
