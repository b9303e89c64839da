#include "store/commands/ServiceInvocable.h"

#include "core/invocation/GestionnaireInvocateursMultiplesCS.h"
#include "core/journal/Traceur.h"
#include "store/net/ResultatsBase.h"
#include "store/xi/BaseXi.h"

#include <algorithm>

namespace vsm {

namespace {

[[noreturn]] void ErreurInterne(const QString& ATexte) {
    throw EInvalidOperation(QStringLiteral("Erreur interne : ") + ATexte);
}

void TracerEchecAnnulation(const QString& AMessage) {
    TCustomTraceur::TracerChaine(TraceurGlobal(), QStringLiteral("Annulation de transaction en échec : ") + AMessage);
}

} // namespace

// ---- TServiceInvocable -----------------------------------------------------

TServiceInvocable::TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies) : FListeProxies(AListeProxies) {
    if (!FListeProxies)
        ErreurInterne(QStringLiteral("un service est créé sans liste de proxies"));
}

TServiceInvocable::~TServiceInvocable() = default;

void TServiceInvocable::Construire() {
    if (FProxiesDeclares || FConstructionEnCours)
        return;
    // The list may hold the only references to this service: keep it alive
    // while its proxies come and go.
    IPtr<IInterface> garde(Interface());
    FConstructionEnCours = true;
    try {
        DeclarerProxies();
        if (FGuidsAttaches.empty())
            ErreurInterne(QStringLiteral("le service %1 n'a déclaré aucun proxy").arg(ClassName()));
    } catch (...) {
        FConstructionEnCours = false;
        RetirerProxies();
        throw;
    }
    FConstructionEnCours = false;
    FProxiesDeclares = true;
}

void TServiceInvocable::AjouterProxy(IProxyServiceInvocable* AProxy) {
    if (!AProxy)
        ErreurInterne(QStringLiteral("proxy absent"));
    AProxy->SetService(Interface());
    FListeProxies->AjouterProxy(AProxy);
    const TGUID guid = AProxy->GetGuidService();
    if (std::find(FGuidsAttaches.begin(), FGuidsAttaches.end(), guid) == FGuidsAttaches.end())
        FGuidsAttaches.push_back(guid);
}

void TServiceInvocable::AjouterProxyGenerique(IPtr<IInfoServiceInvocable> AInfo, int32_t ATypeDeClient) {
    if (!AInfo)
        ErreurInterne(QStringLiteral("description de service absente"));
    IPtr<IProxyServiceInvocable> proxy(Creer<TProxyGeneriqueServiceInvocable>(std::move(AInfo), ATypeDeClient, false));
    AjouterProxy(proxy.get());
}

void TServiceInvocable::RetirerProxies() {
    for (const TGUID& guid : FGuidsAttaches) {
        if (!FListeProxies->ProxyRecense(guid))
            continue;
        IPtr<IProxyServiceInvocable> proxy = FListeProxies->GetProxy(guid);
        if (proxy->GetService().get() != Interface())
            continue;
        proxy->SetService(nullptr);
        FListeProxies->SetProxy(guid, nullptr);
    }
    FGuidsAttaches.clear();
}

// ---- TServiceBase ----------------------------------------------------------

TServiceBase::TServiceBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceInvocable(AListeProxies), FBase(ABase) {
    if (!FBase)
        ErreurInterne(QStringLiteral("un service est créé sans base"));
}

TGestionnaireInvocateursMultiplesCS* TServiceBase::GestionnaireInvocateurs() const {
    return FBase->GestionnaireInvocateursCS();
}

namespace {
TXiClientServeur_* TableRequise(TXiClientServeur_* ATable) {
    if (!ATable)
        ErreurInterne(QStringLiteral("table absente"));
    return ATable;
}
} // namespace

void TServiceBase::VerifierArticleSupprimable(TXiClientServeur_* ATable, uint32_t ANumero) {
    TableRequise(ATable)->VerifierArticle(ANumero);
    if (!ATable->EstSupprimable(ANumero))
        LeverArticleParDefaut(ATable);
}

void TServiceBase::VerifierArticleModifiable(TXiClientServeur_* ATable, uint32_t ANumero) {
    TableRequise(ATable)->VerifierArticle(ANumero);
    if (!ATable->EstModifiable(ANumero))
        LeverArticleParDefaut(ATable);
}

void TServiceBase::LeverArticleParDefaut(TXiClientServeur_* ATable) {
    IPtr<TResultatBaseArticleParDefaut> resultat(Creer<TResultatBaseArticleParDefaut>());
    if (ATable)
        resultat->SetTables(ATable->GetPersistance(), ATable);
    // The refusal is an error, never a cancellation: what Lever raises for it.
    throw EResultat(IPtr<IResultat>(resultat->InterfaceResultat()));
}

// ---- TServiceBaseTransactionnel ------------------------------------------

IPtr<ITransactionBase> TServiceBaseTransactionnel::DebuterTransaction(bool ASimulation) {
    IPtr<ITransactionBase> transaction = Base()->CreerTransaction(ASimulation);
    if (!transaction)
        ErreurInterne(QStringLiteral("la base n'a pas ouvert de transaction"));
    return transaction;
}

void TServiceBaseTransactionnel::TerminerTransaction(ITransactionBase* ATransaction, IResultat* AResultat) {
    if (!ATransaction)
        return;
    if (AResultat && AResultat->EstErreur())
        ATransaction->Annuler();
    else
        ATransaction->Valider();
}

void TServiceBaseTransactionnel::ExecuterEnTransaction(const std::function<void()>& ATraitement) {
    IPtr<ITransactionBase> transaction = DebuterTransaction(false);
    try {
        ATraitement();
    } catch (...) {
        // The caller learns of the work's failure, not of a failed cancellation,
        // which only goes to the trace.
        try {
            transaction->Annuler();
        } catch (const Exception& e) {
            TracerEchecAnnulation(e.Message());
        } catch (const std::exception& e) {
            TracerEchecAnnulation(QString::fromLocal8Bit(e.what()));
        }
        throw;
    }
    transaction->Valider();
}

} // namespace vsm
