// Transactions of a stored base: nesting, validation into the parent or the
// file, cancellation, simulations, the order check, the transaction event,
// failures of the final write; and the command journal seen end to end: the
// "MA" and "MP" sections appended to the file replay to the same state.

#include "FixturesTransactions.h"

#include "core/invocation/ProxyServiceInvocable.h"
#include "core/options/OptionsLibrairies.h"
#include "store/xi/ExceptionsNet.h"
#include "tests/store/MessagesResultat.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::essai;

namespace {

class TAbonne {
public:
    void Recevoir(TPublisher*, const QStringList& AEvenement, void*) { Recus << AEvenement.join(QLatin1Char('/')); }
    TypeCallbackNotification Methode() { return TypeCallbackNotification(this, &TAbonne::Recevoir); }
    QStringList Recus;
};

class TEcouteurTransactions {
public:
    void Recevoir(ITransactionBase* ATransaction, TypeEvenementTransaction AEvenement) {
        Recus << QStringLiteral("%1:%2").arg(ATransaction->GetNiveau()).arg(int(AEvenement));
    }
    QStringList Recus;
};

TNetTransaction* Net(const IPtr<ITransactionBase>& ATransaction) {
    return dynamic_cast<TNetTransaction*>(ObjetDe(ATransaction.get()));
}

bool Meme(const IPtr<ITransactionBase>& A, const IPtr<ITransactionBase>& B) {
    return ObjetDe(A.get()) == ObjetDe(B.get());
}

QStringList* gBoites = nullptr;
void CapturerBoite(const QString& AMessage) {
    if (gBoites)
        *gBoites << AMessage;
}

class Transactions : public essai::TestAvecDossier {
protected:
    void SetUp() override {
        DeclarerCommandesEssai();
        TestAvecDossier::SetUp();
    }
    // The bytes appended after the image written at creation.
    QStringList TagsAjoutes(const QByteArray& AImage) const {
        const QByteArray f = Lire(FChemin);
        if (!f.startsWith(AImage))
            return {QStringLiteral("<image modifiée>")};
        return TagsCommandes(f.mid(AImage.size()));
    }
};

} // namespace

TEST_F(Transactions, NestedValidationMovesCommandsToTheParentAndOnlyTheOuterOneWrites) {
    TBaseStockeeEssai b;
    b.Remplir();
    b.CreerSur(FChemin);
    const QByteArray image = Lire(FChemin);

    IPtr<ITransactionBase> externe = b.Stockee->CreerTransaction(false);
    EXPECT_EQ(externe->GetNiveau(), 0);
    EXPECT_FALSE(externe->GetTransactionParente());
    b.Base.ModifierNote(1, 13);
    IPtr<ITransactionBase> interne = externe->DebuterSousTransaction();
    EXPECT_EQ(interne->GetNiveau(), 1);
    EXPECT_FALSE(interne->EstSimulation());
    EXPECT_TRUE(Meme(interne->GetTransactionParente(), externe));
    EXPECT_TRUE(Meme(b.Stockee->GetTransactionCourante(), interne));
    b.Base.Parametres->SetPeriode(3);
    b.Base.AjouterNote(4, 10);
    EXPECT_EQ(Net(interne)->CommandesEnAttente().size(), 2u);

    interne->Valider();
    EXPECT_TRUE(Meme(b.Stockee->GetTransactionCourante(), externe));
    EXPECT_TRUE(Net(interne)->CommandesEnAttente().empty());
    EXPECT_EQ(Net(externe)->CommandesEnAttente().size(), 3u);
    EXPECT_EQ(Lire(FChemin), image);

    externe->Valider();
    EXPECT_FALSE(b.Stockee->GetTransactionCourante());
    EXPECT_EQ(TagsAjoutes(image), QStringList({"MA", "MP", "MA"}));
    // The journal kept up with the file: the base has nothing to save for the settings.
    EXPECT_EQ(b.Base.Etat(), QStringList({"1:13", "2:8.5", "3:15", "4:10"}));
}

TEST_F(Transactions, EveryTransactionCarriesTheBasesOwnRecord) {
    TBaseStockeeEssai b;
    b.CreerSur(FChemin);
    {
        IPtr<ITransactionBase> externe = b.Stockee->CreerTransaction(false);
        IPtr<ITransactionBase> interne = externe->DebuterSousTransaction();
        EXPECT_EQ(b.Base.TransactionsCompletees, 2);
        interne->Annuler();
        EXPECT_EQ(b.Base.Annulations, 1);
        externe->Valider();
    }
    EXPECT_EQ(b.Base.Annulations, 1);
    EXPECT_EQ(b.Base.Validations, 1);
}

TEST_F(Transactions, CancellingRestoresTablesAndSettingsAndWritesNothing) {
    TBaseStockeeEssai b;
    b.Remplir();
    b.CreerSur(FChemin);
    const QByteArray image = Lire(FChemin);
    const QStringList avant = b.Base.Etat();

    {
        // The outer one cancelled after a validated inner one: everything goes.
        IPtr<ITransactionBase> externe = b.Stockee->CreerTransaction(false);
        b.Base.ModifierNote(1, 20);
        b.Base.Parametres->SetPeriode(5);
        b.Base.Parametres->SetTitre(QStringLiteral("Semestre"));
        IPtr<ITransactionBase> interne = externe->DebuterSousTransaction();
        b.Base.ModifierNote(2, 1);
        b.Base.AjouterNote(9, 9);
        b.Base.Parametres->SetPeriode(6);
        interne->Valider();
        externe->Annuler();
    }
    EXPECT_EQ(b.Base.Etat(), avant);
    EXPECT_EQ(b.Base.Parametres->Periode, 2);
    EXPECT_EQ(b.Base.Parametres->Titre, QStringLiteral("Trimestre"));
    EXPECT_EQ(Lire(FChemin), image);

    {
        // Only the inner one cancelled: the outer one's changes stay and are written.
        IPtr<ITransactionBase> externe = b.Stockee->CreerTransaction(false);
        b.Base.ModifierNote(1, 11);
        IPtr<ITransactionBase> interne = externe->DebuterSousTransaction();
        b.Base.ModifierNote(2, 0);
        b.Base.Parametres->SetPeriode(8);
        interne->Annuler();
        EXPECT_EQ(b.Base.Parametres->Periode, 2);
        externe->Valider();
    }
    EXPECT_EQ(b.Base.Etat(), QStringList({"1:11", "2:8.5", "3:15"}));
    EXPECT_EQ(TagsAjoutes(image), QStringList({"MA"}));
}

TEST_F(Transactions, SimulationJournalsNothingPublishesNothingAndGivesItsCountBack) {
    TBaseStockeeEssai b;
    b.Remplir();
    b.CreerSur(FChemin);
    TAbonne abonne;
    ASSERT_TRUE(b.Base.Publisher().Abonner(nullptr, cNotifGenerique, 0, abonne.Methode()));
    {
        IPtr<ITransactionBase> t = b.Stockee->CreerTransaction(false);
        b.Base.ModifierNote(1, 11);
        t->Valider();
    }
    ASSERT_EQ(abonne.Recus.size(), 2);
    EXPECT_TRUE(abonne.Recus[0].endsWith(QStringLiteral("TXiNote/AvantModification/1")));
    abonne.Recus.clear();
    const QByteArray fichier = Lire(FChemin);

    IPtr<ITransactionBase> simulation = b.Stockee->CreerTransaction(true);
    EXPECT_TRUE(simulation->EstSimulation());
    EXPECT_TRUE(b.Stockee->EstEnSimulation());
    EXPECT_FALSE(b.Stockee->JournalisationActive());
    EXPECT_EQ(b.Stockee->NombreSimulations(), 1);
    IPtr<ITransactionBase> sous = simulation->DebuterSousTransaction();
    EXPECT_TRUE(sous->EstSimulation());
    EXPECT_EQ(b.Stockee->NombreSimulations(), 2);
    b.Base.ModifierNote(1, 3);
    b.Base.Parametres->SetPeriode(9);
    EXPECT_TRUE(Net(sous)->CommandesEnAttente().empty());
    sous->Valider();
    EXPECT_EQ(b.Stockee->NombreSimulations(), 1);
    simulation->Valider();

    EXPECT_EQ(b.Stockee->NombreSimulations(), 0);
    EXPECT_FALSE(b.Stockee->EstEnSimulation());
    EXPECT_TRUE(abonne.Recus.isEmpty());
    EXPECT_EQ(Lire(FChemin), fichier);
    // A validated simulation keeps its changes in memory only.
    EXPECT_EQ(b.Base.Parametres->Periode, 9);
}

TEST_F(Transactions, RemoteServicesMakeEveryTransactionASimulation) {
    TBaseStockeeEssai b;
    b.Remplir();
    b.CreerSur(FChemin);
    b.Stockee->SetListeProxiesDistante(std::make_unique<TListeProxiesServicesInvocables>());
    auto listeDuStore = [&] {
        IPtr<IAccesListeProxies> acces = Supports<IAccesListeProxies>(b.Base.ListeProxies());
        return acces ? acces->ListeProxies() : nullptr;
    };
    ASSERT_EQ(listeDuStore(), b.Stockee->ListeProxiesDistante());

    QStringList boites;
    gBoites = &boites;
    const TypeBoiteMessageErreur precedente = PoserBoiteMessageErreur(&CapturerBoite);
    OptionsLibrairies().netbase.boitechecktransactionclient = true;
    IPtr<ITransactionBase> t = b.Stockee->CreerTransaction(false);
    OptionsLibrairies().netbase.boitechecktransactionclient = false;
    PoserBoiteMessageErreur(precedente);
    gBoites = nullptr;

    EXPECT_TRUE(t->EstSimulation());
    EXPECT_EQ(boites, QStringList({"Il faut toujours créer des transactions en simulation côté client"}));
    // While a simulation is open the store works with the local services.
    EXPECT_EQ(listeDuStore(), b.Stockee->ListeProxiesLocale());
    t->Annuler();
    EXPECT_EQ(listeDuStore(), b.Stockee->ListeProxiesDistante());
}

TEST_F(Transactions, WithNoTransactionACommandIsWrittenAtOnceAndAnEmptyTransactionWritesNothing) {
    TBaseStockeeEssai b;
    b.Remplir();
    b.CreerSur(FChemin);
    const QByteArray image = Lire(FChemin);

    b.Base.Parametres->SetPeriode(4);
    EXPECT_EQ(TagsAjoutes(image), QStringList({"MP"}));
    const QByteArray apres = Lire(FChemin);

    IPtr<ITransactionBase> t = b.Stockee->CreerTransaction(false);
    IPtr<ITransactionBase> s = t->DebuterSousTransaction();
    s->Valider();
    t->Valider();
    EXPECT_EQ(Lire(FChemin), apres);
}

TEST_F(Transactions, EndingAnEnclosingTransactionCancelsTheInnerOnesAndRaises) {
    TBaseStockeeEssai b;
    b.Remplir();
    b.CreerSur(FChemin);
    const QByteArray image = Lire(FChemin);
    const QStringList avant = b.Base.Etat();

    IPtr<ITransactionBase> externe = b.Stockee->CreerTransaction(false);
    b.Base.ModifierNote(1, 20);
    IPtr<ITransactionBase> interne = externe->DebuterSousTransaction();
    b.Base.ModifierNote(2, 0);
    IPtr<ITransactionBase> troisieme = interne->DebuterSousTransaction();
    b.Base.Parametres->SetPeriode(7);
    try {
        externe->Valider();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("GestionOubliFinTransaction"));
    }
    EXPECT_FALSE(b.Stockee->GetTransactionCourante());
    EXPECT_EQ(b.Base.Etat(), avant);
    EXPECT_EQ(b.Base.Parametres->Periode, 2);
    EXPECT_EQ(Lire(FChemin), image);
}

TEST_F(Transactions, AnEndedTransactionIsRefusedAndTouchesNothing) {
    TBaseStockeeEssai b;
    b.Remplir();
    b.CreerSur(FChemin);
    IPtr<ITransactionBase> premiere = b.Stockee->CreerTransaction(false);
    b.Base.ModifierNote(1, 5);
    premiere->Valider();

    IPtr<ITransactionBase> seconde = b.Stockee->CreerTransaction(false);
    IPtr<ITransactionBase> interne = seconde->DebuterSousTransaction();
    b.Base.ModifierNote(1, 6);
    for (bool valider : {true, false}) {
        try {
            valider ? premiere->Valider() : premiere->Annuler();
            FAIL() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("GestionOubliFinTransaction"));
        }
        EXPECT_TRUE(Meme(b.Stockee->GetTransactionCourante(), interne));
    }
    interne->Valider();
    seconde->Valider();
    EXPECT_EQ(b.Base.Etat().first(), QStringLiteral("1:6"));
}

TEST_F(Transactions, TheTransactionEventTellsStartCommitAndRollback) {
    TBaseStockeeEssai b;
    b.CreerSur(FChemin);
    TEcouteurTransactions ecouteur;
    b.Stockee->Invocateurs()->Invocateur<TEvenementTransaction>()->Ajouter(
        TEvenementTransaction(&ecouteur, &TEcouteurTransactions::Recevoir));
    IPtr<ITransactionBase> t = b.Stockee->CreerTransaction(false);
    IPtr<ITransactionBase> s = t->DebuterSousTransaction();
    s->Annuler();
    t->Valider();
    EXPECT_EQ(ecouteur.Recus, QStringList({"0:0", "1:0", "1:2", "0:1"}));
}

TEST_F(Transactions, ASecondaryBaseNeverJournalsNorPublishes) {
    TBaseStockeeEssai b(1);
    b.Remplir();
    b.CreerSur(FChemin);
    const QByteArray image = Lire(FChemin);
    TAbonne abonne;
    ASSERT_TRUE(b.Base.Publisher().Abonner(nullptr, cNotifGenerique, 0, abonne.Methode()));
    EXPECT_TRUE(b.Stockee->EstEnSimulation());
    EXPECT_FALSE(b.Stockee->JournalisationActive());
    IPtr<ITransactionBase> t = b.Stockee->CreerTransaction(false);
    b.Base.ModifierNote(1, 1);
    b.Base.Parametres->SetPeriode(3);
    t->Valider();
    EXPECT_TRUE(abonne.Recus.isEmpty());
    EXPECT_EQ(Lire(FChemin), image);
}

TEST_F(Transactions, ClosingTheBaseCancelsItsOpenTransactions) {
    TBaseStockeeEssai b;
    b.Remplir();
    b.CreerSur(FChemin);
    const QByteArray image = Lire(FChemin);
    IPtr<ITransactionBase> t = b.Stockee->CreerTransaction(false);
    t->DebuterSousTransaction();
    b.Base.Parametres->SetPeriode(7);
    b.Stockee->Fermer(false, TypeArgumentsFichierUtilisateur(), nullptr);
    EXPECT_FALSE(b.Stockee->GetTransactionCourante());
    EXPECT_TRUE(Net(t)->EstTerminee());
    EXPECT_EQ(b.Base.Parametres->Periode, 2);
    EXPECT_EQ(Lire(FChemin), image);
}

// --- Failures of the final write

TEST_F(Transactions, ALostFileIsJournaledReopenedAndWrittenOnRetry) {
    TJournauxInstalles j;
    TBaseStockeeEssai b;
    b.Remplir();
    b.CreerSur(FChemin);
    const QByteArray image = Lire(FChemin);
    // The open file is gone (its handle closed under the base).
    b.Stockee->Fichier()->SetFichierReseau(nullptr);

    IPtr<ITransactionBase> t = b.Stockee->CreerTransaction(false);
    b.Base.Parametres->SetPeriode(6);
    EXPECT_NO_THROW(t->Valider());
    EXPECT_EQ(j.Journaux->Evenements,
              QStringList({QStringLiteral("Base|Anomalie|Erreur écriture article mode client/serveur|"
                                          "TNetFichier.EcrireCommandes : Erreur sur écriture commandes %1|1")
                               .arg(b.Stockee->Fichier()->GetChemin())}));
    EXPECT_EQ(TagsAjoutes(image), QStringList({"MP"}));
    EXPECT_FALSE(b.Modifiee());
}

TEST_F(Transactions, AWriteThatFailsTwiceKeepsTheChangeInMemoryAndSaysSo) {
    {
        TBaseStockeeEssai b;
        b.Remplir();
        b.CreerSur(FChemin);
    }
    const QByteArray image = Lire(FChemin);
    TJournauxInstalles j;
    TBaseStockeeEssai b;
    // Read-only: every append is refused, and the handle stays valid, so the retry fails too.
    b.Stockee->Ouvrir(FChemin, GOF_LectureSeule);
    ASSERT_TRUE(b.Stockee->AEtat(ENB_BaseChargee));
    ASSERT_FALSE(b.Modifiee());

    IPtr<ITransactionBase> t = b.Stockee->CreerTransaction(false);
    b.Base.Parametres->SetPeriode(6);
    b.Base.Parametres->SetTitre(QStringLiteral("Semestre"));
    try {
        t->Valider();
        FAIL() << "no error";
    } catch (const EExceptionArretServeurNecessaire& e) {
        EXPECT_EQ(Messages(e), QStringList({TNetBaseTrans::TexteModificationsConservees(),
                                            QStringLiteral("TentativeReconnexion en échec")}));
        EXPECT_EQ(e.Message(), TNetBaseTrans::TexteModificationsConservees());
    }
    // The store committed: the change is there, the transaction ended, and the base asks to be saved.
    EXPECT_FALSE(b.Stockee->GetTransactionCourante());
    EXPECT_EQ(b.Base.Parametres->Periode, 6);
    EXPECT_TRUE(b.Modifiee());
    const QString echec = QStringLiteral("Base|Anomalie|Erreur écriture article mode client/serveur|"
                                         "Erreur écriture article mode client/serveur|1");
    ASSERT_EQ(j.Journaux->Evenements.size(), 3);
    EXPECT_EQ(j.Journaux->Evenements[0], echec);
    EXPECT_EQ(j.Journaux->Evenements[1], echec);
    EXPECT_TRUE(
        j.Journaux->Evenements[2].startsWith(QStringLiteral("Base|Anomalie|Modifications conservées en mémoire|") +
                                             TNetBaseTrans::TexteModificationsConservees()));
    EXPECT_EQ(Lire(FChemin), image);
}

TEST_F(Transactions, WithoutRetryTheFileErrorGoesOnAndSaysTheChangeIsKept) {
    TJournauxInstalles j;
    TBaseStockeeEssai b;
    b.CreerSur(FChemin);
    b.Stockee->Fichier()->SetFichierReseau(nullptr);
    TypeCommandeSerialisee commande;
    commande.Flux = QByteArray("x");
    commande.Actions = ActionsCommandeToutes;
    try {
        b.Stockee->EcrireCommandes(TDynArray<TypeCommandeSerialisee>{commande}, false, false);
        FAIL() << "no error";
    } catch (const EExceptionArretServeurNecessaire&) {
        FAIL() << "no retry was allowed";
    } catch (const EExceptionEcritureFichier& e) {
        EXPECT_EQ(e.Message(), TNetBaseTrans::TexteModificationsConservees());
    }
    EXPECT_TRUE(b.Modifiee());
    EXPECT_EQ(j.Journaux->Evenements.size(), 2);
}

TEST_F(Transactions, CommandsAreWrittenOnlyWhenForcedOrWithDirectWriting) {
    TBaseStockeeEssai b;
    b.Remplir();
    b.CreerSur(FChemin);
    const QByteArray image = Lire(FChemin);
    b.Stockee->SetEcritureDirecteEtDiffusionActives(false);
    TypeCommandeSerialisee pourClients;
    pourClients.Flux = QByteArray("ignoré");
    pourClients.Actions = ActionCommande(ACS_DiffusionClient);

    // Settings: not recorded, but the base must now be saved.
    b.Base.Parametres->SetPeriode(3);
    EXPECT_EQ(Lire(FChemin), image);
    EXPECT_TRUE(b.Modifiee());
    // Forced: recorded and written; a command meant only for clients never reaches the file.
    b.Base.Parametres->SetPeriode(4, true);
    b.Stockee->EcrireCommandes(TDynArray<TypeCommandeSerialisee>{pourClients}, true, true);
    EXPECT_EQ(TagsAjoutes(image), QStringList({"MP"}));
}

// --- The command journal, end to end

TEST_F(Transactions, TheJournalReplaysToTheSameStateAfterReopening) {
    QStringList etat;
    QByteArray image;
    {
        TBaseStockeeEssai b;
        b.Remplir();
        b.CreerSur(FChemin);
        image = Lire(FChemin);

        IPtr<ITransactionBase> t = b.Stockee->CreerTransaction(false);
        b.Base.ModifierNote(2, 10.25);
        const uint32_t nouvelle = b.Base.AjouterNote(7, 17.5);
        b.Base.Parametres->SetTitre(QStringLiteral("Deuxième trimestre"));
        IPtr<ITransactionBase> s = t->DebuterSousTransaction();
        b.Base.Notes->Supprimer(1);
        b.Base.ModifierNote(nouvelle, 18);
        s->Valider();
        t->Valider();

        // Cancelled and simulated work leaves no trace.
        IPtr<ITransactionBase> annulee = b.Stockee->CreerTransaction(false);
        b.Base.ModifierNote(3, 0);
        b.Base.Parametres->SetPeriode(9);
        annulee->Annuler();
        IPtr<ITransactionBase> simulee = b.Stockee->CreerTransaction(true);
        b.Base.ModifierNote(3, 1);
        simulee->Annuler();

        // Outside any transaction: at once.
        b.Base.Parametres->SetPeriode(3);
        etat = b.Base.Etat();
        EXPECT_EQ(etat, QStringList({"2:10.25", "3:15", "7:18"}));
        EXPECT_EQ(TagsAjoutes(image), QStringList({"MA", "MA", "MP", "MA", "MA", "MP"}));
        b.Stockee->Fermer();
    }
    TBaseStockeeEssai relue;
    relue.Stockee->Ouvrir(FChemin);
    EXPECT_EQ(relue.Base.Etat(), etat);
    EXPECT_EQ(relue.Base.Parametres->Periode, 3);
    EXPECT_EQ(relue.Base.Parametres->Titre, QStringLiteral("Deuxième trimestre"));
    // Replaying journals nothing again.
    EXPECT_EQ(TagsAjoutes(image), QStringList({"MA", "MA", "MP", "MA", "MA", "MP"}));

    // Saved again, the journal is folded into the image and the state is the same.
    relue.Stockee->Enregistrer();
    relue.Stockee->Fermer();
    TBaseStockeeEssai encore;
    encore.Stockee->Ouvrir(FChemin);
    EXPECT_EQ(encore.Base.Etat(), etat);
    EXPECT_EQ(encore.Base.Parametres->Periode, 3);
}
