// The file set of a stored base: companion files, per-user file names,
// copying, zipping and deleting them, the locking protocol of its openings
// (also between two processes), the read-stream providers, the declaration of
// stored tables, the state set, the control flags and the service proxies.

#include "BaseEssaiNetBase.h"

#include "core/crypto/CompresseurZip.h"
#include "core/invocation/ProxyServiceInvocable.h"
#include "core/meta/Flux.h"
#include "store/net/FournisseurFluxLecture.h"
#include "store/net/GestionnaireResultatVerrouillage.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace vsm;
using namespace vsm::test_netbase;

namespace {

class NetBaseFichiers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        D = FTemp.path();
        Instanciateur = Creer<TInstanciateurEssai>(&Reglages);
    }
    QString Chemin(const QString& ANom) const { return D + u'/' + ANom; }
    void Toucher(const QString& ANom, const QByteArray& AContenu = "x") {
        QDir().mkpath(QFileInfo(Chemin(ANom)).absolutePath());
        Poser(Chemin(ANom), AContenu);
    }
    QStringList Noms(const QStringList& AChemins) const {
        QStringList n;
        for (const QString& c : AChemins)
            n << QDir(D).relativeFilePath(c);
        n.sort();
        return n;
    }

    QTemporaryDir FTemp;
    QString D;
    TReglagesEssai Reglages;
    IPtr<TInstanciateurEssai> Instanciateur;
};

// What a lock handler was told, in order.
class TGestionnaireEspion : public TCustomGestionnaireResultatVerrouillageFichier {
public:
    void EchecOuverture(TNetBase*, TypeModeOuvertureFichier AMode, const QString&,
                        TypeModeOuvertureFichier AModeSuivant) override {
        Appels << QStringLiteral("echec %1 puis %2").arg(AMode).arg(AModeSuivant);
    }
    void SuccesOuverture(TNetBase*, TypeModeOuvertureFichier AMode) override {
        Appels << QStringLiteral("succes %1").arg(AMode);
    }
    QStringList Appels;
};

// Runs AEnfant in a child process that holds what it opens until the parent
// is done; AEnfant answers 1 when it got what it wanted.
class TAutreProcessus {
public:
    template <class F>
    explicit TAutreProcessus(F AEnfant) {
        if (::pipe(FVersParent) != 0 || ::pipe(FVersEnfant) != 0)
            return;
        FPid = ::fork();
        if (FPid == 0) {
            const char ok = AEnfant() ? 1 : 0;
            (void)!::write(FVersParent[1], &ok, 1);
            char fin = 0;
            (void)!::read(FVersEnfant[0], &fin, 1);
            ::_exit(0);
        }
        char ok = 0;
        Pret = FPid > 0 && ::read(FVersParent[0], &ok, 1) == 1 && ok == 1;
    }
    ~TAutreProcessus() {
        if (FPid > 0) {
            const char fin = 1;
            (void)!::write(FVersEnfant[1], &fin, 1);
            int statut = 0;
            ::waitpid(FPid, &statut, 0);
        }
        for (int fd : {FVersParent[0], FVersParent[1], FVersEnfant[0], FVersEnfant[1]})
            if (fd >= 0)
                ::close(fd);
    }
    bool Pret = false;

private:
    pid_t FPid = -1;
    int FVersParent[2] = {-1, -1};
    int FVersEnfant[2] = {-1, -1};
};

// --- Companion files

TEST_F(NetBaseFichiers, ListingTakesTheBaseNamedFilesByExtensionNeverTheBaseFile) {
    for (const char* f : {"notes.npr", "notes.sem", "notes.BAK", "notes.zip", "notes.cfg", "autre.sem", "notes.npr.old",
                          "UTILISATEURS_x", "notes/UTILISATEURS/01_00000001_03.util"})
        Toucher(QString::fromLatin1(f));
    QDir().mkpath(Chemin("notes.tmp")); // a folder named like a companion is never taken
    TCoupleEssai c(Instanciateur);
    const QString base = Chemin("notes.npr");

    struct Cas {
        QStringList Extensions;
        bool Exclure;
        bool Utilisateurs;
        QStringList Attendus;
    };
    const Cas cas[] = {
        {{".sem", ".bak"}, false, false, {"notes.BAK", "notes.sem"}},
        {{".SEM", ".npr", ".tmp"}, false, false, {"notes.sem"}},
        {{".zip"}, true, false, {"notes.BAK", "notes.cfg", "notes.sem"}},
        {{}, true, false, {"notes.BAK", "notes.cfg", "notes.sem", "notes.zip"}},
        {{}, false, false, {}},
        {{}, false, true, {"notes/UTILISATEURS/01_00000001_03.util"}},
        {{".cfg"}, false, true, {"notes.cfg", "notes/UTILISATEURS/01_00000001_03.util"}},
    };
    for (const Cas& k : cas) {
        TypeOptionsListeFichiersBase o;
        o.Extensions = k.Extensions;
        o.Exclure = k.Exclure;
        o.AvecFichiersUtilisateurs = k.Utilisateurs;
        QStringList attendus = k.Attendus;
        attendus.sort();
        EXPECT_EQ(Noms(c.Stockee->ListerFichiersBase(base, o)), attendus)
            << k.Extensions.join(u',').toStdString() << " exclure=" << k.Exclure;
    }
    EXPECT_EQ(TNetBase::ExtensionsCompagnons(),
              (QStringList{".sem", ".bak", ".tmp", ".zip", ".sav", ".ivb", ".arch", ".cfg", ".sauv"}));
}

TEST_F(NetBaseFichiers, PerUserFileNamesAndTheRenamingOfTheOlderName) {
    TCoupleEssai c(Instanciateur);
    c.Stockee->SetNomFichier(Chemin("notes.npr"));
    struct Cas {
        uint8_t Genre;
        uint32_t Utilisateur;
        uint8_t Produit;
        bool Impression;
        const char* Attendu;
    };
    const Cas cas[] = {
        {1, 0x1A, 3, false, "notes/UTILISATEURS/01_0000001A_03.util"},
        {0xAB, 0xFFFFFFFF, 0, false, "notes/UTILISATEURS/AB_FFFFFFFF_00.util"},
        {2, 7, 3, true, "notes/UTILISATEURS/02_00000007_03.imp"},
    };
    for (const Cas& k : cas) {
        QString chemin;
        if (k.Impression)
            c.Stockee->NomFichierParametresImpression(k.Genre, k.Utilisateur, chemin, k.Produit);
        else
            c.Stockee->NomFichierParametresUtilisateur(k.Genre, k.Utilisateur, chemin, k.Produit);
        EXPECT_EQ(QDir(D).relativeFilePath(chemin), QString::fromLatin1(k.Attendu));
    }

    Toucher("notes/UTILISATEURS/01_00000005.util", "anciens réglages");
    QString chemin;
    c.Stockee->NomFichierParametresUtilisateur(1, 5, chemin, 3);
    EXPECT_EQ(Lire(chemin), QByteArray("anciens réglages")) << "renamed the first time its name is asked";
    EXPECT_FALSE(QFile::exists(Chemin("notes/UTILISATEURS/01_00000005.util")));
}

TEST_F(NetBaseFichiers, BaseNamesNeverTakeCompanionsOutOfTheBaseFolder) {
    // Names a user or a file may give: the base's own folder stays inside the base file's folder.
    const char* noms[] = {"...npr", "..npr", " .. .npr", ".npr", "a\\..\\..\\b.npr", "notes.npr", "x..npr"};
    for (const char* nom : noms) {
        const QString base = Chemin(QString::fromLatin1(nom));
        const QString propre = QDir::cleanPath(TNetBase::DossierPropre(base));
        EXPECT_TRUE(propre.startsWith(QDir::cleanPath(D) + u'/')) << nom << " -> " << propre.toStdString();
        EXPECT_EQ(QFileInfo(propre).absolutePath(), QDir::cleanPath(D)) << nom;

        TCoupleEssai c(Instanciateur);
        c.Stockee->SetNomFichier(base);
        QString utilisateur;
        c.Stockee->NomFichierParametresUtilisateur(1, 1, utilisateur, 3);
        EXPECT_TRUE(QDir::cleanPath(utilisateur).startsWith(propre + QStringLiteral("/UTILISATEURS/"))) << nom;
    }
}

TEST_F(NetBaseFichiers, CopyingCarriesListedFilesToTheNewNameAndRefusesStrangers) {
    Toucher("a/notes.npr", "base");
    Toucher("a/notes.sem", "sem");
    Toucher("a/notes.cfg", "cfg");
    Toucher("a/notes/UTILISATEURS/01_00000001_03.util", "util");
    Toucher("ailleurs.cfg", "etranger");
    TCoupleEssai c(Instanciateur);
    const QString source = Chemin("a/notes.npr");
    const QString destination = Chemin("b/copie.npr");
    TypeOptionsListeFichiersBase o;
    o.Extensions = {".cfg"};
    o.AvecFichiersUtilisateurs = true;
    const QStringList fichiers = c.Stockee->ListerFichiersBase(source, o);

    IPtr<IErreur> e;
    c.Stockee->CopierFichiersBase(source, destination, e, fichiers);
    EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
    EXPECT_EQ(Lire(Chemin("b/copie.cfg")), QByteArray("cfg"));
    EXPECT_EQ(Lire(Chemin("b/copie/UTILISATEURS/01_00000001_03.util")), QByteArray("util"));
    EXPECT_FALSE(QFile::exists(Chemin("b/copie.sem")));

    // Copying over an existing target replaces it.
    Toucher("a/notes.cfg", "cfg 2");
    c.Stockee->CopierFichiersBase(source, destination, e, fichiers);
    EXPECT_EQ(Lire(Chemin("b/copie.cfg")), QByteArray("cfg 2"));

    // A file that is not the source base's is never carried anywhere.
    c.Stockee->CopierFichiersBase(source, destination, e, {Chemin("ailleurs.cfg")});
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->Message().startsWith(QStringLiteral("Erreur de copie du fichier "))) << e->Message().toStdString();
}

TEST_F(NetBaseFichiers, DeletingRemovesTheBaseFileThenItsCompanions) {
    TCoupleEssai c(Instanciateur);
    c.Creer(Chemin("notes.npr"));
    c.Stockee->FermerBase();
    for (const char* f : {"notes.cfg", "notes.zip", "notes.txt", "autre.cfg"})
        Toucher(QString::fromLatin1(f));
    c.Stockee->SetNomFichier(Chemin("notes.npr"));
    EXPECT_TRUE(c.Stockee->SupprimerFichiersBase());
    QStringList restants = QDir(D).entryList(QDir::Files);
    restants.sort();
    EXPECT_EQ(restants, QStringList{"autre.cfg"});
}

class TZipperEspion : public TCompresseurZip {
public:
    void SetNomFichierZip(const QString&, bool) override {}
    bool AjouterFichier(const QString& ANomFichier, bool, const QString&) override {
        if (Panne)
            throw Exception(QStringLiteral("disque plein"));
        Ajoutes << QFileInfo(ANomFichier).fileName();
        return !ANomFichier.endsWith(QLatin1String(".bad"));
    }
    QStringList Ajoutes;
    bool Panne = false;
};

TEST_F(NetBaseFichiers, ZippingAddsEveryFileAndAnswersTheConjunction) {
    TCoupleEssai c(Instanciateur);
    c.Creer(Chemin("notes.npr"));
    TZipperEspion zip;
    EXPECT_TRUE(c.Stockee->ZipperFichiersBase(&zip, {Chemin("notes.cfg")}, nullptr));
    EXPECT_FALSE(c.Stockee->ZipperFichiersBase(&zip, {Chemin("x.bad"), Chemin("y.cfg")}, nullptr));
    EXPECT_EQ(zip.Ajoutes, (QStringList{"notes.cfg", "x.bad", "y.cfg"})) << "a failure does not stop the others";
    zip.Panne = true;
    try {
        c.Stockee->ZipperFichiersBase(&zip, {Chemin("notes.cfg")}, nullptr);
        FAIL();
    } catch (const EExceptionNet& e) {
        ASSERT_TRUE(e.Resultat());
        EXPECT_EQ(e.Resultat()->Message(), QStringLiteral("disque plein"));
    }
}

// --- Locking

TEST_F(NetBaseFichiers, EachModeIsReportedAndTheFirstWorkableOneKept) {
    TCoupleEssai premier(Instanciateur);
    premier.Creer(Chemin("notes.npr"));
    ASSERT_TRUE(premier.Stockee->VerrouTenu());

    TCoupleEssai second(Instanciateur);
    auto* espion = Creer<TGestionnaireEspion>();
    IPtr<IGestionResultatVerrouillageFichier> garde(espion);
    second.Stockee->SetNomFichier(Chemin("notes.npr"));
    second.Stockee->OuvrirFichiers({GOF_LectureEcritureExclusive, GOF_LectureEcriture, GOF_LectureSeule}, espion);
    EXPECT_EQ(espion->Appels, (QStringList{"echec 2 puis 1", "echec 1 puis 0", "succes 0"}));
    EXPECT_EQ(second.Stockee->ModeOuverture(), GOF_LectureSeule);
    EXPECT_TRUE(second.Stockee->VerrouTenu());

    // Every mode refused: no exception, no file open, the handler was told of the last with GOF_Aucun.
    espion->Appels.clear();
    second.Stockee->OuvrirFichiers({GOF_LectureSeuleExclusive}, espion);
    EXPECT_EQ(espion->Appels, QStringList{"echec 3 puis 4"});
    EXPECT_EQ(second.Stockee->Fichier()->GetFichierReseau(), nullptr);
    EXPECT_FALSE(second.Stockee->VerrouTenu());

    // Closing the first base frees the file set.
    premier.Stockee->FermerBase();
    espion->Appels.clear();
    second.Stockee->OuvrirFichiers({GOF_LectureEcritureExclusive}, espion);
    EXPECT_EQ(espion->Appels, QStringList{"succes 2"});
}

TEST_F(NetBaseFichiers, AMissingFileIsOpenedAsNothingUnlessCreating) {
    TCoupleEssai c(Instanciateur);
    c.Stockee->SetNomFichier(Chemin("absente.npr"));
    c.Stockee->OuvrirFichiers({GOF_LectureEcriture});
    EXPECT_EQ(c.Stockee->Fichier()->GetFichierReseau(), nullptr);
    EXPECT_FALSE(QFile::exists(Chemin("absente.npr")));
    c.Stockee->AjouterEtat(ENB_CreationEnCours);
    c.Stockee->OuvrirFichiers({GOF_LectureEcriture});
    c.Stockee->RetirerEtat(ENB_CreationEnCours);
    EXPECT_NE(c.Stockee->Fichier()->GetFichierReseau(), nullptr);
    EXPECT_TRUE(QFile::exists(Chemin("absente.npr")));
}

// The case: a base held for writing by another process.
TEST_F(NetBaseFichiers, ASecondProcessIsRefusedTheBaseAndMayStillReadIt) {
    {
        TCoupleEssai c(Instanciateur);
        c.Creer(Chemin("notes.npr"));
    }
    const QString chemin = Chemin("notes.npr");
    TAutreProcessus autre([&] {
        // Kept until the child process ends: it holds the base meanwhile.
        auto* reglages = new TReglagesEssai;
        auto* c = new TCoupleEssai(Creer<TInstanciateurEssai>(reglages));
        try {
            c->Ouvrir(chemin, {GOF_LectureEcriture});
        } catch (const std::exception&) {
            return false;
        }
        return c->Stockee->EstChargee() && c->Stockee->VerrouTenu();
    });
    ASSERT_TRUE(autre.Pret);

    TCoupleEssai c(Instanciateur);
    c.Stockee->SetGestionnaireVerrouillage(Creer<TGestionnaireResultatVerrouillageFichierAuxiliaire>());
    try {
        c.Ouvrir(chemin, {GOF_LectureEcritureExclusive});
        FAIL() << "opened a base another process writes";
    } catch (const EExceptionVerrouillageFichier& e) {
        ASSERT_TRUE(e.Resultat());
        EXPECT_EQ(e.Resultat()->Message(), "la base " + chemin + " est en cours d'utilisation.");
    }
    EXPECT_FALSE(c.Stockee->EstChargee());

    // With a handler that lets the next mode be tried, the base is read; when
    // no mode is left, the reading finds no locked file and is abandoned.
    auto* espion = Creer<TGestionnaireEspion>();
    c.Stockee->SetGestionnaireVerrouillage(IPtr<IGestionResultatVerrouillageFichier>(espion));
    try {
        c.Ouvrir(chemin, {GOF_LectureEcriture});
        FAIL();
    } catch (const EExceptionAbandonLecture& e) {
        EXPECT_TRUE(Messages(e.Resultat().get()).contains("Fichier " + chemin + " non verrouillé"))
            << Messages(e.Resultat().get()).join(u'|').toStdString();
    }
    EXPECT_EQ(espion->Appels, QStringList{"echec 1 puis 4"});
    espion->Appels.clear();
    c.Ouvrir(chemin, {GOF_LectureEcriture, GOF_LectureSeule});
    EXPECT_EQ(espion->Appels, (QStringList{"echec 1 puis 0", "succes 0"}));
    EXPECT_TRUE(c.Stockee->EstChargee());
    EXPECT_EQ(c.Base->Matieres->NombreArticles(), 3u);
}

TEST_F(NetBaseFichiers, TheConvenienceOpeningTakesTheLockToo) {
    {
        TCoupleEssai c(Instanciateur);
        c.Creer(Chemin("notes.npr"));
    }
    TCoupleEssai premier(Instanciateur);
    premier.Ouvrir(Chemin("notes.npr"));
    TBaseEssai autre;
    TNetBase* b = Creer<TNetBase>(&autre,
                                  IPtr<IListeNetFormatterClass>(Creer<TListeNetFormatterClass>(
                                      &ClasseEssaiNB, std::vector<const TClasseNetFormatter*>{&ClasseEssaiNB})),
                                  QStringLiteral(".npr"));
    try {
        b->Ouvrir(Chemin("notes.npr"), GOF_LectureEcriture);
        FAIL();
    } catch (const EExceptionNet& e) {
        ASSERT_TRUE(e.Resultat());
        EXPECT_EQ(e.Resultat()->Message(), "Impossible d'ouvrir le fichier " + Chemin("notes.npr"));
    }
    EXPECT_FALSE(b->VerrouTenu());
    b->OuvrirFichiers({GOF_LectureSeule});
    EXPECT_TRUE(b->VerrouTenu()) << "reading stays open to others";
    b->Detruire();
}

// --- Read-stream providers

TEST_F(NetBaseFichiers, TheLockedFileProviderNeedsAnOpenFile) {
    TCoupleEssai c(Instanciateur);
    c.Stockee->SetNomFichier(Chemin("notes.npr"));
    IPtr<IFournisseurFluxLecture> f(Creer<TFournisseurFluxLectureFichiersVerrouilles>());
    try {
        f->Preparer(c.Stockee);
        FAIL();
    } catch (const EExceptionLectureFichier& e) {
        ASSERT_TRUE(e.Resultat());
        EXPECT_EQ(e.Resultat()->Message(), "Fichier " + Chemin("notes.npr") + " non verrouillé");
    }
}

TEST_F(NetBaseFichiers, TheEmbeddedStreamProviderChecksItsCount) {
    TCoupleEssai c(Instanciateur);
    c.Stockee->SetNomFichier(Chemin("notes.npr"));
    TFluxMemoire flux;
    const int32_t enorme = 0x7FFFFFF0;
    flux.Write(&enorme, 4);
    flux.Write("abc", 3);
    flux.SetPosition(0);
    IPtr<IInterface> garde(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
    IPtr<IFormatter> formatter = Supports<IFormatter>(garde);
    IPtr<IFournisseurFluxLecture> f(Creer<TFournisseurFluxLectureFluxAgglomere>(formatter.get()));
    EXPECT_THROW(f->Preparer(c.Stockee), EExceptionLectureFichier);
}

// --- Declarations, state, flags, proxies

TEST_F(NetBaseFichiers, AStoredTableOfALaterLayoutIsNotCreated) {
    Reglages.VersionNotes = {7, 3};
    TCoupleEssai c(Instanciateur);
    IPtr<IErreur> e;
    c.Stockee->InitialiserNouvelleBase(nullptr, true, e);
    EXPECT_NE(c.Stockee->GetNetTableParNom(QStringLiteral("Matieres")), nullptr);
    EXPECT_EQ(c.Stockee->GetNetTableParNom(QStringLiteral("Notes")), nullptr);
    ASSERT_TRUE(c.Base->Notes->GetPersistance());
    EXPECT_EQ(c.Base->Notes->GetPersistance()->NomTable(), c.Base->Notes->ToString() + QStringLiteral("_tmp"));
    // Its articles still get identifiers.
    TNote n;
    c.Base->Notes->Creer(n);
    c.Base->Notes->Creer(n);
    EXPECT_EQ(c.Base->Notes->DernierIdent(), 2u);
}

// A stored table that records the state hooks, with whether the element was
// in the set when it was called.
class TNetXiEspionEtat : public TNetXiIdentique {
public:
    using TNetXiIdentique::TNetXiIdentique;
    struct Appel {
        bool Ajout;
        uint8_t Element;
        bool Present;
        bool operator==(const Appel&) const = default;
    };
    void AvantAjoutEtat(uint8_t AElement) override { Noter(true, AElement); }
    void ApresRetraitEtat(uint8_t AElement) override { Noter(false, AElement); }
    std::vector<Appel> Appels;

private:
    void Noter(bool AAjout, uint8_t AElement) {
        Appels.push_back({AAjout, AElement, NetBase()->AEtat(TypeElementEtatNetBase(AElement))});
    }
};

TEST_F(NetBaseFichiers, StoredTablesHearOfAnElementBeforeItJoinsAndAfterItLeaves) {
    TCoupleEssai c(Instanciateur);
    IPtr<IErreur> e;
    c.Stockee->InitialiserNouvelleBase(nullptr, true, e);
    auto* espion = Creer<TNetXiEspionEtat>(c.Stockee, std::vector<uint8_t>{1, 0}, QStringLiteral("Espion"),
                                           c.Base->Matieres, c.Base.get());
    c.Stockee->AjouterDonnee(espion);
    for (int i = 0; i < 2; ++i) // the second time changes nothing, so tells nothing
        c.Stockee->AjouterEtat(ENB_ImportEnCours);
    for (int i = 0; i < 2; ++i)
        c.Stockee->RetirerEtat(ENB_ImportEnCours);
    using A = TNetXiEspionEtat::Appel;
    EXPECT_EQ(espion->Appels, (std::vector<A>{{true, ENB_ImportEnCours, false}, {false, ENB_ImportEnCours, false}}));
}

TEST_F(NetBaseFichiers, StateFlagsAndWriteGuard) {
    TCoupleEssai c(Instanciateur);
    TNetBase* b = c.Stockee;
    EXPECT_EQ(b->GetEtat(), 0u);
    b->AjouterEtat(ENB_LectureFlux);
    EXPECT_TRUE(b->EstLectureFluxComplet());
    b->AjouterEtat(ENB_SourceImport);
    EXPECT_FALSE(b->EstLectureFluxComplet());
    EXPECT_EQ(b->GetEtat(), EtatNetBase(ENB_LectureFlux) | EtatNetBase(ENB_SourceImport));

    IPtr<IErreur> e;
    b->InitialiserNouvelleBase(nullptr, true, e);
    b->AjouterEtat(ENB_EnvoiPartiel);
    for (int i = 0; i < b->NombreNetTables(); ++i)
        EXPECT_TRUE(b->GetNetTableParNum(i)->GetEnvoiPartiel());
    b->RetirerEtat(ENB_EnvoiPartiel);
    for (int i = 0; i < b->NombreNetTables(); ++i)
        EXPECT_FALSE(b->GetNetTableParNum(i)->GetEnvoiPartiel());

    IPtr<IBaseDeDonnees> bd = Supports<IBaseDeDonnees>(b->Interface());
    ASSERT_TRUE(bd);
    EXPECT_FALSE(bd->EstNumerotee());
    EXPECT_EQ(bd->Reserve(), 0);
    EXPECT_TRUE(bd->DebuterEcriture());
    EXPECT_FALSE(bd->DebuterEcriture()) << "a write already begun";
    bd->Flush();
    EXPECT_TRUE(bd->DebuterEcriture());

    TCoupleEssai secondaire(Instanciateur, 2);
    EXPECT_TRUE(secondaire.Stockee->EstNumerotee());
}

class TControleurCompte : public TObjetInterfacable, public IControleurPostEcriture {
    VSM_INTERFACES(TObjetInterfacable, IControleurPostEcriture)
public:
    void Controler(TNetBase*) override { ++Appels; }
    int Appels = 0;
};

TEST_F(NetBaseFichiers, TurningDirectWritingOnRunsThePostWriteController) {
    TCoupleEssai c(Instanciateur);
    auto* controleur = Creer<TControleurCompte>();
    c.Stockee->SetControleurPostEcriture(IPtr<IControleurPostEcriture>(controleur));
    IPtr<IControleBase> controle = Supports<IControleBase>(c.Stockee->Interface());
    EXPECT_FALSE(controle->GetControle1());
    EXPECT_FALSE(controle->GetControle2());
    controle->SetControle1(true);
    EXPECT_TRUE(c.Stockee->Controle1());
    EXPECT_EQ(controleur->Appels, 0);
    controle->SetControle2(true);
    EXPECT_TRUE(c.Stockee->EcritureDirecteEtDiffusionActives());
    controle->SetControle2(true);
    EXPECT_EQ(controleur->Appels, 1) << "only when it is turned on";

    // And after every write to the base's own file while it is on.
    c.Creer(Chemin("notes.npr"));
    const int apresCreation = controleur->Appels;
    EXPECT_GT(apresCreation, 1);
    IPtr<IErreur> e;
    c.Stockee->Enregistrer({}, e, nullptr, 0, nullptr);
    EXPECT_EQ(controleur->Appels, apresCreation + 1);
    c.Stockee->SetControle2(false);
    c.Stockee->Enregistrer({}, e, nullptr, 0, nullptr);
    EXPECT_EQ(controleur->Appels, apresCreation + 1);
}

TEST_F(NetBaseFichiers, TheStoreUsesTheLocalProxiesDuringASimulationElseTheCurrentOnes) {
    TCoupleEssai c(Instanciateur);
    TNetBase* b = c.Stockee;
    auto liste = [&]() -> TListeProxiesServicesInvocables* {
        IPtr<IAccesListeProxies> a = Supports<IAccesListeProxies>(c.Base->ListeProxies());
        return a ? a->ListeProxies() : nullptr;
    };
    TListeProxiesServicesInvocables* locale = b->ListeProxiesLocale();
    ASSERT_NE(locale, nullptr);
    EXPECT_EQ(b->ListeProxiesCourante(), locale);
    EXPECT_EQ(liste(), locale);

    b->SetListeProxiesDistante(std::make_unique<TListeProxiesServicesInvocables>());
    TListeProxiesServicesInvocables* distante = b->ListeProxiesDistante();
    EXPECT_EQ(b->ListeProxiesCourante(), distante);
    EXPECT_EQ(liste(), distante);
    b->IncNombreSimulations(1);
    EXPECT_EQ(liste(), locale);
    EXPECT_EQ(b->ListeProxiesCourante(), distante);
    b->IncNombreSimulations(-1);
    EXPECT_EQ(liste(), distante);

    b->SetListeProxiesLocale(std::make_unique<TListeProxiesServicesInvocables>());
    EXPECT_NE(b->ListeProxiesLocale(), locale);
    b->SetListeProxiesDistante(nullptr);
    EXPECT_EQ(liste(), b->ListeProxiesLocale());

    // A base without persistence never touches its store's proxies.
    TNetBase* clone = b->Cloner();
    EXPECT_EQ(liste(), b->ListeProxiesLocale());
    clone->Detruire();
    EXPECT_EQ(liste(), b->ListeProxiesLocale());
}

} // namespace

namespace {

TEST(NetBaseClone, ACloneOfABaseWithoutInstanciatorLeavesTheStoreToItsBase) {
    TBaseEssai store;
    TNetBase* b = Creer<TNetBase>(&store,
                                  IPtr<IListeNetFormatterClass>(Creer<TListeNetFormatterClass>(
                                      &ClasseEssaiNB, std::vector<const TClasseNetFormatter*>{&ClasseEssaiNB})),
                                  QStringLiteral(".npr"));
    b->SetIdentifiant(QStringLiteral("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));
    auto liste = [&]() -> TListeProxiesServicesInvocables* {
        IPtr<IAccesListeProxies> a = Supports<IAccesListeProxies>(store.ListeProxies());
        return a ? a->ListeProxies() : nullptr;
    };
    EXPECT_EQ(liste(), b->ListeProxiesLocale());
    TNetBase* clone = b->Cloner();
    EXPECT_TRUE(clone->AEtat(ENB_SansPersistance));
    EXPECT_EQ(clone->GetIdentifiant(), b->GetIdentifiant());
    EXPECT_EQ(clone->BaseSource(), b);
    EXPECT_EQ(liste(), b->ListeProxiesLocale());
    clone->Detruire();
    EXPECT_EQ(liste(), b->ListeProxiesLocale());
    b->Detruire();
    EXPECT_EQ(store.ListeProxies(), nullptr) << "the base takes its proxies back from the store it leaves";
}

} // namespace
