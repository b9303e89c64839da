#pragma once
// A nesting counter with which services suspend an update while others are in
// progress: each caller increments it before a suspendable update and
// decrements it after; the one whose decrement brings it back to 0 performs
// the deferred update. A cancelled transaction puts the counter back to the
// value it had when the transaction took its rollback information.

#include "core/containers/I_TransactionBase.h"

#include <cstdint>

namespace vsm {

class TInfosRollbackCompteurVerrouillageSimple;

class TGestionCompteurVerrouillage {
public:
    TGestionCompteurVerrouillage() = default;
    virtual ~TGestionCompteurVerrouillage();
    TGestionCompteurVerrouillage(const TGestionCompteurVerrouillage&) = delete;
    TGestionCompteurVerrouillage& operator=(const TGestionCompteurVerrouillage&) = delete;

    // Told of every change made for a connection (AIdConnexion not 0); nothing here.
    virtual void SignalerChangement(int32_t ADelta, uint32_t AIdConnexion);

    bool EstVerrouille() const { return FCompteur > 0; }
    void Reinitialiser() { FCompteur = 0; }
    // Adds ADelta, never going below 0 (nor past the largest count); answers
    // whether the counter is then above 0. SignalerChangement runs for a
    // connection, after the answer is known.
    bool IncCompteur(int32_t ADelta, uint32_t AIdConnexion = 0);
    int32_t Compteur() const { return FCompteur; }
    // A new rollback information holding the current value; the caller (a
    // transaction) owns it.
    TInfosRollbackCompteurVerrouillageSimple* CreateInfosRollback();

private:
    friend class TInfosRollbackCompteurVerrouillageSimple;
    int32_t FCompteur = 0;
};

class TInfosRollbackCompteurVerrouillageSimple : public TInfosTransactionSupplementaire {
public:
    // The name under which a transaction finds this information.
    static constexpr const char* NomInfos = "TInfosRollbackCompteurVerrouillageSimple";

    // Keeps ACompteurPere and its current value; the counter must outlive the information.
    explicit TInfosRollbackCompteurVerrouillageSimple(TGestionCompteurVerrouillage* ACompteurPere);
    // Puts the kept value back, whatever happened since.
    void Rollback(bool AEtaitSimulation) override;

    int32_t Valeur() const { return FValeur; }

private:
    TGestionCompteurVerrouillage* FCompteurPere;
    int32_t FValeur;
};

} // namespace vsm
