#include "ui/controls/OvEditEntier.h"
#include "ui/controls/OvEditHeure.h"
#include "ui/controls/OvEditReel.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vsm;

namespace {

int QtTouche(QChar c) {
    if (c >= u'0' && c <= u'9')
        return Qt::Key_0 + (c.unicode() - u'0');
    if (c >= u'a' && c <= u'z')
        return Qt::Key_A + (c.unicode() - u'a');
    switch (c.unicode()) {
    case u'-':
        return Qt::Key_Minus;
    case u',':
        return Qt::Key_Comma;
    case u'.':
        return Qt::Key_Period;
    default:
        return Qt::Key_unknown;
    }
}

// Keys as the window system delivers them, to the edit's line edit.
void Envoyer(vcl::TCustomEdit& AEdit, int AKey, const QString& ATexte = QString()) {
    QKeyEvent appui(QEvent::KeyPress, AKey, Qt::NoModifier, ATexte);
    QCoreApplication::sendEvent(AEdit.LigneEdition(), &appui);
    QKeyEvent relache(QEvent::KeyRelease, AKey, Qt::NoModifier, ATexte);
    QCoreApplication::sendEvent(AEdit.LigneEdition(), &relache);
}

void Taper(vcl::TCustomEdit& AEdit, const QString& ATexte) {
    for (QChar c : ATexte)
        Envoyer(AEdit, QtTouche(c), QString(c));
}

void Effacer(vcl::TCustomEdit& AEdit) { Envoyer(AEdit, Qt::Key_Backspace, QStringLiteral("\b")); }

// Every edit sits in a host window; beeps are counted.
class EditsNumeriques : public ::testing::Test {
protected:
    void SetUp() override {
        essai::AssurerApplicationGraphique();
        FHote = std::make_unique<QWidget>();
        FHote->resize(300, 100);
        FAncienBip = vcl::PoserBip([this] { ++Bips; });
    }
    void TearDown() override { vcl::PoserBip(FAncienBip); }

    template <class E>
    std::unique_ptr<E> Creer() {
        auto e = std::make_unique<E>();
        e->SetParentWidget(FHote.get());
        e->SetBounds(0, 0, 120, 20);
        e->HandleNeeded();
        return e;
    }

    int Bips = 0;
    std::unique_ptr<QWidget> FHote;
    std::function<void()> FAncienBip;
};

} // namespace

// ------------------------------------------------------------------ integer

TEST_F(EditsNumeriques, EntierFrappeFiltree) {
    struct Cas {
        const char* nom;
        bool negatif;
        int32_t min, max;
        const char* frappe;
        const char* texte;
        int32_t valeur;
        int bips;
    };
    const std::vector<Cas> cas = {
        // Positive bounds switch negatives off; the bound's length limits the digits.
        {"bornes 0..20", true, 0, 20, "-250", "25", 25, 2},
        // The governing bound of a negative value is the minimum: two characters.
        {"bornes -5..10", true, -5, 10, "-12", "-1", -1, 1},
        {"bornes -5..10 positif", true, -5, 10, "123", "12", 12, 1},
        {"bornes -50..-10", true, -50, -10, "-123", "-12", -12, 1},
        {"sans bornes", false, 0, 0, "-123456789", "123456789", 123456789, 1},
        {"sans bornes avec signe", true, 0, 0, "-4-2", "-42", -42, 1},
        {"lettres", true, 0, 0, "4a.2", "42", 42, 2},
    };
    for (const Cas& c : cas) {
        auto e = Creer<TOvEditEntier>();
        e->SetBornes(c.negatif, c.min, c.max);
        e->SetValeur(0);
        e->SelectAll();
        Bips = 0;
        Taper(*e, QString::fromLatin1(c.frappe));
        EXPECT_EQ(e->Text(), QString::fromLatin1(c.texte)) << c.nom;
        EXPECT_EQ(e->Valeur(), c.valeur) << c.nom;
        EXPECT_EQ(Bips, c.bips) << c.nom;
    }
}

TEST_F(EditsNumeriques, EntierBornesTesteesSeulementALaFin) {
    auto e = Creer<TOvEditEntier>();
    e->SetBornes(true, 0, 20);
    EXPECT_FALSE(e->AvecNegatif());
    EXPECT_TRUE(e->AvecBornes());
    e->SetValeur(0);
    e->SelectAll();
    Taper(*e, QStringLiteral("25"));
    EXPECT_EQ(e->Valeur(), 25);
    EXPECT_FALSE(e->ValeurDansBornes());
    e->SetBornes(true, 7, 7);
    EXPECT_TRUE(e->AvecNegatif());
    EXPECT_TRUE(e->ValeurDansBornes());
}

TEST_F(EditsNumeriques, EntierTexteEfaceOuMalForme) {
    auto e = Creer<TOvEditEntier>();
    e->SetValeur(7);
    e->SelectAll();
    Effacer(*e);
    EXPECT_EQ(e->Text(), QStringLiteral("7"));
    EXPECT_EQ(e->Valeur(), 7);

    e->SetVideAutorise(true);
    e->SelectAll();
    Effacer(*e);
    EXPECT_TRUE(e->EstVide());
    EXPECT_EQ(e->Valeur(), 0);

    // A paste that gives no integer puts the text of the value back; so
    // does one beyond 32 bits.
    e->SetValeur(12);
    e->SetSelStart(2);
    e->SetSelText(QStringLiteral("x"));
    EXPECT_EQ(e->Text(), QStringLiteral("12"));
    e->SetSelStart(2);
    e->SetSelText(QStringLiteral("999999999999"));
    EXPECT_EQ(e->Text(), QStringLiteral("12"));
    EXPECT_EQ(e->Valeur(), 12);
}

TEST_F(EditsNumeriques, EntierSansValeurEtSortie) {
    auto e = Creer<TOvEditEntier>();
    e->SetValeur(5);
    e->AfficherSansValeur();
    EXPECT_EQ(e->Text(), QStringLiteral("XXX"));
    EXPECT_EQ(e->Valeur(), 0);
    EXPECT_TRUE(e->EstSansValeur());
    e->PerformExit();
    EXPECT_EQ(e->Text(), QStringLiteral("XXX"));
    // The placeholder is recognised whatever its case.
    e->AfficherSansValeur(QStringLiteral("Aucun"));
    e->SetTexteSansValeur(QStringLiteral("aucun"));
    EXPECT_TRUE(e->EstSansValeur());

    // Leaving the edit writes the value's own text.
    e->SetValeur(7);
    e->SetSelStart(0);
    Taper(*e, QStringLiteral("00"));
    EXPECT_EQ(e->Text(), QStringLiteral("007"));
    e->PerformExit();
    EXPECT_EQ(e->Text(), QStringLiteral("7"));
}

TEST_F(EditsNumeriques, EditsNumeriquesPrennentLeursTouches) {
    auto e = Creer<TOvEditEntier>();
    auto r = Creer<TOvEditReel>();
    for (vcl::TCustomEdit* edit : {static_cast<vcl::TCustomEdit*>(e.get()), static_cast<vcl::TCustomEdit*>(r.get())}) {
        EXPECT_TRUE(edit->ParametresFenetre().Style & vcl::ES_RIGHT);
        EXPECT_TRUE(edit->LigneEdition()->alignment() & Qt::AlignRight);
        std::vector<uint16_t> recues;
        edit->OnKeyDown = [&](vcl::TCustomControl*, uint16_t& AKey, vcl::TShiftState) { recues.push_back(AKey); };
        Envoyer(*edit, Qt::Key_Tab, QStringLiteral("\t"));
        Envoyer(*edit, Qt::Key_Return, QStringLiteral("\r"));
        Envoyer(*edit, Qt::Key_Escape, QStringLiteral("\x1b"));
        Envoyer(*edit, Qt::Key_Up);
        EXPECT_EQ(recues, (std::vector<uint16_t>{vcl::VK_TAB, vcl::VK_RETURN, vcl::VK_ESCAPE, vcl::VK_UP}));
        edit->OnKeyDown = nullptr;
    }
}

// --------------------------------------------------------------------- real

TEST_F(EditsNumeriques, ReelFrappeFiltree) {
    TFormatSettings point = TFormatSettings::Francais();
    point.DecimalSeparator = u'.';
    struct Cas {
        const char* nom;
        bool negatif;
        int32_t decimales;
        double min, max;
        const char* frappe;
        const char* texte;
        double valeur;
        int bips;
    };
    const std::vector<Cas> cas = {
        // "," and "." both give the separator; a second one is refused.
        {"separateur", false, 0, 0, 0, "3,5,.2", "3.52", 3.52, 2},
        {"deux decimales", false, 2, 0, 0, "1.257", "1.25", 1.25, 1},
        {"bornes 0..100", false, 0, 0, 100, "1000", "100", 100, 1},
        {"bornes 0..100 decimales", false, 1, 0, 100, "99.55", "99.5", 99.5, 1},
        {"negatif", true, 0, -20, 20, "-15.5", "-15.5", -15.5, 0},
        {"negatif refuse", false, 0, 0, 0, "-1", "1", 1, 1},
        // A separator alone is a number being typed.
        {"separateur d'abord", false, 0, 0, 0, ".5", ".5", 0.5, 0},
    };
    for (const Cas& c : cas) {
        const TPorteeFormatSettings portee(point);
        auto e = Creer<TOvEditReel>();
        e->SetBornes(c.negatif, c.decimales, c.min, c.max);
        e->SetValeur(0);
        e->SelectAll();
        Bips = 0;
        Taper(*e, QString::fromLatin1(c.frappe));
        EXPECT_EQ(e->Text(), QString::fromLatin1(c.texte)) << c.nom;
        EXPECT_DOUBLE_EQ(e->Valeur(), c.valeur) << c.nom;
        EXPECT_EQ(Bips, c.bips) << c.nom;
    }
}

TEST_F(EditsNumeriques, ReelTexteDeLaValeur) {
    auto e = Creer<TOvEditReel>();
    e->SetBornes(false, 2, 0, 20);
    EXPECT_EQ(e->FormatAffichage(), QStringLiteral("0.00"));
    e->SetValeur(3.5);
    EXPECT_EQ(e->Text(), QStringLiteral("3,50"));
    e->SetBornes(false, 0, 0, 20);
    EXPECT_TRUE(e->FormatAffichage().isEmpty());
    e->SetValeur(2.25);
    EXPECT_EQ(e->Text(), QStringLiteral("2,25"));

    // No empty value: erasing puts the value back; so does leaving.
    e->SelectAll();
    Effacer(*e);
    EXPECT_EQ(e->Text(), QStringLiteral("2,25"));
    e->SetSelStart(4);
    Taper(*e, QStringLiteral("0"));
    EXPECT_EQ(e->Text(), QStringLiteral("2,250"));
    e->PerformExit();
    EXPECT_EQ(e->Text(), QStringLiteral("2,25"));
    e->AfficherSansValeur();
    e->PerformExit();
    EXPECT_EQ(e->Text(), QStringLiteral("XXX"));
    EXPECT_EQ(e->Valeur(), 0);

    // A whole part far beyond 64 bits is refused by length, not misread.
    e->SetBornes(false, 0, 0, 100);
    e->SetValeur(1);
    e->SelectAll();
    e->SetSelText(QString(30, u'9'));
    EXPECT_EQ(e->Text(), QStringLiteral("1"));
}

// --------------------------------------------------------------------- hour

TEST_F(EditsNumeriques, HeureFrappe) {
    struct Cas {
        const char* nom;
        const char* depart;
        int caret;
        const char* frappe;
        const char* texte;
    };
    const std::vector<Cas> cas = {
        {"premier chiffre corrige", "  :15", 0, "3", "23:15"},
        {"deuxieme chiffre ramene a 3", " 5:15", 0, "2", "23:15"},
        {"minutes trop grandes", "10:  ", 3, "7", "10:  "},
        {"heures trop grandes au deuxieme", "  :  ", 0, "24", "2 :  "},
        {"saisie complete", "  :  ", 0, "0945", "09:45"},
        {"curseur sur le separateur", "10:  ", 2, "7", "10:  "},
        {"curseur sur le separateur, minutes", "10:  ", 2, "5", "10:5 "},
        {"lettre", "10:  ", 3, "a", "10:  "},
        // The corrected hours would be no hour either: the key passes.
        {"heures et minutes fausses", "  :99", 0, "3", "3 :99"},
    };
    for (const Cas& c : cas) {
        auto e = Creer<TOvEditHeure>();
        EXPECT_EQ(e->EditMask(), QStringLiteral("!90:00;1; "));
        e->SetText(QString::fromLatin1(c.depart));
        e->SetSelStart(c.caret);
        Taper(*e, QString::fromLatin1(c.frappe));
        EXPECT_EQ(e->Text(), QString::fromLatin1(c.texte)) << c.nom;
    }
}

TEST_F(EditsNumeriques, HeureLectureEtEcriture) {
    auto e = Creer<TOvEditHeure>();
    EXPECT_EQ(e->Text(), QStringLiteral("  :  "));
    e->SetText(QStringLiteral(" 9:3 "));
    int32_t h = 0, m = 0;
    e->LireHeuresMinutes(h, m);
    EXPECT_EQ(h, 9);
    EXPECT_EQ(m, 30);
    EXPECT_DOUBLE_EQ(e->GetHeure(), (9 * 60 + 30) / 1440.0);
    EXPECT_EQ(e->Text(), QStringLiteral("09:30"));

    e->SetSeparateur(u'h');
    EXPECT_EQ(e->Parametres().TimeSeparator, QChar(u'h'));
    e->SetHeure(EncodeTime(7, 5, 0, 0));
    EXPECT_EQ(e->Text(), QStringLiteral("07h05"));

    // Backspace blanks the digit before the caret, skipping the separator.
    e->SetSelStart(3);
    Effacer(*e);
    EXPECT_EQ(e->Text(), QStringLiteral("0 h05"));

    // A pasted text beyond 23:59 is no time of day.
    e->SetText(QStringLiteral("99h99"));
    EXPECT_THROW(e->GetHeure(), EConvertError);
    // Letters pasted are blanked by the mask.
    e->SetText(QStringLiteral("1xh2y"));
    EXPECT_EQ(e->Text(), QStringLiteral("1 h2 "));
}
