#pragma once
// One open base in memory: the owner of its settings objects, its
// client-server tables and its query objects, with the lookups that find a
// table by class or by position, the association of kind enumerations with
// tables, the base-wide transaction record, the managers of initial articles,
// the purge of unreferenced articles, and the publisher through which every
// change of an article is announced under the event path "XICS".
//
// A concrete base fills in the construction steps (CreerParametres,
// CreerTables, ...) and is built in two steps: its constructor, then
// Construire(), which runs the steps in order (a constructor cannot reach the
// overrides of the class being built).

#include "core/containers/I_GestionnaireArticlesInitiaux.h"
#include "core/containers/I_TransactionBase.h"
#include "core/containers/ObjetTransactionnel.h"
#include "core/objects/PublishSubscribeStd.h"
#include "store/xi/XiClientServeur.h"

#include <optional>

namespace vsm {

class TBaseXi;
class TGestionnaireInvocateursMultiplesCS;
class TPublisherParametresBase;

// The base of the settings objects of a base; the base owns them and makes its
// publisher theirs.
class TParametresBase {
public:
    virtual ~TParametresBase();
    TPublisherParametresBase* Publisher() const { return FPublisher; }
    void SetPublisher(TPublisherParametresBase* APublisher) { FPublisher = APublisher; }
    // Puts every setting back to its new-base value.
    virtual void Reinitialiser();

private:
    TPublisherParametresBase* FPublisher = nullptr;
};

// The publisher of a base's settings: its inhibition also covers "PARAMBASE".
class TPublisherParametresBase : public TPublisherStd {
public:
    // "API", then "PARAMBASE".
    void InhiberEvenementsBase() override;
    // "PARAMBASE", then "API".
    void DesinhiberEvenementsBase() override;
};

// The base's publisher of store events: ["XICS", table class, kind, number].
class TPublisherBaseXi : public TPublisherParametresBase {
public:
    explicit TPublisherBaseXi(TBaseXi* ABase) : FBase(ABase) {}

    static QStringList CheminEvenement(const TXi_* ATable, TypeOperation AGenre, uint32_t ANumero);
    // ATable null subscribes to the events of every table.
    bool Abonner(const TXi_* ATable, TypeOperation AGenre, uint32_t ANumero, const TypeCallbackNotification& AMethode);
    bool Desabonner(const TXi_* ATable, TypeOperation AGenre, uint32_t ANumero,
                    const TypeCallbackNotification& AMethode);
    // Publishes nothing in simulation, and builds nothing unless someone
    // subscribed to ATable or to every table.
    void Notifier(const TXi_* ATable, TypeOperation AGenre, void* AData, uint32_t ANumero);

    void InhiberEvenementsBase() override;
    void DesinhiberEvenementsBase() override;
    bool EstEnSimulation();
    bool EstInactif() override { return EstEnSimulation(); }
    // The subscriptions counted for ATable (null: for every table).
    int32_t NombreAbonnements(const TXi_* ATable) const;

private:
    TBaseXi* FBase;
    std::unordered_map<const TXi_*, int32_t> FAbonnements;
};

// The base classes of the store queries and of the display queries; the base owns them.
class TRequetesXi : public TObjetInterfacable {
public:
    explicit TRequetesXi(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {}
    ~TRequetesXi() override;
    TBaseXi* Base() const { return FBase; }

private:
    TBaseXi* FBase;
};

class TRequetesVisu : public TRequetesXi {
public:
    using TRequetesXi::TRequetesXi;
};

// Notification around the opening and closing of a base.
using TNotifOpenCloseBaseXi = TEvenement<void(TBaseXi* ABase, TypeOperationOuverture AEvenement)>;

// A transaction engaging every table of a base and its transactional
// singletons; ended by exactly one of Valider, Annuler or Oublier.
struct TypeTransactionBaseXi {
    std::vector<TypeTransactionXi> FTables;
    TCollectionSingletonsTransactionnels* FSingletons = nullptr;

    void Valider();
    void Annuler();
    void Oublier();
};

class TBaseXi {
public:
    explicit TBaseXi(int32_t ANumeroBase);
    virtual ~TBaseXi();
    TBaseXi(const TBaseXi&) = delete;
    TBaseXi& operator=(const TBaseXi&) = delete;

    // Runs the construction steps: settings, tables, kinds, the tables'
    // completion (kind association, then every table's references), queries,
    // display queries. Runs once; later calls do nothing.
    void Construire();

    int32_t NumeroBase() const { return FNumeroBase; }

    void AjouterParametres(TParametresBase* AParametres);
    void AjouterTable(TXiClientServeur_* ATable);
    // The base owns ARequetes; one object per class.
    void AjouterRequetes(TRequetesXi* ARequetes);
    // The query object of exactly that class; raises when the base has none.
    template <class R>
    R& Requetes() const {
        return *static_cast<R*>(RequetesDeClasse(typeid(R)));
    }
    TRequetesXi* RequetesDeClasse(const std::type_info& AClasse) const;

    int32_t NombreTables() const { return int32_t(FTables.size()); }
    // std::out_of_range outside the list.
    TXiClientServeur_* GetTableFromIndex(int32_t AIndex) const { return FTables.at(std::size_t(AIndex)).get(); }
    TParametresBase* GetParametresBaseFromIndex(int32_t AIndex) const {
        return FParametres.at(std::size_t(AIndex)).get();
    }
    int32_t NombreParametres() const { return int32_t(FParametres.size()); }
    // The table registered under exactly that class, null when none.
    TXiClientServeur_* GetTableFromType(std::type_index AClasse) const;
    template <class T>
    T* GetTableFromType() const {
        return static_cast<T*>(GetTableFromType(std::type_index(typeid(T))));
    }
    // Exactly that class; else the first table, in table order, of that class or
    // derived from it (cached).
    template <class T>
    T* GetTableDeClasse() {
        return static_cast<T*>(GetTableDeClasse(
            std::type_index(typeid(T)), [](TXiClientServeur_* ATable) { return dynamic_cast<T*>(ATable) != nullptr; }));
    }
    TXiClientServeur_* GetTableDeClasse(std::type_index AClasse, bool (*AEstDeClasse)(TXiClientServeur_*));

    TAssocParGenreValeurEtTable& AssociationGenres() { return FAssocGenres; }
    TPublisherBaseXi& Publisher() { return FPublisher; }
    // The multicast event hub handed to the base's services; created on first use.
    TGestionnaireInvocateursMultiplesCS* GestionnaireInvocateursCS();
    TCollectionSingletonsTransactionnels& SingletonsTransactionnels() { return FSingletons; }
    const IPtr<IInterface>& ListeProxies() const { return FProxies; }
    IBaseTrans* ProprietaireTransactions() const { return FProprietaireTransactions; }

    void DeclarerValeursInterditesTables();
    void Vider();

    void DeclarerGestionnaireArticlesInitiaux(std::type_index AClasseTable,
                                              IPtr<IGestionnaireArticlesInitiaux> AGestionnaire);
    // Without a class: every table's class, in table order.
    void CreerArticlesInitiaux(std::optional<std::type_index> AClasseTable, bool AOption);

    // Raises when the base has no transaction owner.
    IPtr<ITransactionBase> CreerTransaction(bool ASimulation);
    bool EstEnSimulation() const;

    // Attached objects, one per class.
    template <class T>
    void AttacherObjet(T* AObjet, bool APosseder) {
        std::shared_ptr<void> possede;
        if (APosseder)
            possede = std::shared_ptr<T>(AObjet);
        Attacher(std::type_index(typeid(T)), AObjet, std::move(possede));
    }
    template <class T>
    T* ObjetAttache() const {
        return static_cast<T*>(ObjetAttache(std::type_index(typeid(T))));
    }

    // --- Construction steps and hooks
    virtual void CreerParametres();
    virtual void CreerTables() = 0;
    virtual void DeclarerTablesParGenre();
    virtual void CreerRequetes();
    virtual void CreerRequetesVisu();
    virtual void SetListeProxies(IPtr<IInterface> AProxies);
    virtual std::vector<std::type_index> ClassesTablesAPurger();
    virtual void ReinitialiserParametres();
    virtual void MettreAJourApresLecture();
    virtual void PurgerArticlesOrphelins();

private:
    friend class TSetupBaseXi;
    void Attacher(std::type_index AClasse, void* AObjet, std::shared_ptr<void> APossede);
    void* ObjetAttache(std::type_index AClasse) const;

    IPtr<IInterface> FProxies;
    TCollectionSingletonsTransactionnels FSingletons;
    std::unordered_map<std::type_index, void*> FObjetsAttaches;
    std::vector<std::shared_ptr<void>> FObjetsPossedes;
    std::unordered_map<std::type_index, IPtr<IGestionnaireArticlesInitiaux>> FGestionnaires;
    std::unordered_map<std::type_index, TXiClientServeur_*> FTablesParClasse;
    std::unordered_map<std::type_index, TXiClientServeur_*> FTablesParAncetre;
    int32_t FNumeroBase;
    // The stored base, which owns this base: not counted.
    IBaseTrans* FProprietaireTransactions = nullptr;
    std::vector<std::unique_ptr<TParametresBase>> FParametres;
    std::vector<std::unique_ptr<TXiClientServeur_>> FTables;
    std::vector<TRequetesXi*> FRequetes;
    std::unordered_map<std::type_index, TRequetesXi*> FRequetesParClasse;
    TAssocParGenreValeurEtTable FAssocGenres;
    TPublisherBaseXi FPublisher;
    std::unique_ptr<TGestionnaireInvocateursMultiplesCS> FInvocateursCS;
    bool FConstruite = false;
};

// How the stored base wires a base.
class TSetupBaseXi {
public:
    static void DefinirProprietaireTransactions(TBaseXi* ABase, IBaseTrans* AProprietaire);
    static void DefinirProxies(TBaseXi* ABase, IPtr<IInterface> AProxies);
    static bool EstEnTransaction(const TBaseXi* ABase);
    static void DebuterTransaction(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction);
};

} // namespace vsm
