#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/PileGestionMessageSimple.h"
#include "core/system/FichierSur.h"
#include "store/net/CompteurVerrouillage.h"
#include "store/net/GestionnaireResultatVerrouillage.h"
#include "store/net/VerrouFichierBase.h"
#include "store/xi/ExceptionsNet.h"
#include "tests/platform/win/EnfantSansPrivileges.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "tests/store/FichiersEssai.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vsm;

namespace {

using essai::Poser;

class Verrouillage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        D = FTemp.path();
        Base = D + "/notes.npr";
        Poser(Base, "base");
    }
    QTemporaryDir FTemp;
    QString D;
    QString Base;
};

// The message of the exception a handler raises for a failed opening of APath.
QString MessageEchec(IGestionResultatVerrouillageFichier* AGestionnaire, const QString& AChemin) {
    try {
        AGestionnaire->EchecOuverture(nullptr, GOF_LectureEcriture, AChemin, GOF_LectureSeule);
    } catch (const EExceptionVerrouillageFichier& e) {
        EXPECT_TRUE(e.Resultat() && e.Resultat()->EstErreur());
        return e.Resultat() ? e.Resultat()->Message() : QStringLiteral("<no result>");
    }
    return QStringLiteral("<returned>");
}

// Message boxes shown through the message entry point while it lives.
class BoitesCapturees {
public:
    BoitesCapturees() {
        FPile = Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
            [this](const QString& AMessage, const QString&, uint8_t) {
                Boites.append(AMessage);
                return 1;
            },
            false));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
    }
    ~BoitesCapturees() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
    QStringList Boites;

private:
    IPtr<IPileGestionMessageSimple> FPile;
};

class TGestionnaireDeTest : public TCustomGestionnaireResultatVerrouillageFichier {
public:
    void EchecOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier, const QString& ACheminFichier,
                        TypeModeOuvertureFichier) override {
        SignalerEchec(ANetBase, ACheminFichier, true);
    }
};

} // namespace

TEST(CompteurVerrouillage, NeverGoesBelowZeroAndAnswersWhetherLocked) {
    struct Cas {
        int32_t avant;
        int32_t delta;
        int32_t apres;
        bool verrouille;
    };
    const Cas cas[] = {
        {0, 1, 1, true},   {1, 1, 2, true},   {2, -1, 1, true}, {1, -1, 0, false},
        {0, -1, 0, false}, {1, -5, 0, false}, {0, 0, 0, false}, {INT32_MAX, 1, INT32_MAX, true},
    };
    for (const Cas& c : cas) {
        TGestionCompteurVerrouillage compteur;
        compteur.IncCompteur(c.avant);
        EXPECT_EQ(compteur.IncCompteur(c.delta), c.verrouille) << c.avant << " + " << c.delta;
        EXPECT_EQ(compteur.Compteur(), c.apres) << c.avant << " + " << c.delta;
        EXPECT_EQ(compteur.EstVerrouille(), c.verrouille);
    }
    TGestionCompteurVerrouillage compteur;
    compteur.IncCompteur(3);
    compteur.Reinitialiser();
    EXPECT_FALSE(compteur.EstVerrouille());
}

TEST(CompteurVerrouillage, ConnectionsAreToldAfterTheAnswerIsKnown) {
    struct TCompteurEspion : TGestionCompteurVerrouillage {
        void SignalerChangement(int32_t ADelta, uint32_t AIdConnexion) override {
            Appels.push_back({ADelta, int32_t(AIdConnexion)});
            Reinitialiser(); // a notification that changes the counter does not change the answer
        }
        std::vector<std::pair<int32_t, int32_t>> Appels;
    };
    TCompteurEspion compteur;
    EXPECT_TRUE(compteur.IncCompteur(1, 0));
    EXPECT_TRUE(compteur.Appels.empty()) << "no connection, no notification";
    EXPECT_TRUE(compteur.IncCompteur(2, 7));
    EXPECT_EQ(compteur.Appels, (std::vector<std::pair<int32_t, int32_t>>{{2, 7}}));
}

TEST(CompteurVerrouillage, RollbackPutsBackTheValueTakenAtCreation) {
    TGestionCompteurVerrouillage compteur;
    compteur.IncCompteur(2);
    std::unique_ptr<TInfosRollbackCompteurVerrouillageSimple> infos(compteur.CreateInfosRollback());
    EXPECT_EQ(infos->Valeur(), 2);
    EXPECT_EQ(infos->Nom(), TInfosRollbackCompteurVerrouillageSimple::NomInfos);
    compteur.IncCompteur(5);
    compteur.IncCompteur(-10);
    infos->Commit(false);
    EXPECT_EQ(compteur.Compteur(), 0) << "a commit changes nothing";
    infos->Rollback(false);
    EXPECT_EQ(compteur.Compteur(), 2);
    compteur.IncCompteur(1);
    infos->Rollback(true);
    EXPECT_EQ(compteur.Compteur(), 2);
}

TEST(VerrouFichierBase, TheCompanionIsTheBaseNameWithTheSemExtension) {
    const std::pair<const char*, const char*> cas[] = {
        {"/d/notes.npr", "/d/notes.sem"}, {"/d/notes.2024.npr", "/d/notes.2024.sem"},
        {"/d.x/notes", "/d.x/notes.sem"}, {"C:\\d.x\\notes", "C:\\d.x\\notes.sem"},
        {"/d/.cache", "/d/.cache.sem"},   {"/d/notes.SEM", "/d/notes.SEM.sem"},
    };
    for (const auto& [base, sem] : cas)
        EXPECT_EQ(TVerrouFichierBase::CheminSemaphore(base), sem) << base;
}

// Which second opening of the same base is admitted while a first one is held.
TEST_F(Verrouillage, ModesShareAsTheirAccessAndSharingSay) {
    struct Cas {
        TypeModeOuvertureFichier premier;
        TypeModeOuvertureFichier second;
        bool admis;
    };
    const Cas cas[] = {
        {GOF_LectureEcriture, GOF_LectureEcriture, false},
        {GOF_LectureEcriture, GOF_LectureSeule, true},
        {GOF_LectureEcriture, GOF_LectureSeuleExclusive, false},
        {GOF_LectureEcritureExclusive, GOF_LectureSeule, false},
        {GOF_LectureSeule, GOF_LectureEcriture, true},
        {GOF_LectureSeule, GOF_LectureSeule, true},
        {GOF_LectureSeuleExclusive, GOF_LectureSeuleExclusive, true},
        {GOF_LectureSeuleExclusive, GOF_LectureEcriture, false},
    };
    for (const Cas& c : cas) {
        TVerrouFichierBase premier, second;
        ASSERT_TRUE(premier.Prendre(Base, c.premier));
        EXPECT_EQ(second.Prendre(Base, c.second), c.admis) << int(c.premier) << " then " << int(c.second);
        EXPECT_EQ(second.ViolationPartage(), !c.admis);
        if (!c.admis) {
            EXPECT_EQ(second.Erreur(), EBUSY);
        }
        premier.Liberer();
        EXPECT_TRUE(second.Prendre(Base, c.second)) << "admitted once the first is released";
    }
    EXPECT_TRUE(QFile::exists(D + "/notes.sem"));
}

TEST_F(Verrouillage, TheLockOutlivesASaveThatReplacesTheBaseFile) {
    TVerrouFichierBase premier, second;
    ASSERT_TRUE(premier.Prendre(Base, GOF_LectureEcriture));
    ASSERT_TRUE(TFichierSur::Ecrire(Base, "nouvelle base", nullptr, D + "/notes.bak"));
    EXPECT_FALSE(second.Prendre(Base, GOF_LectureEcriture));
    EXPECT_TRUE(second.ViolationPartage());
}

TEST_F(Verrouillage, AReadOnlyBaseIsOpenedForReadingOnly) {
    ::chmod(QFile::encodeName(Base).constData(), 0444);
    TVerrouFichierBase verrou;
    EXPECT_FALSE(verrou.Prendre(Base, GOF_LectureEcriture));
    EXPECT_EQ(verrou.Erreur(), EACCES);
    EXPECT_FALSE(verrou.ViolationPartage());
    EXPECT_TRUE(verrou.Prendre(Base, GOF_LectureSeule));
}

TEST_F(Verrouillage, AFolderThatCannotBeWrittenAdmitsReadingOnly) {
    ::chmod(QFile::encodeName(D).constData(), 0555);
    // Checked by an unprivileged process: the superuser writes anywhere.
    const int code = test::DansUnEnfant(
        [&] {
            TVerrouFichierBase verrou;
            if (verrou.Prendre(Base, GOF_LectureEcriture))
                return 1;
            if (!verrou.Prendre(Base, GOF_LectureSeule))
                return 2;
            return QFile::exists(D + "/notes.sem") ? 3 : 0;
        },
        true);
    ::chmod(QFile::encodeName(D).constData(), 0700);
    EXPECT_EQ(code, 0);
}

TEST_F(Verrouillage, EachFailureGetsItsMessage) {
    IPtr<IGestionResultatVerrouillageFichier> gestionnaire =
        Creer<TGestionnaireResultatVerrouillageFichierAuxiliaire>();
    EXPECT_EQ(MessageEchec(gestionnaire.get(), Base), "la base " + Base + " est en cours d'utilisation.");
    const QString absent = D + "/absent.npr";
    EXPECT_EQ(MessageEchec(gestionnaire.get(), absent),
              "Vous ne possédez pas les droits permettant d'écrire le fichier " + absent);
    ::chmod(QFile::encodeName(Base).constData(), 0444);
    EXPECT_TRUE(TCustomGestionnaireResultatVerrouillageFichier::EstEnLectureSeule(Base));
    EXPECT_FALSE(TCustomGestionnaireResultatVerrouillageFichier::EstEnLectureSeule(absent));
    EXPECT_EQ(MessageEchec(gestionnaire.get(), Base), "la base " + Base + " est en lecture seule.");
}

TEST_F(Verrouillage, TheMessageIsShownUnlessSilentOrNotAsked) {
    BoitesCapturees capture;
    auto* gestionnaire = Creer<TGestionnaireDeTest>();
    IPtr<IGestionResultatVerrouillageFichier> garde = gestionnaire;
    EXPECT_NE(MessageEchec(gestionnaire, Base), "<returned>");
    EXPECT_EQ(capture.Boites, QStringList{"la base " + Base + " est en cours d'utilisation."});

    gestionnaire->SetSilencieux(true);
    EXPECT_EQ(MessageEchec(gestionnaire, Base), "la base " + Base + " est en cours d'utilisation.");
    EXPECT_EQ(capture.Boites.size(), 1) << "a silent handler raises the same exception without a box";

    IPtr<IGestionResultatVerrouillageFichier> auxiliaire = Creer<TGestionnaireResultatVerrouillageFichierAuxiliaire>();
    MessageEchec(auxiliaire.get(), Base);
    EXPECT_EQ(capture.Boites.size(), 1) << "the auxiliary handler never shows a box";
}

// A base held by another process: the second process is refused and told the base is in use.
TEST_F(Verrouillage, ASecondProcessIsRefusedTheBaseInUse) {
    int versParent[2], versEnfant[2];
    ASSERT_EQ(::pipe(versParent), 0);
    ASSERT_EQ(::pipe(versEnfant), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        TVerrouFichierBase verrou;
        const char pris = verrou.Prendre(Base, GOF_LectureEcriture) ? 1 : 0;
        (void)!::write(versParent[1], &pris, 1);
        char fin = 0;
        (void)!::read(versEnfant[0], &fin, 1); // holds the lock until the parent is done
        ::_exit(0);
    }
    char pris = 0;
    ASSERT_EQ(::read(versParent[0], &pris, 1), 1);
    ASSERT_EQ(pris, 1);

    TVerrouFichierBase verrou;
    EXPECT_FALSE(verrou.Prendre(Base, GOF_LectureEcriture));
    EXPECT_TRUE(verrou.ViolationPartage());
    IPtr<IGestionResultatVerrouillageFichier> gestionnaire =
        Creer<TGestionnaireResultatVerrouillageFichierAuxiliaire>();
    EXPECT_EQ(MessageEchec(gestionnaire.get(), Base), "la base " + Base + " est en cours d'utilisation.");
    EXPECT_TRUE(verrou.Prendre(Base, GOF_LectureSeule)) << "reading stays open to others";

    const char fin = 1;
    (void)!::write(versEnfant[1], &fin, 1);
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    EXPECT_TRUE(verrou.Prendre(Base, GOF_LectureEcriture)) << "free once the other process has ended";
    for (int fd : {versParent[0], versParent[1], versEnfant[0], versEnfant[1]})
        ::close(fd);
}
