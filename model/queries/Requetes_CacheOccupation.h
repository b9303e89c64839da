#pragma once
// The base's cache of resource occupation: per slot, the weeks in which each
// resource is taken, the weeks for which the cache is up to date and what is
// to be recomputed. The cache lives outside the tables, so every transaction
// of the base carries a snapshot of it that a cancellation puts back.

#include "core/calendar/Type_GenreRessource.h"
#include "core/containers/EnsembleInteger.h"
#include "core/containers/I_TransactionBase.h"
#include "store/xi/BaseXi.h"
#include "store/xi/CompletionTransaction.h"

#include <memory>
#include <utility>
#include <vector>

namespace vsm {

class TParametresGrille;
class TRequetesDomaines;
class TRequetesRessource;
class TXiClasse;
class TXiCours;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationCoursRessource;
class TXiSalle;

// One dictionary per slot, owned by the cache; the dictionaries keep their
// addresses for the cache's life (a restore clears and refills them).
using TypeCacheOccupation = std::vector<std::unique_ptr<TDomaineParRessource>>;
// The pairs of each dictionary, in the order of the dictionaries.
using TypePaireOccupation = std::pair<TypeGenreRessourceEtNumeroPacked, TypeDomaine>;
using TypeCopieCacheOccupation = std::vector<std::vector<TypePaireOccupation>>;

// ACopie gets one entry per dictionary of AOccupation, in order.
void CopierOccupation(const TypeCacheOccupation& AOccupation, TypeCopieCacheOccupation& ACopie);

class TInfosRollbackCacheOccupation;

class TRequetesCacheOccupation : public TRequetesXi {
public:
    TRequetesCacheOccupation(TBaseXi* ABase, TParametresGrille* AParametresGrille,
                             TRequetesRessource* ARequetesRessource, TRequetesDomaines* ARequetesDomaines,
                             TXiRelationCoursRessource* AXiRelationCoursRessource, TXiCours* AXiCours,
                             TXiSalle* AXiSalle, TXiPartieDeClasse* AXiPartieDeClasse, TXiClasse* AXiClasse,
                             TXiProfesseur* AXiProfesseur);
    ~TRequetesCacheOccupation() override;

    // Frees every dictionary and empties the occupation.
    void ViderOccupation();
    // Every week and every open day are to be recomputed.
    void MarquerToutARecalculer();
    // The number of open days of the grid (0 for a grid without places).
    int32_t NombreJoursOuvres() const;

    // A snapshot of the cache for a transaction that starts; the transaction owns it.
    TInfosRollbackCacheOccupation* CreerInfosRollback();

    bool EstInitial() const { return FInitial; }
    void SetInitial(bool AValeur) { FInitial = AValeur; }
    TypeDomaine& DomaineAJour() { return FDomaineAJour; }
    TypeCacheOccupation& Occupation() { return FOccupation; }
    bool ARecalculer() const { return FARecalculer; }
    void SetARecalculer(bool AValeur) { FARecalculer = AValeur; }
    // Ranks 0 to NombreJoursOuvres() - 1.
    TypeEnsembleInteger& JoursARecalculer() { return FJoursARecalculer; }
    TypeDomaine& SemainesARecalculer() { return FSemainesARecalculer; }

private:
    bool FInitial = true;
    TypeDomaine FDomaineAJour;
    TypeCacheOccupation FOccupation;
    bool FARecalculer = false;
    TypeEnsembleInteger FJoursARecalculer;
    TypeDomaine FSemainesARecalculer;

    TParametresGrille* FParametresGrille;
    [[maybe_unused]] TRequetesRessource* FRequetesRessource;
    [[maybe_unused]] TRequetesDomaines* FRequetesDomaines;
    [[maybe_unused]] TXiRelationCoursRessource* FXiRelationCoursRessource;
    [[maybe_unused]] TXiCours* FXiCours;
    [[maybe_unused]] TXiSalle* FXiSalle;
    [[maybe_unused]] TXiPartieDeClasse* FXiPartieDeClasse;
    [[maybe_unused]] TXiClasse* FXiClasse;
    [[maybe_unused]] TXiProfesseur* FXiProfesseur;
};

// Puts the cache back as it was when the transaction started.
class TInfosRollbackCacheOccupation : public TInfosTransactionSupplementaire {
public:
    static constexpr const char* NomInfos = "TInfosRollbackCacheOccupation";

    // The cache must outlive the information.
    explicit TInfosRollbackCacheOccupation(TRequetesCacheOccupation* ACache);
    void Rollback(bool AEtaitSimulation) override;

private:
    TRequetesCacheOccupation* FCache;
    TypeDomaine FOldDomaineAJour;
    TypeCopieCacheOccupation FOldOccupation;
};

// Attached to the base: every transaction carries a snapshot of the cache.
class TCompletionTransactionCacheOccupation : public ICompletionTransaction {
public:
    explicit TCompletionTransactionCacheOccupation(TRequetesCacheOccupation* ACache) : FCache(ACache) {}
    void CompleterTransaction(ITransactionBase& ATransaction) override {
        ATransaction.AjouterInfosSupplementaires(FCache->CreerInfosRollback());
    }

private:
    TRequetesCacheOccupation* FCache;
};

} // namespace vsm
