#include "ui/controls/OvbsSkinEdits.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <QtGui/QClipboard>
#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

namespace {

class SkinComboBox : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        C = std::make_unique<TOvbsSkinComboBox>();
        C->SetItems({QStringLiteral("Lundi"), QStringLiteral("Mardi"), QStringLiteral("Mercredi")});
        C->OnChange = [this](vcl::TCustomControl*) { Journal.push_back(QStringLiteral("change")); };
        C->OnClick = [this](vcl::TCustomControl*) { Journal.push_back(QStringLiteral("clic")); };
    }
    // Opens the list as the user does and closes it again.
    void Ouvrir() {
        C->OuvrirListe();
        C->BoiteCombo()->hidePopup();
    }
    std::unique_ptr<TOvbsSkinComboBox> C;
    std::vector<QString> Journal;
};

TEST_F(SkinComboBox, NewComboIsSeventeenHighAndLeavesTabEnterEscapeToTheForm) {
    EXPECT_EQ(C->Height(), 17);
    EXPECT_TRUE(C->AutoListSize);
    EXPECT_EQ(C->DemandesDialogue(), vcl::DLGC_WANTARROWS | vcl::DLGC_WANTCHARS);
    // No skin picture: no region.
    C->SetBounds(0, 0, 100, 17);
    EXPECT_TRUE(C->WindowRgn().Vide());
}

TEST_F(SkinComboBox, ListWidthFollowsTheWidestItemUpToThreeTimesTheCombo) {
    C->SetBounds(0, 0, 100, 17);
    Ouvrir();
    EXPECT_EQ(C->ListWidth, 0); // the combo is wide enough

    const QString longue(30, QChar(u'M'));
    C->AddItem(longue);
    const int necessaire = C->LargeurListeNecessaire();
    ASSERT_GT(necessaire, 100);
    ASSERT_LT(necessaire, 300);
    Ouvrir();
    EXPECT_EQ(C->ListWidth, necessaire);

    // More items than the list shows at once: room for its bar.
    C->DropDownCount = 2;
    Ouvrir();
    EXPECT_EQ(C->ListWidth, std::min(300, necessaire + C->LargeurAscenseurListe()));

    C->AddItem(QString(200, QChar(u'M')));
    Ouvrir();
    EXPECT_EQ(C->ListWidth, 300);

    // Without the automatic size, the width is the screen's.
    C->AutoListSize = false;
    C->ListWidth = 42;
    Ouvrir();
    EXPECT_EQ(C->ListWidth, 42);
}

TEST_F(SkinComboBox, ItemIndexWithAndWithoutEvents) {
    C->SetItemIndexSansEvenement(1);
    EXPECT_EQ(C->ItemIndex(), 1);
    EXPECT_TRUE(Journal.empty());
    // The events are back, also after a failure.
    EXPECT_THROW(C->SetItemIndexSansEvenement(7), EListError);
    EXPECT_TRUE(C->OnChange);
    EXPECT_TRUE(C->OnClick);

    C->SetItemIndexAvecEvenements(2);
    EXPECT_EQ(C->ItemIndex(), 2);
    EXPECT_EQ(Journal, (std::vector<QString>{QStringLiteral("change"), QStringLiteral("clic")}));

    Journal.clear();
    EXPECT_EQ(C->SelectionnerTexte(QStringLiteral("Dimanche")), -1);
    EXPECT_TRUE(Journal.empty());
    EXPECT_EQ(C->SelectionnerTexte(QStringLiteral("Lundi")), 0);
    EXPECT_EQ(C->ItemIndex(), 0);
    EXPECT_EQ(Journal.size(), 2u);
    EXPECT_EQ(C->IndiceDeTexte(QStringLiteral("Mercredi")), 2);

    // The user's choice in the list: change, then click.
    Journal.clear();
    C->ChoisirItem(1);
    EXPECT_EQ(C->Text(), QStringLiteral("Mardi"));
    EXPECT_EQ(Journal, (std::vector<QString>{QStringLiteral("change"), QStringLiteral("clic")}));
}

TEST_F(SkinComboBox, ViderComboBoxClearsSelectionAndItems) {
    C->SetItemIndex(1);
    TOvbsSkinComboBox::ViderComboBox(C.get());
    EXPECT_EQ(C->ItemIndex(), -1);
    EXPECT_EQ(C->ItemCount(), 0);
    EXPECT_TRUE(Journal.empty());
    TOvbsSkinComboBox::ViderComboBox(nullptr);
}

// ----------------------------------------------------------------- edit

class SkinEdit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        E = std::make_unique<TOvbsSkinEdit>();
        QGuiApplication::clipboard()->setText(QStringLiteral("presse"));
    }
    // The enabled state of each item, in order ("-" for separators).
    QStringList Etats() {
        QStringList r;
        vcl::TMenuItem& racine = E->ConstruireMenuContextuel()->Items();
        for (int i = 0; i < racine.Count(); ++i) {
            const vcl::TMenuItem* item = racine.Items(i);
            r << (item->Caption == QLatin1String("-") ? QStringLiteral("-")
                                                       : item->Caption + (item->Enabled ? "+" : ""));
        }
        return r;
    }
    std::unique_ptr<TOvbsSkinEdit> E;
};

TEST_F(SkinEdit, ContextMenuEnablesWhatTheEditCanDo) {
    EXPECT_EQ(E->Height(), 17);
    struct Cas {
        QString Texte;
        int Debut, Longueur;
        bool LectureSeule;
        QStringList Attendu;
    };
    const QString annuler = QStringLiteral("Annuler"), couper = QStringLiteral("Couper"),
                  copier = QStringLiteral("Copier"), coller = QStringLiteral("Coller"),
                  supprimer = QStringLiteral("Supprimer"), tout = QStringLiteral("Sélectionner tout"),
                  sep = QStringLiteral("-"), oui = QStringLiteral("+");
    const std::vector<Cas> cas{
        {QStringLiteral("Dupont"), 1, 3, true, {annuler, sep, couper, copier + oui, coller, supprimer, sep, tout + oui}},
        {QStringLiteral("Dupont"), 0, 6, true, {annuler, sep, couper, copier + oui, coller, supprimer, sep, tout}},
        {QStringLiteral("Dupont"), 1, 3, false,
         {annuler, sep, couper + oui, copier + oui, coller + oui, supprimer + oui, sep, tout + oui}},
        {QStringLiteral("Dupont"), 2, 0, false, {annuler, sep, couper, copier, coller + oui, supprimer, sep, tout + oui}},
        {QString(), 0, 0, false, {annuler, sep, couper, copier, coller + oui, supprimer, sep, tout}},
    };
    for (const Cas& c : cas) {
        E->SetReadOnly(c.LectureSeule);
        E->SetText(c.Texte);
        E->SetSelStart(c.Debut);
        E->SetSelLength(c.Longueur);
        EXPECT_EQ(Etats(), c.Attendu) << c.Texte.toStdString() << " " << c.Debut << "+" << c.Longueur;
    }
}

TEST_F(SkinEdit, EveryEditIsSeventeenHighWithoutRegionWhenUnskinned) {
    TOvbsSkinMaskEdit masque;
    TOvbsSkinPasswordEdit motDePasse;
    TOvbsSkinNumericEdit numerique;
    for (vcl::TCustomControl* c : std::initializer_list<vcl::TCustomControl*>{E.get(), &masque, &motDePasse, &numerique}) {
        EXPECT_EQ(c->Height(), 17);
        c->SetBounds(0, 0, 80, 17);
        EXPECT_TRUE(c->WindowRgn().Vide());
    }
    // The password is never shown.
    EXPECT_EQ(motDePasse.LigneEdition()->echoMode(), QLineEdit::Password);
}

TEST_F(SkinEdit, ContextMenuItemsRunTheEditsCommands) {
    E->SetText(QStringLiteral("Dupont Jean"));
    E->SetSelStart(0);
    E->SetSelLength(6);
    vcl::TMenuItem& racine = E->ConstruireMenuContextuel()->Items();
    racine.Items(3)->Click(); // Copier
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Dupont"));
    racine.Items(5)->Click(); // Supprimer
    EXPECT_EQ(E->Text(), QStringLiteral(" Jean"));
    EXPECT_TRUE(E->ConstruireMenuContextuel()->Items().Items(0)->Enabled); // undo now possible
    E->ConstruireMenuContextuel()->Items().Items(0)->Click();
    EXPECT_EQ(E->Text(), QStringLiteral("Dupont Jean"));
}

TEST_F(SkinEdit, LosingTheFocusPutsTheCaretBackAtTheStart) {
    E->SetText(QStringLiteral("Une longue appréciation"));
    E->SetSelStart(10);
    E->SetSelLength(4);
    E->PerformExit();
    EXPECT_EQ(E->SelStart(), 0);
    EXPECT_EQ(E->SelLength(), 0);
    EXPECT_EQ(E->LigneEdition()->cursorPosition(), 0);
}

// --------------------------------------------------------- numeric edit

// A character as the window system delivers it to the edit's line edit.
void Taper(vcl::TCustomEdit& AEdit, QChar AChar, int AKey) {
    QKeyEvent appui(QEvent::KeyPress, AKey, Qt::NoModifier, QString(AChar));
    QCoreApplication::sendEvent(AEdit.LigneEdition(), &appui);
    QKeyEvent relache(QEvent::KeyRelease, AKey, Qt::NoModifier, QString(AChar));
    QCoreApplication::sendEvent(AEdit.LigneEdition(), &relache);
}

class SkinNumericEdit : public ::testing::Test {
protected:
    void SetUp() override {
        essai::AssurerApplicationGraphique();
        Hote = std::make_unique<QWidget>();
        E = std::make_unique<TOvbsSkinNumericEdit>();
        E->SetParentWidget(Hote.get());
        E->SetBounds(0, 0, 120, 20);
        E->HandleNeeded();
        E->OnAutoCorrectionMinMax = [this](vcl::TCustomControl* S) {
            EXPECT_EQ(S, E.get());
            ++Corrections;
        };
    }
    std::unique_ptr<QWidget> Hote;
    std::unique_ptr<TOvbsSkinNumericEdit> E;
    int Corrections = 0;
};

TEST_F(SkinNumericEdit, FullStopTypesTheDecimalSeparator) {
    TPorteeFormatSettings francais(TFormatSettings::Francais());
    E->ValueType = TValueType::vtFloat;
    E->SetText(QString());
    Taper(*E, u'1', Qt::Key_1);
    Taper(*E, u'.', Qt::Key_Period);
    Taper(*E, u'5', Qt::Key_5);
    EXPECT_EQ(E->Text(), QStringLiteral("1,5"));
    EXPECT_EQ(E->Value(), 1.5);
}

TEST_F(SkinNumericEdit, LeavingOutOfBoundsAnnouncesTheCorrection) {
    struct Cas {
        const char* Nom;
        double Min, Max;
        QString Texte;
        int Corrections;
        QString Affiche;
    };
    for (const Cas& c : {Cas{"au-dessus", 0, 20, QStringLiteral("25"), 1, QStringLiteral("20")},
                         Cas{"en dessous", 5, 20, QStringLiteral("-3"), 1, QStringLiteral("5")},
                         Cas{"dans les bornes", 0, 20, QStringLiteral("12"), 0, QStringLiteral("12")},
                         Cas{"illisible: la valeur courante", 0, 20, QStringLiteral("abc"), 0, QStringLiteral("7")},
                         Cas{"sans bornes", 0, 0, QStringLiteral("25"), 0, QStringLiteral("25")}}) {
        Corrections = 0;
        E->MinValue = 0;
        E->MaxValue = 20;
        E->SetValue(7);
        E->MinValue = c.Min;
        E->MaxValue = c.Max;
        E->SetText(c.Texte);
        E->SetSelStart(1);
        E->PerformExit();
        EXPECT_EQ(Corrections, c.Corrections) << c.Nom;
        EXPECT_EQ(E->Text(), c.Affiche) << c.Nom;
        EXPECT_EQ(E->SelStart(), 0) << c.Nom;
    }
}

} // namespace
