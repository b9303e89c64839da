// Moving a stored base between memory and files: creating, opening (format
// and version checks, the conversion of older bases), reading from a stream,
// saving, saving as, saving a copy, the per-user settings file and closing.

#include "BaseEssaiNetBase.h"

#include "core/meta/Flux.h"
#include "store/net/I_Progression.h"
#include "store/net/SessionDeTravail.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::test_netbase;

namespace {

class NetBaseChargement : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        D = FTemp.path();
        Base = Chemin("notes.npr");
        Instanciateur = Creer<TInstanciateurEssai>(&Reglages);
    }
    QString Chemin(const QString& ANom) const { return D + u'/' + ANom; }
    void CreerBase() {
        TCoupleEssai c(Instanciateur);
        c.Creer(Base);
    }

    QTemporaryDir FTemp;
    QString D;
    QString Base;
    TReglagesEssai Reglages;
    IPtr<TInstanciateurEssai> Instanciateur;
};

// Every message that an exception carries.
QStringList MessagesException(const EResultat& AException) { return Messages(AException.Resultat().get()); }

TEST_F(NetBaseChargement, CreatedReopenedAndSavedAgainGivesTheSameBytes) {
    QByteArray premier;
    {
        TCoupleEssai c(Instanciateur);
        c.Stockee->Ecouter();
        c.Creer(Base);
        EXPECT_TRUE(c.Stockee->EstChargee());
        EXPECT_EQ(c.Stockee->NomFichier(), Base);
        EXPECT_FALSE(c.Stockee->GetIdentifiant().isEmpty());
        EXPECT_EQ(c.Base->Matieres->NombreArticles(), 3u);
        premier = Lire(Base);
        ASSERT_FALSE(premier.isEmpty());
    }
    TCoupleEssai relue(Instanciateur);
    relue.Stockee->Ecouter();
    relue.Ouvrir(Base);
    EXPECT_TRUE(relue.Stockee->EstChargee());
    ASSERT_EQ(relue.Base->Matieres->NombreArticles(), 3u);
    ASSERT_EQ(relue.Base->Notes->NombreArticles(), 2u);
    EXPECT_EQ(relue.Base->Matieres->Contenu(relue.Base->Matieres->NumeroDIdent(2))->Libelle,
              QStringLiteral("Matière 2"));
    EXPECT_EQ(relue.Stockee->GetVersionFichier(), TypeVersion({7, 2, 0, 1}, QString()));
    EXPECT_EQ(relue.Stockee->GenreProduit(), 3);
    const std::vector<TypeEvenementNetBase> attendus = {evt_NomBaseChange, evt_AvantLectureDonnees,
                                                        evt_FinLectureDonnees, evt_ChargementBaseChange,
                                                        evt_FinLectureBase};
    EXPECT_EQ(relue.Stockee->Evenements, attendus);

    IPtr<IErreur> e;
    relue.Stockee->Enregistrer({}, e, nullptr, 0, nullptr);
    EXPECT_FALSE(e);
    EXPECT_EQ(Lire(Base), premier);
}

TEST_F(NetBaseChargement, FilesThatCannotBeOpenedGiveTheirMessage) {
    CreerBase();
    Poser(Chemin("invalide.npr"), QByteArray("ZZ") + QByteArray(400, '\0'));
    struct Cas {
        QString Chemin;
        QString Message;
    };
    const Cas cas[] = {
        {Chemin("absente.npr"), QStringLiteral("Le fichier n'existe pas !")},
        {Chemin("invalide.npr"), QStringLiteral("Fichier invalide")},
    };
    for (const Cas& k : cas) {
        TCoupleEssai c(Instanciateur);
        try {
            c.Ouvrir(k.Chemin);
            FAIL() << k.Chemin.toStdString();
        } catch (const EExceptionNet& e) {
            ASSERT_TRUE(e.Resultat());
            EXPECT_EQ(e.Resultat()->Message(), k.Message);
        }
        EXPECT_FALSE(c.Stockee->EstChargee());
    }
    TCoupleEssai c(Instanciateur);
    const QStringList textes = {QStringLiteral("Le fichier n'existe pas !"),
                                QStringLiteral("Le fichier est utilisé par un autre processus"),
                                QStringLiteral("Fichier invalide"), QStringLiteral("Fichier invalide")};
    const int32_t codes[] = {-3, -2, -1, 2};
    for (int i = 0; i < 4; ++i) {
        try {
            c.Stockee->ControlerFormat(codes[i], VersionProgramme());
            FAIL() << codes[i];
        } catch (const EExceptionNet& e) {
            EXPECT_EQ(e.Resultat()->Message(), textes[i]) << codes[i];
        }
    }
    EXPECT_NO_THROW(c.Stockee->ControlerFormat(0, TypeVersion({9}, QString())));
    EXPECT_NO_THROW(c.Stockee->ControlerFormat(1, VersionProgramme()));
}

TEST_F(NetBaseChargement, ABaseOfALaterVersionIsRefusedBeforeAnyTableIsRead) {
    CreerBase();
    Reglages.VersionCourante = TypeVersion({7, 1, 9, 9}, QStringLiteral("Vesmarin"));
    TCoupleEssai c(Instanciateur);
    const int declarations = Reglages.NombreDeclarations;
    try {
        c.Ouvrir(Base);
        FAIL();
    } catch (const EExceptionNet& e) {
        ASSERT_TRUE(e.Resultat());
        EXPECT_EQ(e.Resultat()->Message(), QStringLiteral("Lecture de base ultérieure impossible"));
    }
    EXPECT_EQ(Reglages.NombreDeclarations, declarations) << "no table was even declared";
    EXPECT_EQ(c.Base->Matieres->NombreArticles(), 0u);
    EXPECT_FALSE(c.Stockee->VerrouTenu());
}

TEST_F(NetBaseChargement, ADamagedFileEndsInAnAbandonedReadingAndAClosedBase) {
    CreerBase();
    QByteArray f = Lire(Base);
    const qsizetype pos = f.indexOf("ArTi");
    ASSERT_GT(pos, 0);
    f[pos] = 'X';
    Poser(Base, f);
    TCoupleEssai c(Instanciateur);
    try {
        c.Ouvrir(Base);
        FAIL();
    } catch (const EExceptionAbandonLecture& e) {
        EXPECT_EQ(e.Cause(), ErreurInconnue);
        EXPECT_TRUE(MessagesException(e).contains(QStringLiteral("Erreur lecture base")))
            << MessagesException(e).join(u'|').toStdString();
        EXPECT_TRUE(MessagesException(e).contains(QStringLiteral("Matieres - Canary article non vérifié (décalage ?)")))
            << MessagesException(e).join(u'|').toStdString();
    }
    EXPECT_FALSE(c.Stockee->EstChargee());
    EXPECT_FALSE(c.Stockee->VerrouTenu());
    EXPECT_TRUE(c.Stockee->NomFichier().isEmpty());
    EXPECT_EQ(c.Base->Matieres->NombreArticles(), 0u);
    // Every truncation is a clear error, never a crash.
    const QByteArray sain = [&] {
        QFile::remove(Base);
        CreerBase();
        return Lire(Base);
    }();
    for (qsizetype n = 0; n < sain.size(); n += n < 400 ? 13 : 29) {
        Poser(Base, sain.left(n));
        TCoupleEssai t(Instanciateur);
        EXPECT_THROW(t.Ouvrir(Base), EExceptionNet) << n;
    }
}

// A table the file does not hold gets its initial articles.
class TGestionnaireInitiaux : public TGestionnaireArticlesInitiaux {
public:
    explicit TGestionnaireInitiaux(TXiNote* ANotes) : FNotes(ANotes) {}
    void CreerArticlesInitiaux(uint32_t ANombre) override {
        if (ANombre == 0) {
            TNote n;
            n.Valeur = 20;
            FNotes->Creer(n);
        }
    }

private:
    TXiNote* FNotes;
};

TEST_F(NetBaseChargement, ATableAbsentFromTheFileGetsItsInitialArticles) {
    Reglages.VersionNotes = {7, 3}; // the writer does not store "Notes"
    {
        TCoupleEssai c(Instanciateur);
        c.Creer(Base);
    }
    Reglages.VersionNotes = {1, 0};
    TCoupleEssai c(Instanciateur);
    c.Base->DeclarerGestionnaireArticlesInitiaux(
        typeid(TXiNote), IPtr<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireInitiaux>(c.Base->Notes)));
    c.Ouvrir(Base);
    EXPECT_EQ(c.Base->Matieres->NombreArticles(), 3u);
    ASSERT_EQ(c.Base->Notes->NombreArticles(), 1u);
    EXPECT_EQ(c.Base->Notes->Contenu(c.Base->Notes->NumeroDIdent(1))->Valeur, 20.0);
}

// An older base whose file ends with command sections.
class TCompactageEssai : public TObjetInterfacable, public ICompactageNetBase {
    VSM_INTERFACES(TObjetInterfacable, ICompactageNetBase)
public:
    bool Compacter(const QString& AChemin, uint8_t AGenre, IProgression*, const TypeVersion& AVersion) override {
        ++Appels;
        Genre = AGenre;
        Version = AVersion;
        if (!Reussir)
            return false;
        Poser(AChemin, Image);
        return true;
    }
    int Appels = 0;
    bool Reussir = true;
    uint8_t Genre = 0;
    TypeVersion Version;
    QByteArray Image;
};

TEST_F(NetBaseChargement, AnOlderBaseWithCommandsIsCompactedThenOpenedAgain) {
    CreerBase();
    const QByteArray image = Lire(Base);
    // One "CMD" section appended after the save.
    QByteArray commande;
    const uint32_t trois = 3, zero = 0;
    commande.append(reinterpret_cast<const char*>(&trois), 4)
        .append("CMD")
        .append(reinterpret_cast<const char*>(&zero), 4);
    Poser(Base, image + commande);
    Reglages.VersionCourante = TypeVersion({7, 3, 0, 0}, QStringLiteral("Vesmarin"));

    {
        TCoupleEssai sansCompactage(Instanciateur);
        EXPECT_THROW(sansCompactage.Ouvrir(Base), EExceptionAbandonLecture);
        EXPECT_FALSE(sansCompactage.Stockee->EstChargee());
    }
    {
        TCoupleEssai refus(Instanciateur);
        auto* compactage = Creer<TCompactageEssai>();
        compactage->Reussir = false;
        refus.Stockee->SetCompactage(IPtr<ICompactageNetBase>(compactage));
        EXPECT_THROW(refus.Ouvrir(Base), EExceptionAbandonLecture);
        EXPECT_EQ(compactage->Appels, 1);
    }
    TCoupleEssai c(Instanciateur);
    auto* compactage = Creer<TCompactageEssai>();
    compactage->Image = image;
    c.Stockee->SetCompactage(IPtr<ICompactageNetBase>(compactage));
    c.Ouvrir(Base);
    EXPECT_EQ(compactage->Appels, 1);
    EXPECT_EQ(compactage->Genre, 3);
    EXPECT_EQ(compactage->Version, VersionProgramme());
    EXPECT_TRUE(c.Stockee->EstChargee());
    EXPECT_EQ(c.Base->Matieres->NombreArticles(), 3u);
    EXPECT_EQ(c.Stockee->GetVersionBase(), Reglages.VersionCourante) << "the base is now of the program's version";
    EXPECT_EQ(c.Stockee->GetVersionFichier(), VersionProgramme()) << "the file version stays as read";
}

class TPatcheurEssai : public TObjetInterfacable, public IPatcheurBase {
    VSM_INTERFACES(TObjetInterfacable, IPatcheurBase)
public:
    void Appliquer(TNetBase*, const TypeVersion& AVersion, bool AConversion, IPtr<IErreur>& AErreur) override {
        Version = AVersion;
        Conversion = AConversion;
        AErreur = IPtr<IErreur>(Creer<TErreur>(QStringLiteral("correctif refusé")));
    }
    TypeVersion Version;
    bool Conversion = false;
};

TEST_F(NetBaseChargement, PatcherErrorsAreGatheredUnderTheirTitle) {
    CreerBase();
    Reglages.VersionCourante = TypeVersion({7, 2, 5, 0}, QStringLiteral("Vesmarin"));
    auto* patcheur = Creer<TPatcheurEssai>();
    Instanciateur->Patcheurs = {IPtr<IPatcheurBase>(patcheur)};
    TCoupleEssai c(Instanciateur);
    IPtr<IErreur> e;
    c.Stockee->OuvrirBase(Base, {}, e, nullptr, {}, nullptr);
    ASSERT_TRUE(e) << "reported, not raised: the base is read";
    const QStringList m = Messages(e.get());
    EXPECT_EQ(m.value(0), QStringLiteral("Erreur lecture base"));
    EXPECT_TRUE(m.contains(QStringLiteral("PATCHS CORRECTIFS"))) << m.join(u'|').toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("correctif refusé")));
    EXPECT_TRUE(c.Stockee->EstChargee());
    EXPECT_EQ(patcheur->Version, VersionProgramme());
    EXPECT_TRUE(patcheur->Conversion);
}

TEST_F(NetBaseChargement, ABaseEmbeddedInAStreamIsReadBack) {
    CreerBase();
    TCoupleEssai source(Instanciateur);
    source.Ouvrir(Base);
    TFluxMemoire flux;
    IPtr<IInterface> garde(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
    IPtr<IFormatter> formatter = Supports<IFormatter>(garde);
    IPtr<IErreur> e;
    source.Stockee->EcrireBase(formatter.get(), nullptr, e, nullptr);
    ASSERT_FALSE(e);
    EXPECT_EQ(flux.Size(), Lire(Base).size() + 4) << "a blob: its count, then the file image";

    TCoupleEssai c(Instanciateur);
    IPtr<IErreur> erreur;
    c.Stockee->SetVersion(VersionProgramme(), true);
    flux.SetPosition(0);
    c.Stockee->LireBaseDepuisStream(formatter.get(), nullptr, erreur, nullptr);
    EXPECT_FALSE(erreur);
    EXPECT_TRUE(c.Stockee->EstChargee());
    EXPECT_FALSE(c.Stockee->AEtat(ENB_LectureFlux));
    EXPECT_EQ(c.Base->Matieres->NombreArticles(), 3u);
    EXPECT_EQ(c.Base->Notes->NombreArticles(), 2u);
}

// --- Saving as and saving a copy

TEST_F(NetBaseChargement, SavingAsCarriesTheBaseAndItsCompanionsToTheNewName) {
    TCoupleEssai c(Instanciateur);
    c.Stockee->Ecouter();
    c.Creer(Base);
    Poser(Chemin("notes.cfg"), "réglages");
    Poser(Chemin("notes.zip"), "archive");
    TInfosFichierEnregistrerSous infos;
    const QString cible = Chemin("copie.npr");
    infos.InitChoixImpose(cible);
    TypeOptionsListeFichiersBase options;
    options.Extensions = {".cfg"};
    c.Stockee->Evenements.clear();
    IPtr<IErreur> e;
    c.Stockee->EnregistrerSous({}, nullptr, e, nullptr, &infos, options, {});
    EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
    EXPECT_EQ(c.Stockee->NomFichier(), cible);
    EXPECT_TRUE(c.Stockee->VerrouTenu());
    EXPECT_FALSE(c.Stockee->AEtat(ENB_EnregistrerSousEnCours));
    EXPECT_EQ(Lire(Chemin("copie.cfg")), QByteArray("réglages"));
    EXPECT_FALSE(QFile::exists(Chemin("copie.zip")));
    EXPECT_EQ(Lire(cible), Lire(Base)) << "same content under the new name";
    EXPECT_EQ(c.Stockee->Evenements,
              (std::vector<TypeEvenementNetBase>{evt_NomBaseChange, evt_DebutEnregistrerSous, evt_AvantEcritureBase,
                                                 evt_FinEnregistrerSous}));

    // The old name is free again, the new one held.
    TCoupleEssai autre(Instanciateur);
    EXPECT_NO_THROW(autre.Ouvrir(Base, {GOF_LectureEcritureExclusive}));
    TCoupleEssai troisieme(Instanciateur);
    troisieme.Stockee->SetGestionnaireVerrouillage(Creer<TGestionnaireResultatVerrouillageFichierAuxiliaire>());
    EXPECT_THROW(troisieme.Ouvrir(cible, {GOF_LectureEcritureExclusive}), EExceptionVerrouillageFichier);
}

TEST_F(NetBaseChargement, SavingAsOntoTheCurrentPathWritesInPlace) {
    TCoupleEssai c(Instanciateur);
    c.Creer(Base);
    Poser(Chemin("notes.cfg"), "réglages");
    TMatiere m;
    m.Libelle = QStringLiteral("Nouvelle");
    c.Base->Matieres->Creer(m);
    TInfosFichierEnregistrerSous infos;
    infos.InitChoixImpose(Chemin("NOTES.NPR"));
    IPtr<IErreur> e;
    c.Stockee->EnregistrerSous({}, nullptr, e, nullptr, &infos, {{".cfg"}, false, false}, {});
    EXPECT_FALSE(e);
    EXPECT_EQ(c.Stockee->NomFichier(), Base);
    EXPECT_EQ(QDir(D).entryList({"*.npr"}, QDir::Files), QStringList{"notes.npr"});
    TCoupleEssai relue(Instanciateur);
    c.Stockee->FermerBase();
    relue.Ouvrir(Base);
    EXPECT_EQ(relue.Base->Matieres->NombreArticles(), 4u);
}

TEST_F(NetBaseChargement, SavingAsOntoAnExistingBaseDeletesItsCompanionsFirst) {
    {
        TCoupleEssai autre(Instanciateur);
        autre.Creer(Chemin("cible.npr"));
    }
    Poser(Chemin("cible.cfg"), "ancienne");
    Poser(Chemin("cible.sav"), "ancienne");
    TCoupleEssai c(Instanciateur);
    c.Creer(Base);
    TInfosFichierEnregistrerSous infos;
    infos.InitChoixImpose(Chemin("cible.npr"));
    IPtr<IErreur> e;
    c.Stockee->EnregistrerSous({}, nullptr, e, nullptr, &infos, {}, {});
    EXPECT_FALSE(e);
    EXPECT_FALSE(QFile::exists(Chemin("cible.cfg")));
    EXPECT_FALSE(QFile::exists(Chemin("cible.sav")));
    EXPECT_TRUE(QFile::exists(Chemin("cible.npr")));
}

TEST_F(NetBaseChargement, SavingAsWithoutANameAbandons) {
    TCoupleEssai c(Instanciateur);
    c.Creer(Base);
    IPtr<IErreur> e;
    EXPECT_THROW(c.Stockee->EnregistrerSous({}, nullptr, e, nullptr, nullptr, {}, {}), EExceptionAbandonUtilisateur);
    EXPECT_EQ(c.Stockee->NomFichier(), Base);
    EXPECT_FALSE(c.Stockee->AEtat(ENB_EnregistrerSousEnCours));
}

TEST_F(NetBaseChargement, SavingACopy) {
    TCoupleEssai c(Instanciateur);
    c.Creer(Base);
    const QByteArray avant = Lire(Base);
    QString disque;
    IPtr<IErreur> e;
    c.Stockee->EnregistrerUneCopieSous(Chemin("NOTES.npr"), disque, e, false, {});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Message(), QStringLiteral("Appel EnregistrerUneCopieSous avec même fichier que la base source"));
    EXPECT_EQ(Lire(Base), avant);
    EXPECT_TRUE(c.Stockee->EstChargee());

    Poser(Chemin("notes.cfg"), "réglages");
    c.Stockee->EnregistrerUneCopieSous(Chemin("sauvegarde.npr"), disque, e, true, {{".cfg"}, false, false});
    EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
    EXPECT_EQ(Lire(Chemin("sauvegarde.npr")), avant);
    EXPECT_EQ(Lire(Chemin("sauvegarde.cfg")), QByteArray("réglages"));
    EXPECT_EQ(c.Stockee->NomFichier(), Base) << "the base stays on its own file";
    EXPECT_TRUE(c.Stockee->VerrouTenu());
    TCoupleEssai copie(Instanciateur);
    copie.Ouvrir(Chemin("sauvegarde.npr"));
    EXPECT_EQ(copie.Base->Matieres->NombreArticles(), 3u);
}

// --- Per-user settings and closing

class TNetBaseUtilisateur : public TNetBaseEssai {
public:
    using TNetBaseEssai::TNetBaseEssai;
    bool AParametresUtilisateur(int32_t) override { return true; }
    void EcrireParametresUtilisateur(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
        AErreur = nullptr;
        AFormatter->EcrireChaine(Reglage);
    }
    void LireParametresUtilisateur(IFormatter* AFormatter, IProgression*) override { AFormatter->LireChaine(Reglage); }
    void ApresLectureParametresUtilisateur(IPtr<IErreur>& AErreur) override {
        AErreur = nullptr;
        Reglage = QStringLiteral("défaut");
        ++Defauts;
    }
    QString Reglage;
    int Defauts = 0;
};

TEST_F(NetBaseChargement, UserSettingsAreWrittenBesideTheBaseAndReadBack) {
    TBaseEssai store;
    auto* b = Creer<TNetBaseUtilisateur>(0, nullptr, IPtr<IPersonnalisationNetBase>(Instanciateur.get()), 0, &store,
                                         &Reglages);
    const TypeArgumentsFichierUtilisateur u{1, 42, 3};
    IPtr<IErreur> e;
    b->NouvelleBase(Base, {}, e, nullptr, false, u, nullptr, nullptr);
    QString chemin;
    b->NomFichierParametresUtilisateur(1, 42, chemin, 3);
    EXPECT_EQ(QDir(D).relativeFilePath(chemin), QStringLiteral("notes/UTILISATEURS/01_0000002A_03.util"));
    ASSERT_TRUE(QFile::exists(chemin));
    b->Reglage = QStringLiteral("colonnes larges");
    b->Fermer(true, u, nullptr);
    EXPECT_FALSE(b->EstChargee());

    b->Reglage.clear();
    b->Defauts = 0;
    b->OuvrirBase(Base, {}, e, nullptr, u, nullptr);
    EXPECT_EQ(b->Reglage, QStringLiteral("colonnes larges"));
    EXPECT_EQ(b->Defauts, 0);
    b->FermerBase();

    // An empty settings stream gives the defaults without an error.
    Poser(chemin, QByteArray());
    b->OuvrirBase(Base, {}, e, nullptr, u, nullptr);
    EXPECT_FALSE(e);
    EXPECT_EQ(b->Reglage, QStringLiteral("défaut"));
    EXPECT_EQ(b->Defauts, 1);
    b->Detruire();
}

TEST_F(NetBaseChargement, ClosingEmptiesTheStoreAndTellsTheApplication) {
    TCoupleEssai c(Instanciateur);
    std::vector<int> notifications;
    struct TEcouteur {
        std::vector<int>* Codes;
        void Recevoir(TBaseXi*, TypeOperationOuverture AOperation) { Codes->push_back(AOperation); }
    } ecouteur{&notifications};
    Instanciateur->Invocateurs.Invocateur<TNotifOpenCloseBaseXi>()->Ajouter(
        TNotifOpenCloseBaseXi(&ecouteur, &TEcouteur::Recevoir));
    c.Creer(Base);
    notifications.clear();
    c.Stockee->Fermer(false, {}, nullptr);
    EXPECT_EQ(notifications, (std::vector<int>{cNotifAvantFermeture, cNotifApresFermeture}));
    EXPECT_EQ(c.Base->Matieres->NombreArticles(), 0u);
    EXPECT_TRUE(c.Stockee->NomFichier().isEmpty());
    EXPECT_FALSE(c.Stockee->VerrouTenu());

    notifications.clear();
    c.Ouvrir(Base);
    EXPECT_EQ(notifications, (std::vector<int>{cNotifAvantOuverture, cNotifApresOuverture}));
}

TEST_F(NetBaseChargement, RecognisingABaseFile) {
    CreerBase();
    Poser(Chemin("texte.npr"), "pas une base");
    TCoupleEssai c(Instanciateur);
    EXPECT_TRUE(c.Stockee->EstFichierBase(Base));
    EXPECT_FALSE(c.Stockee->EstFichierBase(Chemin("texte.npr")));
    EXPECT_FALSE(c.Stockee->EstFichierBase(Chemin("absente.npr")));
    EXPECT_FALSE(c.Stockee->VerrouTenu());
}

} // namespace
