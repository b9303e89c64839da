#include "core/translation/PointDArret.h"

#include "platform/rtl/Debogueur.h"
#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <functional>
#include <future>
#include <stdexcept>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace vsm;

namespace {

const QString kTitre = QStringLiteral("Assertion non valide : x > 0");
const QString kTexte = QStringLiteral("Unite.cpp (ligne 12)\n\nx > 0");
const QString kDetail = QStringLiteral("Etes vous certains de vouloir désactiver cette assertion ?\n\n/src/Unite.cpp\nLigne : 12");

// What a scripted box was shown with.
struct TBoiteVue {
    QString Caption;
    QString Texte;
    int Flags = -1;
    TypeNomsBoutons Noms;
};

// The scripted boxes: each answers the next scripted button (a value of
// kLever raises instead), and may run something while it is "shown".
constexpr int kLever = -1;
struct TScenario {
    QList<int> Reponses;
    QList<TBoiteVue> Vues;
    std::function<void(int)> PendantBoite;
};

TScenario& Scenario() {
    static TScenario s;
    return s;
}

int BoiteScriptee(const QString& ACaption, const QString& ATexte, int AFlags, const TypeNomsBoutons& ANoms) {
    TScenario& s = Scenario();
    s.Vues.append({ACaption, ATexte, AFlags, ANoms});
    const int indice = int(s.Vues.size()) - 1;
    if (s.Reponses.isEmpty()) {
        ADD_FAILURE() << "unexpected box " << ACaption.toStdString();
        return IDNO;
    }
    const int reponse = s.Reponses.takeFirst();
    if (s.PendantBoite)
        s.PendantBoite(indice);
    if (reponse == kLever)
        throw std::runtime_error("boîte en échec");
    return reponse;
}

bool gDebogueurAttache = false;
bool DebogueurScripte() { return gDebogueurAttache; }

// Suspensions and resumptions asked of the system.
QList<TypeIdentifiantThread> gSuspendus;
QList<TypeIdentifiantThread> gRepris;
bool SuspendreEnregistre(TypeIdentifiantThread AThread) {
    gSuspendus.append(AThread);
    return true;
}
void ReprendreEnregistre(TypeIdentifiantThread AThread) { gRepris.append(AThread); }

TypeIdentifiantThread ThreadCourant() { return TypeIdentifiantThread(::syscall(SYS_gettid)); }

// A thread that waits until the end of the test.
class TThreadAuxiliaire {
public:
    TThreadAuxiliaire() {
        std::promise<TypeIdentifiantThread> id;
        std::future<TypeIdentifiantThread> futur = id.get_future();
        FThread = std::thread([this, id = std::move(id)]() mutable {
            id.set_value(ThreadCourant());
            FFin.wait();
        });
        Id = futur.get();
    }
    ~TThreadAuxiliaire() {
        FFinPromesse.set_value();
        FThread.join();
    }
    TypeIdentifiantThread Id = 0;

private:
    std::promise<void> FFinPromesse;
    std::shared_future<void> FFin = FFinPromesse.get_future().share();
    std::thread FThread;
};

QStringList Trie(QStringList AListe) {
    AListe.sort();
    return AListe;
}

QList<TypeIdentifiantThread> Trie(QList<TypeIdentifiantThread> AListe) {
    std::sort(AListe.begin(), AListe.end());
    return AListe;
}

class PointDArret : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        Scenario() = {};
        gDebogueurAttache = false;
        FDebogueur = PoserDebogueur({&DebogueurScripte, nullptr, nullptr});
        PoserBoiteMessage(&BoiteScriptee);
    }
    void TearDown() override {
        PoserBoiteMessage(nullptr);
        PoserDebogueur(FDebogueur);
        PoserSuspensionThreads({});
        gSuspendus.clear();
        gRepris.clear();
        delete FMinuteurs;
    }

    // Runs the actions on the message boxes as they are shown, one box each,
    // from the event loop of the box.
    void DansLesBoites(QList<std::function<void(QMessageBox&)>> AActions) {
        auto* minuteur = new QTimer(FMinuteurs);
        minuteur->setInterval(0);
        auto actions = std::make_shared<QList<std::function<void(QMessageBox&)>>>(std::move(AActions));
        QObject::connect(minuteur, &QTimer::timeout, minuteur, [minuteur, actions] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* boite = qobject_cast<QMessageBox*>(w);
                if (boite && boite->isVisible()) {
                    const auto action = actions->takeFirst();
                    if (actions->isEmpty())
                        minuteur->stop();
                    action(*boite);
                    return;
                }
            }
        });
        minuteur->start();
    }

    TDebogueur FDebogueur;
    QObject* FMinuteurs = new QObject;
};

QAbstractButton* Bouton(QMessageBox& ABoite, const QString& ATexte) {
    for (QAbstractButton* b : ABoite.buttons())
        if (b->text() == ATexte)
            return b;
    ADD_FAILURE() << "no button " << ATexte.toStdString();
    return nullptr;
}

void Cliquer(QMessageBox& ABoite, const QString& ATexte) {
    if (QAbstractButton* b = Bouton(ABoite, ATexte))
        b->click();
    else
        ABoite.close();
}

QStringList TextesBoutons(QMessageBox& ABoite) {
    QStringList textes;
    for (QAbstractButton* b : ABoite.buttons())
        textes << b->text();
    return Trie(textes);
}

// The toolkit's own caption of a standard button.
QString Standard(QMessageBox::StandardButton ABouton) {
    QMessageBox reference;
    return reference.addButton(ABouton)->text();
}

} // namespace

TEST_F(PointDArret, AnswersFollowTheButtonsTheDebuggerAndTheConfirmation) {
    const QString q = kTitre;
    const QString confirmation = QStringLiteral("Confirmation");
    const QString impossible = QStringLiteral("Opération impossible");
    struct TCas {
        const char* Nom;
        bool Debogueur;
        QList<int> Reponses;
        int Attendu;
        QList<QPair<QString, int>> Boites;
    };
    const TCas cas[] = {
        {"stop with a debugger", true, {IDYES}, 1, {{q, 19}}},
        {"continue", false, {IDNO}, 0, {{q, 19}}},
        {"stop without a debugger explains and asks again", false, {IDYES, IDOK, IDNO}, 0,
         {{q, 19}, {impossible, 16}, {q, 19}}},
        {"ignore once confirmed", false, {IDCANCEL, IDYES}, 2, {{q, 19}, {confirmation, 36}}},
        {"ignore refused asks again", true, {IDCANCEL, IDNO, IDYES}, 1, {{q, 19}, {confirmation, 36}, {q, 19}}},
        {"a confirmation that could not be shown does not ignore", false, {IDCANCEL, 0, IDNO}, 0,
         {{q, 19}, {confirmation, 36}, {q, 19}}},
        {"a question that could not be shown continues", false, {0}, 0, {{q, 19}}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Scenario() = {};
        Scenario().Reponses = c.Reponses;
        gDebogueurAttache = c.Debogueur;
        EXPECT_EQ(DemanderPointDArret(kTitre, kTexte, kDetail), c.Attendu);
        EXPECT_TRUE(Scenario().Reponses.isEmpty());
        QList<QPair<QString, int>> boites;
        for (const TBoiteVue& v : Scenario().Vues)
            boites.append({v.Caption, v.Flags});
        EXPECT_EQ(boites, c.Boites);
    }
}

TEST_F(PointDArret, BoxesCarryTheirExactTextsAndCaptions) {
    Scenario().Reponses = {IDCANCEL, IDNO, IDYES, IDOK, IDNO};
    EXPECT_EQ(DemanderPointDArret(kTitre, kTexte, kDetail), 0);
    const QList<TBoiteVue>& v = Scenario().Vues;
    ASSERT_EQ(v.size(), 5);

    EXPECT_EQ(v[0].Caption, kTitre);
    EXPECT_EQ(v[0].Texte, kTexte);
    EXPECT_EQ(v[0].Flags, MB_YESNOCANCEL | MB_ICONERROR);
    for (int id = 1; id <= 11; ++id) {
        SCOPED_TRACE(id);
        const QString attendu = id == IDYES      ? QStringLiteral("Arrêter (INT3)")
                                : id == IDNO     ? QStringLiteral("Continuer")
                                : id == IDCANCEL ? QStringLiteral("Tjs ignorer")
                                                 : QString();
        EXPECT_EQ(v[0].Noms[id], attendu);
        for (const int autre : {1, 3})
            EXPECT_TRUE(v[autre].Noms[id].isEmpty());
    }

    EXPECT_EQ(v[1].Caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(v[1].Texte, kDetail + QStringLiteral("\r\n\r\n(Cliquez sur \"Non\" pour revenir à l'écran précédent)"));
    EXPECT_EQ(v[1].Flags, MB_YESNO | MB_ICONQUESTION);

    EXPECT_EQ(v[2].Caption, kTitre);
    EXPECT_EQ(v[4].Caption, kTitre);
    EXPECT_EQ(v[3].Caption, QStringLiteral("Opération impossible"));
    EXPECT_EQ(v[3].Texte, QStringLiteral("Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus "
                                         "actuel.\r\n\r\n") +
                              QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QStringLiteral(" (") +
                              QString::number(::getpid()) + u')');
    EXPECT_EQ(v[3].Flags, MB_OK | MB_ICONERROR);
}

TEST_F(PointDArret, ThreadsOfTheProcessIncludeTheCallerOnlyWhenAsked) {
    const TThreadAuxiliaire autre;
    const QList<TypeIdentifiantThread> tous = ThreadsDuProcessus(true);
    const QList<TypeIdentifiantThread> autres = ThreadsDuProcessus(false);
    EXPECT_TRUE(tous.contains(ThreadCourant()));
    EXPECT_TRUE(tous.contains(autre.Id));
    EXPECT_FALSE(autres.contains(ThreadCourant()));
    EXPECT_TRUE(autres.contains(autre.Id));
    EXPECT_EQ(autres.size(), tous.size() - 1);
}

TEST_F(PointDArret, OnlyTheOutermostDialogSuspendsAndEverythingIsResumed) {
    const TThreadAuxiliaire autre;
    PoserSuspensionThreads({&SuspendreEnregistre, &ReprendreEnregistre});

    QList<TypeIdentifiantThread> suspendusPendant;
    int imbrique = -1;
    Scenario().Reponses = {IDNO, IDNO};
    Scenario().PendantBoite = [&](int AIndice) {
        if (AIndice != 0)
            return;
        suspendusPendant = gSuspendus;
        EXPECT_TRUE(gRepris.isEmpty());
        // A second assertion fails while the first dialog is shown.
        imbrique = DemanderPointDArret(kTitre, kTexte, kDetail);
        EXPECT_TRUE(SuspendreAutresThreads().isEmpty());
    };
    EXPECT_EQ(DemanderPointDArret(kTitre, kTexte, kDetail), 0);
    EXPECT_EQ(imbrique, 0);
    EXPECT_EQ(Scenario().Vues.size(), 2);
    EXPECT_TRUE(suspendusPendant.contains(autre.Id));
    EXPECT_FALSE(suspendusPendant.contains(ThreadCourant()));
    EXPECT_EQ(gSuspendus, suspendusPendant) << "suspended a second time";
    EXPECT_EQ(Trie(gRepris), Trie(gSuspendus));

    // A box outside any dialog suspends by itself.
    gSuspendus.clear();
    gRepris.clear();
    Scenario() = {};
    Scenario().Reponses = {IDOK};
    EXPECT_EQ(MessageBoutonsStandard(QStringLiteral("Titre"), QStringLiteral("Texte"), MB_OK), IDOK);
    EXPECT_TRUE(gSuspendus.contains(autre.Id));
    EXPECT_EQ(Trie(gRepris), Trie(gSuspendus));
}

TEST_F(PointDArret, AFailingBoxStillResumesAndClosesTheDialog) {
    const TThreadAuxiliaire autre;
    PoserSuspensionThreads({&SuspendreEnregistre, &ReprendreEnregistre});

    Scenario().Reponses = {IDCANCEL, kLever};
    EXPECT_THROW(DemanderPointDArret(kTitre, kTexte, kDetail), std::runtime_error);
    EXPECT_TRUE(gSuspendus.contains(autre.Id));
    EXPECT_EQ(Trie(gRepris), Trie(gSuspendus));

    // The dialog is no longer counted as open: the next one suspends again.
    gSuspendus.clear();
    gRepris.clear();
    Scenario() = {};
    Scenario().Reponses = {IDNO};
    EXPECT_EQ(DemanderPointDArret(kTitre, kTexte, kDetail), 0);
    EXPECT_TRUE(gSuspendus.contains(autre.Id));
    EXPECT_EQ(Trie(gRepris), Trie(gSuspendus));
}

TEST_F(PointDArret, RealBoxShowsFlagsAndCaptionsAndAnswersTheButtonClicked) {
    PoserBoiteMessage(nullptr);
    TypeNomsBoutons arret;
    arret[IDYES] = QStringLiteral("Arrêter (INT3)");
    arret[IDNO] = QStringLiteral("Continuer");
    arret[IDCANCEL] = QStringLiteral("Tjs ignorer");
    TypeNomsBoutons oui;
    oui[IDYES] = QStringLiteral("Bien sûr");
    const QString yes = Standard(QMessageBox::Yes);
    const QString no = Standard(QMessageBox::No);
    const QString ok = Standard(QMessageBox::Ok);

    struct TCas {
        const char* Nom;
        int Flags;
        TypeNomsBoutons Noms;
        QStringList Boutons;
        QMessageBox::Icon Icone;
        QString Defaut;
        QString Clic; // empty: the box is closed
        int Attendu;
    };
    const TCas cas[] = {
        {"break question", MB_YESNOCANCEL | MB_ICONERROR, arret, {"Arrêter (INT3)", "Continuer", "Tjs ignorer"},
         QMessageBox::Critical, "Arrêter (INT3)", "Continuer", IDNO},
        {"break question closed", MB_YESNOCANCEL | MB_ICONERROR, arret,
         {"Arrêter (INT3)", "Continuer", "Tjs ignorer"}, QMessageBox::Critical, "Arrêter (INT3)", "", IDCANCEL},
        {"confirmation", MB_YESNO | MB_ICONQUESTION, {}, {yes, no}, QMessageBox::Question, yes, yes, IDYES},
        {"one caption replaced, second default", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, oui, {"Bien sûr", no},
         QMessageBox::Warning, no, "Bien sûr", IDYES},
        {"information", MB_OK | MB_ICONERROR, {}, {ok}, QMessageBox::Critical, ok, ok, IDOK},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        QString titre, texte, defaut;
        QStringList boutons;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        Qt::WindowModality modalite = Qt::NonModal;
        Qt::TextFormat format = Qt::AutoText;
        DansLesBoites({[&](QMessageBox& b) {
            titre = b.windowTitle();
            texte = b.text();
            boutons = TextesBoutons(b);
            icone = b.icon();
            modalite = b.windowModality();
            format = b.textFormat();
            defaut = b.defaultButton() ? b.defaultButton()->text() : QString();
            if (c.Clic.isEmpty())
                b.close();
            else
                Cliquer(b, c.Clic);
        }});
        EXPECT_EQ(MessageAvecBoutons(QStringLiteral("Titre <b>"), QStringLiteral("Ligne 1\r\nLigne <2>"), c.Flags, c.Noms),
                  c.Attendu);
        EXPECT_EQ(titre, QStringLiteral("Titre <b>"));
        EXPECT_EQ(texte, QStringLiteral("Ligne 1\nLigne <2>"));
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(modalite, Qt::ApplicationModal);
        EXPECT_EQ(icone, c.Icone);
        EXPECT_EQ(boutons, Trie(c.Boutons));
        EXPECT_EQ(defaut, c.Defaut);
    }
}

TEST_F(PointDArret, RealBoxesLeadToIgnoringOnceConfirmed) {
    PoserBoiteMessage(nullptr);
    QString confirmation;
    DansLesBoites({
        [](QMessageBox& b) { Cliquer(b, QStringLiteral("Tjs ignorer")); },
        [&](QMessageBox& b) {
            confirmation = b.windowTitle();
            Cliquer(b, Standard(QMessageBox::Yes));
        },
    });
    EXPECT_EQ(DemanderPointDArret(kTitre, kTexte, kDetail), 2);
    EXPECT_EQ(confirmation, QStringLiteral("Confirmation"));
}

TEST_F(PointDArret, RealBoxOffTheInterfaceThreadAnswersNothingAndShowsNothing) {
    PoserBoiteMessage(nullptr);
    int reponse = -1;
    std::thread([&] { reponse = MessageBoutonsStandard(QStringLiteral("Titre"), QStringLiteral("Texte"), MB_OK); })
        .join();
    EXPECT_EQ(reponse, 0);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}
