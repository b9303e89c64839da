#pragma once
// Transactions of a stored base. Every change of a base is made inside one:
// validating it confirms the store's changes and hands the commands recorded
// meanwhile ("MA", "MP") to the enclosing transaction, or, for the outermost
// one, appends them to the base file; cancelling it puts the store's tables,
// transactional singletons and settings blocks back as they were at its start
// and drops its commands. Transactions nest; the innermost open one is the
// base's current transaction.
//
// A simulation runs the same code and can be cancelled, but journals nothing,
// the store publishes no change event while it is current, and the store uses
// the base's local service proxies while any simulation is open. A base that
// serves a client with remote proxies makes every transaction a simulation; a
// secondary base (number other than 0) is always in simulation.
//
// When the final write of the commands fails after the store has committed,
// the change is not lost: the base is marked modified (its work session), the
// failure is journaled, and the error raised says that the change is kept in
// memory and that the base must be saved.

#include "core/containers/I_TransactionBase.h"
#include "store/commands/CommandeModification.h"
#include "store/commands/NetParametresBase.h"
#include "store/net/NetBase.h"
#include "store/xi/BaseXi.h"

#include <memory>
#include <vector>

namespace vsm {

class TNetBaseTrans;

// The transaction of a store, without persistence.
class TTransactionBaseMemoire : public TObjetInterfacable, public ITransactionBase {
    VSM_INTERFACES(TObjetInterfacable, ITransactionBase)
public:
    // Takes the owner's current transaction as parent, the simulation state
    // (asked, else the parent's) and the store's transactional state. The
    // transaction is opened by Debuter.
    TTransactionBaseMemoire(IBaseTrans* AProprietaire, bool ASimulation, TBaseXi* ABaseXi);
    // Discards the store's state without committing or rolling back; frees the infos.
    ~TTransactionBaseMemoire() override;

    // The second construction step: becomes the owner's current transaction
    // and publishes its start. A failure leaves the owner as it was.
    virtual void Debuter();

    int32_t GetNiveau() override { return FNiveau; }
    // Both first check that this is the current transaction (see
    // VerifierTransactionCourante), then commit or roll back, then end the
    // transaction, also when the commit or rollback raised.
    void Annuler() override;
    void Valider() override;
    IPtr<ITransactionBase> DebuterSousTransaction() override;
    void AjouterInfosSupplementaires(TInfosTransactionSupplementaire* AInfos) override;
    TInfosTransactionSupplementaire* GetInfosSupplementaire(const QString& ANom) override;
    IPtr<ITransactionBase> GetTransactionParente() override { return FParent; }
    bool EstSimulation() override { return FSimulation; }

    IBaseTrans* Proprietaire() const { return FProprietaire; }
    // Validated or cancelled: no longer on the owner's stack.
    bool EstTerminee() const { return FTerminee; }

    // "GestionOubliFinTransaction".
    static QString TexteOubliFinTransaction();

protected:
    virtual void Rollback();
    virtual void Commit();
    virtual void Terminer();

    // Ending a transaction that still encloses open ones cancels them
    // (innermost first), cancels this one and raises "GestionOubliFinTransaction".
    // A transaction that has ended already, or that is not on its owner's
    // stack, is refused with the same error and nothing is touched.
    void VerifierTransactionCourante();
    void Publier(TypeEvenementTransaction AEvenement);

private:
    void Finir(bool AValider);

    int32_t FNiveau = 0;
    // The base outlives its transactions' use: not counted.
    IBaseTrans* FProprietaire;
    IPtr<ITransactionBase> FParent;
    TypeTransactionBaseXi FEnregistrement;
    bool FAvecEnregistrement = false;
    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> FInfos;
    bool FSimulation = false;
    bool FDebutee = false;
    bool FTerminee = false;
};

// The transaction of a stored base: it also keeps the commands recorded while
// it is open.
class TNetTransaction : public TTransactionBaseMemoire, public ITransactionNetBase {
    VSM_INTERFACES(TTransactionBaseMemoire, ITransactionNetBase)
public:
    TNetTransaction(INetBaseTrans* AProprietaire, bool ASimulation, TBaseXi* ABaseXi);
    ~TNetTransaction() override;

    // Opens the transaction, then counts an open simulation on the owner.
    void Debuter() override;

    int32_t GetNiveau() override { return TTransactionBaseMemoire::GetNiveau(); }
    void Annuler() override { TTransactionBaseMemoire::Annuler(); }
    void Valider() override { TTransactionBaseMemoire::Valider(); }
    IPtr<ITransactionBase> DebuterSousTransaction() override {
        return TTransactionBaseMemoire::DebuterSousTransaction();
    }
    void AjouterInfosSupplementaires(TInfosTransactionSupplementaire* AInfos) override {
        TTransactionBaseMemoire::AjouterInfosSupplementaires(AInfos);
    }
    TInfosTransactionSupplementaire* GetInfosSupplementaire(const QString& ANom) override {
        return TTransactionBaseMemoire::GetInfosSupplementaire(ANom);
    }
    IPtr<ITransactionBase> GetTransactionParente() override { return TTransactionBaseMemoire::GetTransactionParente(); }
    bool EstSimulation() override { return TTransactionBaseMemoire::EstSimulation(); }

    void AjouterCommandes(const TDynArray<TypeCommandeSerialisee>& ACommandes) override;
    const std::vector<TypeCommandeSerialisee>& CommandesEnAttente() const { return FCommandes; }

protected:
    // Then the pending commands go to the parent, or (outermost) to the file.
    void Commit() override;
    // Then the pending commands are dropped.
    void Rollback() override;
    // Then, for a simulation, the owner's count of open simulations goes down.
    void Terminer() override;

private:
    INetBaseTrans* FProprietaireNet;
    std::vector<TypeCommandeSerialisee> FCommandes;
    bool FSimulationComptee = false;
};

// Shows a developer check's message in an error box with an empty caption.
// The user interface installs the real box; until then the message goes to
// the developer trace.
using TypeBoiteMessageErreur = void (*)(const QString& AMessage);
TypeBoiteMessageErreur PoserBoiteMessageErreur(TypeBoiteMessageErreur ABoite);
void AfficherBoiteMessageErreur(const QString& AMessage);

// The transaction side of a stored base.
class TNetBaseTrans : public TNetBase, public IGestionNetModifParametreBase, public INetBaseTrans {
    VSM_INTERFACES(TNetBase, IGestionNetModifParametreBase, INetBaseTrans, IBaseTrans)
public:
    // The message of a failed final write of commands: the changes are kept in memory.
    static QString TexteModificationsConservees();

    TNetBaseTrans(int32_t ANumeroBase, TGestionnaireInvocateursMultiples* AInvocateursApplication,
                  IPtr<IPersonnalisationNetBase> AInstanciateur, TypeEtatNetBase AOptionsCreation, TBaseXi* ABaseXi);
    TNetBaseTrans(TBaseXi* ABaseXi, IPtr<IListeNetFormatterClass> AListeFormatters, const QString& AExtension,
                  int32_t ANumeroBase = 0);
    ~TNetBaseTrans() override;

    // --- IBaseTrans
    IPtr<ITransactionBase> CreerTransaction(bool ASimulation) override;
    IPtr<ITransactionBase> GetTransactionCourante() override;
    void SetTransactionCourante(ITransactionBase* ATransaction) override;
    bool EstEnSimulation() override;
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() override { return Invocateurs(); }

    // --- INetBaseTrans
    void DebuterSimulation() override;
    void TerminerSimulation() override;
    // Appends the commands meant for the file when forced or when
    // EcritureDirecteEtDiffusionActives; an empty array does nothing. A file
    // write failure is journaled and, when allowed, retried once after
    // reopening the file. Failures: EExceptionArretServeurNecessaire, or
    // EExceptionEcritureFichier when no retry is allowed; in both cases the
    // base is marked modified and the error says the change is kept in memory.
    void EcrireCommandes(const TDynArray<TypeCommandeSerialisee>& ACommandes, bool AReconnexionAutorisee,
                         bool AForcerEcriture) override;

    // --- IGestionNetModifParametreBase
    void EnregistrerModificationParametre(const QString& ACle, int32_t ANumeroParametre,
                                          const TArrayParametres& AParametres, bool AForcer) override;

    virtual bool EstEnTransaction();
    // Not in simulation, commits not suspended by the commit mode, not
    // reading, and completely loaded.
    bool JournalisationActive();
    // Serialises the command; keeps it in the current transaction, or writes
    // it at once when none is open. The caller keeps the command.
    void EnregistrerCommande(TCommandeModification* ACommande, bool AForcer);

    // The data block "PARAMBASE", when the base has one.
    TNetDonneeParametresBase* DonneeParametres() const;
    // The reader-writer of the base, made from the formatter list and the
    // context when the base was given none.
    TLectureEcritureCommandesModifications* LectureEcriture();

    // Leaves the store it had as transaction owner, then owns the new one's
    // transactions (unless the base keeps no persistence).
    void SetBaseXi(TBaseXi* ABaseXi) override;
    // Cancels every open transaction, then closes.
    void Fermer(bool AEcrireFichierUtilisateur, const TypeArgumentsFichierUtilisateur& AUtilisateur,
                IProgression* AProgression) override;
    using TNetBase::Fermer;
    // A modification command read from the file is executed on its target.
    void ExecuterCommande(IInterface* ACommande, IPtr<IErreur>& AErreur) override;

    // Cancels the open transactions, the current one each time, until none is open.
    void AnnulerTransactionsOuvertes();

protected:
    TNetBase* NouvelleInstance(int32_t ANumeroBase, TGestionnaireInvocateursMultiples* AInvocateursApplication,
                               IPtr<IPersonnalisationNetBase> AInstanciateur, TypeEtatNetBase AOptionsCreation,
                               TBaseXi* ABaseXi) override;

private:
    void Installer();
    void EcrireCommandesFichier(const TDynArray<TypeCommandeSerialisee>& ACommandes, bool AReconnexionAutorisee,
                                bool AForcerEcriture);
    void SignalerModificationsConservees(const QString& ACause);

    IPtr<ITransactionNetBase> FTransactionCourante;
    // Given by nobody in this program.
    IPtr<IInterface> FDiffuseurClient;
    // The store this base owns the transactions of.
    TBaseXi* FBaseXiProprietaire = nullptr;
    std::unique_ptr<TLectureEcritureCommandesModifications> FLectureEcriturePropre;
};

} // namespace vsm
