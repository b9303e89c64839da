#include "platform/vcl/Edition.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vsm;
using namespace vsm::vcl;

namespace {

// An edit whose handlers drop, replace and record keys.
class TEditEssai : public TCustomEdit {
public:
    std::vector<QString> Journal;
    int Changements = 0;

protected:
    void KeyDown(uint16_t& AKey, TShiftState AShift) override {
        Journal.push_back(QStringLiteral("down %1").arg(AKey));
        if (AKey == VK_F1)
            AKey = 0;
        TCustomEdit::KeyDown(AKey, AShift);
    }
    void KeyPress(QChar& AKey) override {
        Journal.push_back(QStringLiteral("press ") + AKey);
        if (AKey == u'x')
            AKey = QChar();
        else if (AKey == u'y')
            AKey = u'Y';
        TCustomEdit::KeyPress(AKey);
    }
    void Change() override {
        ++Changements;
        TCustomEdit::Change();
    }
};

void Envoyer(TCustomEdit& AEdit, int AKey, const QString& ATexte = QString(),
             Qt::KeyboardModifiers AModificateurs = Qt::NoModifier) {
    QKeyEvent appui(QEvent::KeyPress, AKey, AModificateurs, ATexte);
    QCoreApplication::sendEvent(AEdit.LigneEdition(), &appui);
}

void Taper(TCustomEdit& AEdit, const QString& ATexte) {
    for (QChar c : ATexte) {
        int touche = Qt::Key_unknown;
        if (c >= u'0' && c <= u'9')
            touche = Qt::Key_0 + (c.unicode() - u'0');
        else if (c >= u'a' && c <= u'z')
            touche = Qt::Key_A + (c.unicode() - u'a');
        Envoyer(AEdit, touche, QString(c));
    }
}

class Edition : public ::testing::Test {
protected:
    void SetUp() override {
        essai::AssurerApplicationGraphique();
        FHote = std::make_unique<QWidget>();
        FAncienBip = PoserBip([this] { ++Bips; });
    }
    void TearDown() override { PoserBip(FAncienBip); }
    template <class E>
    std::unique_ptr<E> Creer() {
        auto e = std::make_unique<E>();
        e->SetParentWidget(FHote.get());
        e->SetBounds(0, 0, 100, 20);
        e->HandleNeeded();
        return e;
    }
    int Bips = 0;
    std::unique_ptr<QWidget> FHote;
    std::function<void()> FAncienBip;
};

} // namespace

TEST_F(Edition, LesGestionnairesVoientEtChangentLesTouches) {
    auto e = Creer<TEditEssai>();
    Taper(*e, QStringLiteral("axyb"));
    EXPECT_EQ(e->Text(), QStringLiteral("aYb"));
    e->Journal.clear();
    // A key dropped at KeyDown gives no KeyPress; a shortcut gives none either.
    Envoyer(*e, Qt::Key_F1);
    Envoyer(*e, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    EXPECT_EQ(e->SelLength(), 3); // the line edit's own select-all
    Envoyer(*e, Qt::Key_Left);
    EXPECT_EQ(e->Journal,
              (std::vector<QString>{QStringLiteral("down 112"), QStringLiteral("down 65"), QStringLiteral("down 37")}));
}

TEST_F(Edition, TexteSelectionEtChangements) {
    auto e = Creer<TEditEssai>();
    e->Changements = 0;
    e->SetText(QStringLiteral("bonjour"));
    EXPECT_EQ(e->Changements, 1);
    EXPECT_EQ(e->SelStart(), 0); // setting the text puts the caret at the start
    e->SetSelStart(3);
    e->SetSelLength(2);
    EXPECT_EQ(e->SelText(), QStringLiteral("jo"));
    e->SetSelText(QStringLiteral("-"));
    EXPECT_EQ(e->Text(), QStringLiteral("bon-ur"));
    EXPECT_EQ(e->Changements, 2);
    e->SetMaxLength(6);
    Taper(*e, QStringLiteral("z"));
    EXPECT_EQ(e->Text(), QStringLiteral("bon-ur"));
    e->SetReadOnly(true);
    e->SelectAll();
    Envoyer(*e, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(e->Text(), QStringLiteral("bon-ur"));
}

TEST_F(Edition, Masque) {
    auto e = Creer<TCustomMaskEdit>();
    e->SetEditMask(QStringLiteral("00/99\\0;1;_"));
    EXPECT_EQ(e->Text(), QStringLiteral("__/__0"));
    EXPECT_EQ(e->CaractereBlanc(), QChar(u'_'));
    e->SetSelStart(0);
    // Typing overwrites and skips the literals; a refused character beeps.
    Taper(*e, QStringLiteral("12a3"));
    EXPECT_EQ(e->Text(), QStringLiteral("12/3_0"));
    EXPECT_EQ(Bips, 1);
    EXPECT_EQ(e->SelStart(), 4);
    Taper(*e, QStringLiteral("45"));
    EXPECT_EQ(e->Text(), QStringLiteral("12/340"));
    // Backspace blanks the position before the caret, over the literals;
    // Delete the one at the caret.
    e->SetSelStart(3);
    Envoyer(*e, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(e->Text(), QStringLiteral("1_/340"));
    EXPECT_EQ(e->SelStart(), 1);
    e->SetSelStart(0);
    Envoyer(*e, Qt::Key_Delete);
    EXPECT_EQ(e->Text(), QStringLiteral("__/340"));
    // A pasted text is put back into the mask's shape.
    e->SelectAll();
    e->SetSelText(QStringLiteral("9x9"));
    EXPECT_EQ(e->Text(), QStringLiteral("9_/__0"));
}

TEST_F(Edition, LaFenetreDetruiteParSonParent) {
    // The host goes first and takes the edit's window with it: the edit
    // stays usable and makes a new window when asked.
    auto e = Creer<TEditEssai>();
    e->SetText(QStringLiteral("abc"));
    FHote.reset();
    EXPECT_FALSE(e->HandleAllocated());
    EXPECT_TRUE(e->Text().isEmpty());
    e->SetText(QStringLiteral("de"));
    QWidget autre;
    e->SetParentWidget(&autre);
    e->HandleNeeded();
    EXPECT_EQ(e->LigneEdition()->parentWidget()->parentWidget(), e->Widget());
    EXPECT_EQ(e->Text(), QStringLiteral("de"));
    e.reset();
}
