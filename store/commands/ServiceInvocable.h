#pragma once
// The bases of the business services. A service is reached by interface
// through the proxy list of its base: once built, it declares its operations
// (the description of its interface, with the table each article-number
// argument refers to) and attaches a proxy of its own to the list. A service
// bound to a base refuses changes to the built-in default articles of its
// tables, and a transactional service runs its operations inside
// transactions of the base.
//
// Construction is in two steps, like the base's: the constructor, then
// Construire(), which calls DeclarerProxies once (a constructor cannot reach
// the overrides of the class being built). CreerService does both.
// Main thread only.

#include "core/containers/I_TransactionBase.h"
#include "core/invocation/ProxyGeneriqueServiceInvocable.h"
#include "core/meta/Resultat.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace vsm {

class TBaseXi;
class TXiClientServeur_;
template <class T>
class TXiClientServeur;

class TServiceInvocable : public TObjetInterfacable {
public:
    // AListeProxies is the base's list, which the service's proxies join; not owned.
    explicit TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies);
    ~TServiceInvocable() override;

    TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }

    // Runs DeclarerProxies; runs once, later calls do nothing. A declaration
    // that attaches no proxy is an internal error. When the declaration fails,
    // the proxies it attached leave the list again and the error goes on; the
    // service is then freed unless the caller holds a reference to it.
    void Construire();
    bool EstConstruit() const { return FProxiesDeclares; }

    // Gives the proxy this service and adds it to the proxy list (a proxy
    // already listed for the same interface is replaced).
    void AjouterProxy(IProxyServiceInvocable* AProxy);

protected:
    // Builds the service's description(s) and attaches its proxy or proxies.
    virtual void DeclarerProxies() = 0;

    // The usual declaration of one interface: AInfo (with its argument
    // serializers already declared) in a generic proxy of client mask
    // ATypeDeClient, not asynchronous, attached to this service.
    void AjouterProxyGenerique(IPtr<IInfoServiceInvocable> AInfo, int32_t ATypeDeClient = 10);

private:
    void RetirerProxies();

    TListeProxiesServicesInvocables* FListeProxies;
    // The interfaces whose proxy this service attached, to undo a failed declaration.
    std::vector<TGUID> FGuidsAttaches;
    bool FProxiesDeclares = false;
    bool FConstructionEnCours = false;
};

// Builds a service and runs its construction epilogue. The service lives as
// long as the proxy list holds its proxies; the pointer answered is not counted.
template <class T, class... A>
T* CreerService(A&&... AArgs) {
    T* service = Creer<T>(std::forward<A>(AArgs)...);
    service->Construire();
    return service;
}

class TGestionnaireInvocateursMultiplesCS;

class TServiceBase : public TServiceInvocable {
public:
    // ABase is not owned.
    TServiceBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

    TBaseXi* Base() const { return FBase; }
    // The client/server multicast manager of the base's store.
    TGestionnaireInvocateursMultiplesCS* GestionnaireInvocateurs() const;

    // The article must exist (else the table's article-missing error) and the
    // table must let it be deleted (else the default-article refusal).
    static void VerifierArticleSupprimable(TXiClientServeur_* ATable, uint32_t ANumero);
    // The same with the table's may-be-modified test.
    static void VerifierArticleModifiable(TXiClientServeur_* ATable, uint32_t ANumero);
    // Raises the refusal "Le traitement n'est pas autorisé sur un article par
    // défaut" as a TResultatBaseArticleParDefaut naming ATable.
    [[noreturn]] static void LeverArticleParDefaut(TXiClientServeur_* ATable);

    // Reads article ANumero of ATable, lets AChangement edit the copy and
    // writes it back, after the may-be-modified test. A change answering a
    // bool writes only when it answers true.
    template <class T, class F>
    static void ModifierArticle(TXiClientServeur<T>& ATable, uint32_t ANumero, F&& AChangement) {
        VerifierArticleModifiable(&ATable, ANumero);
        T contenu;
        ATable.LireArticle(ANumero, contenu);
        if constexpr (std::is_same_v<std::invoke_result_t<F&, T&>, bool>) {
            if (!AChangement(contenu))
                return;
        } else {
            AChangement(contenu);
        }
        ATable.Modifier(ANumero, contenu);
    }

private:
    TBaseXi* FBase;
};

class TServiceBaseTransactionnel : public TServiceBase {
public:
    using TServiceBase::TServiceBase;

    // A transaction of the base (a simulation when ASimulation).
    IPtr<ITransactionBase> DebuterTransaction(bool ASimulation = false);
    IPtr<ITransactionBase> DebuterTransactionSimulation() { return DebuterTransaction(true); }
    // Nothing without a transaction; cancels it when AResultat reports an
    // error, validates it otherwise (no result, or a success).
    static void TerminerTransaction(ITransactionBase* ATransaction, IResultat* AResultat);

    // The pattern of an operation: a transaction, the work, validation; when an
    // exception passes, the transaction is cancelled and the exception goes on.
    void ExecuterEnTransaction(const std::function<void()>& ATraitement);
};

} // namespace vsm
