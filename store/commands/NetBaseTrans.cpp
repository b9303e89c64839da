#include "store/commands/NetBaseTrans.h"

#include "core/invocation/I_ModeCommit.h"
#include "core/invocation/InvocateurMultiple.h"
#include "core/invocation/ProxyServiceInvocable.h"
#include "core/journal/ChainesRessources.h"
#include "core/journal/JournauxEvenements.h"
#include "core/journal/Traceur.h"
#include "core/options/OptionsLibrairies.h"
#include "store/commands/CommandeModificationParametreBase.h"
#include "store/net/SessionDeTravail.h"
#include "store/xi/CompletionTransaction.h"
#include "store/xi/ExceptionsNet.h"

#include <exception>
#include <span>

namespace vsm {

namespace {

void TracerEchec(const QString& AContexte, const std::exception& AException) {
    const auto* e = dynamic_cast<const Exception*>(&AException);
    TCustomTraceur::TracerChaine(nullptr, AContexte + QStringLiteral(" : ") +
                                              (e ? e->Message() : QString::fromLocal8Bit(AException.what())));
}

IPtr<IResultat> ErreurTexte(const QString& AMessage) {
    return IPtr<IResultat>(Creer<TErreur>(AMessage)->InterfaceResultat());
}

[[noreturn]] void LeverArretServeur(const QString& AMessage) {
    throw EExceptionArretServeurNecessaire(ErreurTexte(AMessage));
}

bool MemeObjet(ITransactionBase* ATransaction, const TObjetInterfacable* AObjet) {
    return ATransaction && ObjetDe(ATransaction) == AObjet;
}

void BoiteParDefaut(const QString& AMessage) { TCustomTraceur::TracerChaine(nullptr, AMessage); }

TypeBoiteMessageErreur& BoiteMessageErreur() {
    static TypeBoiteMessageErreur boite = &BoiteParDefaut;
    return boite;
}

} // namespace

TypeBoiteMessageErreur PoserBoiteMessageErreur(TypeBoiteMessageErreur ABoite) {
    TypeBoiteMessageErreur precedente = BoiteMessageErreur();
    BoiteMessageErreur() = ABoite ? ABoite : &BoiteParDefaut;
    return precedente;
}

void AfficherBoiteMessageErreur(const QString& AMessage) { BoiteMessageErreur()(AMessage); }

// ---------------------------------------------------------------------------
// In-memory transaction

TTransactionBaseMemoire::TTransactionBaseMemoire(IBaseTrans* AProprietaire, bool ASimulation, TBaseXi* ABaseXi)
    : FProprietaire(AProprietaire) {
    if (FProprietaire)
        FParent = FProprietaire->GetTransactionCourante();
    if (FParent)
        FNiveau = FParent->GetNiveau() + 1;
    FSimulation = ASimulation || (FParent && FParent->EstSimulation());
    if (ABaseXi) {
        TSetupBaseXi::DebuterTransaction(ABaseXi, FEnregistrement);
        FAvecEnregistrement = true;
    }
}

TTransactionBaseMemoire::~TTransactionBaseMemoire() {
    if (FAvecEnregistrement)
        FEnregistrement.Oublier();
    FInfos.clear();
}

QString TTransactionBaseMemoire::TexteOubliFinTransaction() { return QStringLiteral("GestionOubliFinTransaction"); }

void TTransactionBaseMemoire::Debuter() {
    if (FDebutee)
        return;
    if (FProprietaire)
        FProprietaire->SetTransactionCourante(this);
    FDebutee = true;
    try {
        Publier(evtTransactionDebut);
    } catch (...) {
        // Never opened: the store and the owner are left as they were.
        if (FAvecEnregistrement) {
            FAvecEnregistrement = false;
            FEnregistrement.Annuler();
        }
        TTransactionBaseMemoire::Terminer();
        throw;
    }
}

void TTransactionBaseMemoire::Publier(TypeEvenementTransaction AEvenement) {
    TGestionnaireInvocateursMultiples* g = FProprietaire ? FProprietaire->GetGestionnaireInvocateurs() : nullptr;
    if (!g)
        return;
    if (IPtr<IInvocateurMultiple<TEvenementTransaction>> inv = g->Invocateur<TEvenementTransaction>())
        inv->Invocateur()(this, AEvenement);
}

IPtr<ITransactionBase> TTransactionBaseMemoire::DebuterSousTransaction() {
    if (!FProprietaire)
        return nullptr;
    return FProprietaire->CreerTransaction(false);
}

void TTransactionBaseMemoire::AjouterInfosSupplementaires(TInfosTransactionSupplementaire* AInfos) {
    if (AInfos)
        FInfos.emplace_back(AInfos);
}

TInfosTransactionSupplementaire* TTransactionBaseMemoire::GetInfosSupplementaire(const QString& ANom) {
    for (const auto& infos : FInfos)
        if (infos->Nom() == ANom)
            return infos.get();
    return nullptr;
}

void TTransactionBaseMemoire::Annuler() { Finir(false); }
void TTransactionBaseMemoire::Valider() { Finir(true); }

void TTransactionBaseMemoire::Finir(bool AValider) {
    // The owner drops its reference when the transaction ends.
    IPtr<IInterface> garde(Interface());
    VerifierTransactionCourante();
    try {
        if (AValider)
            Commit();
        else
            Rollback();
    } catch (...) {
        Terminer();
        throw;
    }
    Terminer();
}

void TTransactionBaseMemoire::VerifierTransactionCourante() {
    if (FTerminee || !FDebutee || !FProprietaire)
        throw Exception(TexteOubliFinTransaction());
    IPtr<ITransactionBase> courante = FProprietaire->GetTransactionCourante();
    if (MemeObjet(courante.get(), this))
        return;
    bool surPile = false;
    for (IPtr<ITransactionBase> t = courante; t && !surPile; t = t->GetTransactionParente())
        surPile = MemeObjet(t.get(), this);
    if (!surPile)
        throw Exception(TexteOubliFinTransaction());
    // Inner transactions left open: they are cancelled, innermost first, and so is this one.
    while ((courante = FProprietaire->GetTransactionCourante()) && !MemeObjet(courante.get(), this)) {
        try {
            courante->Annuler();
        } catch (const std::exception& e) {
            TracerEchec(QStringLiteral("Annulation d'une transaction restée ouverte"), e);
        }
        if (MemeObjet(FProprietaire->GetTransactionCourante().get(), ObjetDe(courante.get())))
            break;
    }
    if (!MemeObjet(FProprietaire->GetTransactionCourante().get(), this))
        throw Exception(TexteOubliFinTransaction());
    Annuler();
    throw Exception(TexteOubliFinTransaction());
}

void TTransactionBaseMemoire::Commit() {
    if (FAvecEnregistrement) {
        FAvecEnregistrement = false;
        FEnregistrement.Valider();
    }
    Publier(evtTransactionCommit);
    for (const auto& infos : FInfos)
        infos->Commit(FSimulation);
}

void TTransactionBaseMemoire::Rollback() {
    if (FAvecEnregistrement) {
        FAvecEnregistrement = false;
        FEnregistrement.Annuler();
    }
    Publier(evtTransactionRollback);
    for (const auto& infos : FInfos)
        infos->Rollback(FSimulation);
}

void TTransactionBaseMemoire::Terminer() {
    FTerminee = true;
    if (FProprietaire)
        FProprietaire->SetTransactionCourante(FParent.get());
}

// ---------------------------------------------------------------------------
// Stored-base transaction

TNetTransaction::TNetTransaction(INetBaseTrans* AProprietaire, bool ASimulation, TBaseXi* ABaseXi)
    : TTransactionBaseMemoire(AProprietaire, ASimulation, ABaseXi), FProprietaireNet(AProprietaire) {}

TNetTransaction::~TNetTransaction() = default;

void TNetTransaction::Debuter() {
    TTransactionBaseMemoire::Debuter();
    if (EstSimulation() && FProprietaireNet && !FSimulationComptee) {
        FProprietaireNet->DebuterSimulation();
        FSimulationComptee = true;
    }
}

void TNetTransaction::AjouterCommandes(const TDynArray<TypeCommandeSerialisee>& ACommandes) {
    FCommandes.insert(FCommandes.end(), ACommandes.begin(), ACommandes.end());
}

void TNetTransaction::Commit() {
    TTransactionBaseMemoire::Commit();
    if (FCommandes.empty())
        return;
    std::vector<TypeCommandeSerialisee> commandes;
    commandes.swap(FCommandes);
    if (IPtr<ITransactionBase> parent = GetTransactionParente()) {
        if (auto* p = dynamic_cast<TNetTransaction*>(ObjetDe(parent.get()))) {
            p->FCommandes.insert(p->FCommandes.end(), std::make_move_iterator(commandes.begin()),
                                 std::make_move_iterator(commandes.end()));
        } else if (IPtr<ITransactionNetBase> net = Supports<ITransactionNetBase>(parent)) {
            net->AjouterCommandes(
                TDynArray<TypeCommandeSerialisee>(std::span<const TypeCommandeSerialisee>(commandes)));
        }
        return;
    }
    if (FProprietaireNet)
        FProprietaireNet->EcrireCommandes(
            TDynArray<TypeCommandeSerialisee>(std::span<const TypeCommandeSerialisee>(commandes)), true, false);
}

void TNetTransaction::Rollback() {
    FCommandes.clear();
    TTransactionBaseMemoire::Rollback();
}

void TNetTransaction::Terminer() {
    TTransactionBaseMemoire::Terminer();
    if (FSimulationComptee) {
        FSimulationComptee = false;
        FProprietaireNet->TerminerSimulation();
    }
}

// ---------------------------------------------------------------------------
// Stored base

TNetBaseTrans::TNetBaseTrans(int32_t ANumeroBase, TGestionnaireInvocateursMultiples* AInvocateursApplication,
                             IPtr<IPersonnalisationNetBase> AInstanciateur, TypeEtatNetBase AOptionsCreation,
                             TBaseXi* ABaseXi)
    : TNetBase(ANumeroBase, AInvocateursApplication, std::move(AInstanciateur), AOptionsCreation, ABaseXi) {
    Installer();
}

TNetBaseTrans::TNetBaseTrans(TBaseXi* ABaseXi, IPtr<IListeNetFormatterClass> AListeFormatters,
                             const QString& AExtension, int32_t ANumeroBase)
    : TNetBase(ABaseXi, std::move(AListeFormatters), AExtension, ANumeroBase) {
    Installer();
}

TNetBaseTrans::~TNetBaseTrans() {
    try {
        AnnulerTransactionsOuvertes();
    } catch (const std::exception& e) {
        TracerEchec(QStringLiteral("Destruction de la base"), e);
    }
    if (FBaseXiProprietaire && FBaseXiProprietaire->ProprietaireTransactions() == static_cast<IBaseTrans*>(this))
        TSetupBaseXi::DefinirProprietaireTransactions(FBaseXiProprietaire, nullptr);
    FBaseXiProprietaire = nullptr;
}

// The inherited constructor attached the store before this class existed.
void TNetBaseTrans::Installer() {
    if (BaseXi() && !AEtat(ENB_SansPersistance)) {
        TSetupBaseXi::DefinirProprietaireTransactions(BaseXi(), this);
        FBaseXiProprietaire = BaseXi();
    }
}

TNetBase* TNetBaseTrans::NouvelleInstance(int32_t ANumeroBase,
                                          TGestionnaireInvocateursMultiples* AInvocateursApplication,
                                          IPtr<IPersonnalisationNetBase> AInstanciateur,
                                          TypeEtatNetBase AOptionsCreation, TBaseXi* ABaseXi) {
    return Creer<TNetBaseTrans>(ANumeroBase, AInvocateursApplication, std::move(AInstanciateur), AOptionsCreation,
                                ABaseXi);
}

void TNetBaseTrans::SetBaseXi(TBaseXi* ABaseXi) {
    const bool persistance = !AEtat(ENB_SansPersistance);
    if (persistance && FBaseXiProprietaire) {
        if (FBaseXiProprietaire->ProprietaireTransactions() == static_cast<IBaseTrans*>(this))
            TSetupBaseXi::DefinirProprietaireTransactions(FBaseXiProprietaire, nullptr);
        FBaseXiProprietaire = nullptr;
    }
    TNetBase::SetBaseXi(ABaseXi);
    if (persistance && ABaseXi) {
        TSetupBaseXi::DefinirProprietaireTransactions(ABaseXi, this);
        FBaseXiProprietaire = ABaseXi;
    }
}

IPtr<ITransactionBase> TNetBaseTrans::CreerTransaction(bool ASimulation) {
    bool simulation = ASimulation;
    if (!simulation && BaseXi()) {
        IPtr<IAccesListeProxies> acces = Supports<IAccesListeProxies>(BaseXi()->ListeProxies());
        TListeProxiesServicesInvocables* liste = acces ? acces->ListeProxies() : nullptr;
        if (liste && liste != ListeProxiesLocale()) {
            // The services are remote: this side only simulates.
            if (OptionsLibrairies().netbase.boitechecktransactionclient)
                AfficherBoiteMessageErreur(
                    QStringLiteral("Il faut toujours créer des transactions en simulation côté client"));
            simulation = true;
        }
    }
    auto* transaction = Creer<TNetTransaction>(static_cast<INetBaseTrans*>(this), simulation, BaseXi());
    IPtr<ITransactionBase> resultat(static_cast<ITransactionBase*>(static_cast<TTransactionBaseMemoire*>(transaction)));
    transaction->Debuter();
    if (TNetDonneeParametresBase* donnee = DonneeParametres())
        transaction->AjouterInfosSupplementaires(new TInfosRollbackParametresBase(&donnee->DictionnaireParametres()));
    if (TBaseXi* base = BaseXi())
        if (auto* completion = base->ObjetAttache<ICompletionTransaction>())
            completion->CompleterTransaction(*resultat);
    return resultat;
}

IPtr<ITransactionBase> TNetBaseTrans::GetTransactionCourante() { return IPtr<ITransactionBase>(FTransactionCourante); }

void TNetBaseTrans::SetTransactionCourante(ITransactionBase* ATransaction) {
    FTransactionCourante = Supports<ITransactionNetBase>(ATransaction);
}

bool TNetBaseTrans::EstEnSimulation() {
    return GetNumeroBase() != 0 || (FTransactionCourante && FTransactionCourante->EstSimulation());
}

bool TNetBaseTrans::EstEnTransaction() { return FTransactionCourante != nullptr; }

void TNetBaseTrans::DebuterSimulation() { IncNombreSimulations(1); }

void TNetBaseTrans::TerminerSimulation() {
    if (NombreSimulations() > 0)
        IncNombreSimulations(-1);
}

bool TNetBaseTrans::JournalisationActive() {
    if (EstEnSimulation() || AEtat(ENB_LectureEnCours) || !AEtat(ENB_BaseChargee))
        return false;
    // The registry lookup last: it is the dearest of the four.
    IPtr<IModeCommit> mode = ModeCommit();
    return !(mode && mode->SansJournalisation());
}

TNetDonneeParametresBase* TNetBaseTrans::DonneeParametres() const {
    return dynamic_cast<TNetDonneeParametresBase*>(GetNetDonneeParNom(TNetDonneeParametresBase::NomDonnee()));
}

TLectureEcritureCommandesModifications* TNetBaseTrans::LectureEcriture() {
    if (TLectureEcritureCommandesModifications* l = LectureEcritureCommandes())
        return l;
    if (!FLectureEcriturePropre)
        FLectureEcriturePropre = std::make_unique<TLectureEcritureCommandesModifications>(
            IPtr<IListeNetFormatterClass>(ListeFormatters()), Contexte());
    return FLectureEcriturePropre.get();
}

void TNetBaseTrans::EnregistrerCommande(TCommandeModification* ACommande, bool AForcer) {
    TypeCommandeSerialisee commande = LectureEcriture()->SerialiserCommande(ACommande);
    if (FTransactionCourante) {
        if (auto* t = dynamic_cast<TNetTransaction*>(ObjetDe(FTransactionCourante.get())))
            t->AjouterCommandes(TDynArray<TypeCommandeSerialisee>{std::move(commande)});
        else
            FTransactionCourante->AjouterCommandes(TDynArray<TypeCommandeSerialisee>{std::move(commande)});
        return;
    }
    EcrireCommandes(TDynArray<TypeCommandeSerialisee>{std::move(commande)}, true, AForcer);
}

void TNetBaseTrans::EnregistrerModificationParametre(const QString& ACle, int32_t ANumeroParametre,
                                                     const TArrayParametres& AParametres, bool AForcer) {
    if (!Controle1())
        return;
    // Without its data block a settings command could never be applied.
    TNetDonneeParametresBase* donnee = DonneeParametres();
    if (!donnee)
        return;
    if (!JournalisationActive() || !(EcritureDirecteEtDiffusionActives() || AForcer))
        return;
    auto* commande = Creer<TCommandeModificationParametreBase>(donnee, AParametres, ANumeroParametre, ACle);
    IPtr<IInterface> garde(commande->Interface());
    EnregistrerCommande(commande, AForcer);
}

QString TNetBaseTrans::TexteModificationsConservees() {
    return QStringLiteral("Les modifications n'ont pas pu être écrites dans le fichier de la base : elles sont "
                          "conservées en mémoire. Enregistrez la base pour ne pas les perdre.");
}

void TNetBaseTrans::EcrireCommandes(const TDynArray<TypeCommandeSerialisee>& ACommandes, bool AReconnexionAutorisee,
                                    bool AForcerEcriture) {
    if (ACommandes.empty())
        return;
    try {
        EcrireCommandesFichier(ACommandes, AReconnexionAutorisee, AForcerEcriture);
    } catch (EExceptionNet& e) {
        // The store has committed: what failed is only the journal of the
        // change, which the next save writes in full.
        SignalerModificationsConservees(e.Message());
        e.AjouterResultatParent(ErreurTexte(TexteModificationsConservees()));
        throw;
    }
}

void TNetBaseTrans::SignalerModificationsConservees(const QString& ACause) {
    if (ISessionDeTravail* session = SessionDeTravail())
        session->Debuter();
    if (IPtr<IJournauxEvenements> journaux = JournauxEvenements())
        journaux->AjouterEvenement(QStringLiteral("Base"), ChargerChaineRessource(RS_PrioriteErreur),
                                   QStringLiteral("Modifications conservées en mémoire"),
                                   TexteModificationsConservees() + QStringLiteral(" (") + ACause + QStringLiteral(")"),
                                   1);
}

void TNetBaseTrans::EcrireCommandesFichier(const TDynArray<TypeCommandeSerialisee>& ACommandes,
                                           bool AReconnexionAutorisee, bool AForcerEcriture) {
    if (ACommandes.empty())
        return;
    if (!AForcerEcriture && !EcritureDirecteEtDiffusionActives())
        return;
    std::vector<QByteArray> sections;
    sections.reserve(ACommandes.size());
    for (const TypeCommandeSerialisee& c : ACommandes)
        if (ContientAction(c.Actions, ACS_EcritureDansFichier))
            sections.push_back(c.Flux);
    try {
        IPtr<IErreur> erreur;
        Fichier()->EcrireCommandes(sections, erreur);
        if (erreur)
            throw EExceptionEcritureFichier(IPtr<IResultat>(erreur));
    } catch (const EExceptionEcritureCommande&) {
        LeverArretServeur(QStringLiteral("EExceptionEcritureCommande"));
    } catch (const EExceptionEcritureFichier& e) {
        const QString message =
            e.Resultat() ? e.Resultat()->Message() : QStringLiteral("Erreur écriture article mode client/serveur");
        if (IPtr<IJournauxEvenements> journaux = JournauxEvenements())
            journaux->AjouterEvenement(QStringLiteral("Base"), ChargerChaineRessource(RS_PrioriteErreur),
                                       QStringLiteral("Erreur écriture article mode client/serveur"), message, 1);
        if (!AReconnexionAutorisee)
            throw;
        try {
            if (!ReouvrirFichier(true))
                throw EExceptionEcritureFichier();
            // The same force as the first attempt: a forced command is not dropped by the retry.
            EcrireCommandesFichier(ACommandes, false, AForcerEcriture);
        } catch (const std::exception&) {
            LeverArretServeur(QStringLiteral("TentativeReconnexion en échec"));
        }
    } catch (const EExceptionArretServeurNecessaire&) {
        throw;
    } catch (const std::exception&) {
        LeverArretServeur(QStringLiteral("Exception inattendue sur CommitCommandes"));
    }
    // A broadcaster would now send the commands to the connected clients;
    // nothing in this program gives the base one.
}

void TNetBaseTrans::AnnulerTransactionsOuvertes() {
    std::exception_ptr premiere;
    while (IPtr<ITransactionBase> courante = GetTransactionCourante()) {
        try {
            courante->Annuler();
        } catch (...) {
            if (!premiere)
                premiere = std::current_exception();
        }
        if (GetTransactionCourante().get() == courante.get())
            break;
    }
    if (premiere)
        std::rethrow_exception(premiere);
}

void TNetBaseTrans::Fermer(bool AEcrireFichierUtilisateur, const TypeArgumentsFichierUtilisateur& AUtilisateur,
                           IProgression* AProgression) {
    std::exception_ptr echec;
    try {
        AnnulerTransactionsOuvertes();
    } catch (...) {
        echec = std::current_exception();
    }
    TNetBase::Fermer(AEcrireFichierUtilisateur, AUtilisateur, AProgression);
    if (echec)
        std::rethrow_exception(echec);
}

void TNetBaseTrans::ExecuterCommande(IInterface* ACommande, IPtr<IErreur>& AErreur) {
    auto* commande = dynamic_cast<TCommandeModification*>(ObjetDe(ACommande));
    if (!commande) {
        TNetBase::ExecuterCommande(ACommande, AErreur);
        return;
    }
    commande->Executer(AErreur);
}

} // namespace vsm
