#include "ui/controls/OvbsSkinDateEdit.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include "platform/vcl/Edition.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

using namespace vsm;

namespace {

class ChampDate : public ::testing::Test {
protected:
    void SetUp() override {
        essai::AssurerApplicationGraphique();
        FAncienBip = vcl::PoserBip([this] { ++FBips; });
    }
    void TearDown() override { vcl::PoserBip(FAncienBip); }
    // Types the characters one by one, as the keyboard would.
    static void Taper(TOvbsSkinDateEdit& AEdit, const QString& ATexte) {
        for (QChar c : ATexte) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(AEdit.LigneEdition(), &e);
        }
    }
    int FBips = 0;
    std::function<void()> FAncienBip;
};

TEST_F(ChampDate, PartialTextRules) {
    TOvbsSkinDateEdit e;
    e.SetMinDate(EncodeDate(2012, 9, 1));
    e.SetJoursInterdits({TbsDaysOfWeek::Sat, TbsDaysOfWeek::Sun});
    struct Cas {
        const char* Texte;
        bool Valide;
    } cas[] = {
        {"  /  /    ", true},  {"3 /  /    ", true},  {"4 /  /    ", false}, {"31/  /    ", true},
        {"32/  /    ", false}, {"00/  /    ", false}, {"31/1 /    ", true},  {"31/2 /    ", false},
        {"31/13/    ", false}, {"12/10/0   ", false}, {"12/10/2   ", true},  {"31/08/2012", false},
        {"30/02/2013", false}, {"13/10/2012", false}, {"12/10/2012", true},  {"1a/  /    ", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(e.TexteValide(QString::fromLatin1(c.Texte)), c.Valide) << c.Texte;
}

TEST_F(ChampDate, TypingAForbiddenDateIsRefused) {
    TOvbsSkinDateEdit e;
    e.SetJoursInterdits({TbsDaysOfWeek::Sat, TbsDaysOfWeek::Sun});
    int changements = 0;
    e.OnDateChange = [&](vcl::TCustomControl*) { ++changements; };
    Taper(e, QStringLiteral("1310201")); // 13 October 2012 is a Saturday
    Taper(e, QStringLiteral("2"));
    EXPECT_EQ(e.Text(), QStringLiteral("13/10/201 "));
    EXPECT_EQ(FBips, 1);
    EXPECT_EQ(e.Date(), 0);

    e.SetDateSansEvenement(0);
    e.SetSelStart(0);
    Taper(e, QStringLiteral("12102012")); // a Friday
    EXPECT_EQ(e.Text(), QStringLiteral("12/10/2012"));
    EXPECT_EQ(e.Date(), EncodeDate(2012, 10, 12));
    EXPECT_EQ(changements, 1);
}

TEST_F(ChampDate, SettersAndTheCalendar) {
    TOvbsSkinDateEdit e;
    int changements = 0;
    e.OnDateChange = [&](vcl::TCustomControl*) { ++changements; };
    e.SetDateSansEvenement(EncodeDate(2013, 5, 2));
    EXPECT_EQ(e.Text(), QStringLiteral("02/05/2013"));
    EXPECT_EQ(changements, 0);
    ASSERT_TRUE(bool(e.OnDateChange));
    e.SetDate(EncodeDate(2013, 5, 3));
    EXPECT_EQ(changements, 1);

    e.SetJoursInterdits({TbsDaysOfWeek::Wed});
    EXPECT_TRUE(e.Calendrier().JoursInterdits.Contient(TbsDaysOfWeek::Wed));
    e.AjouterJourInterdit(TbsDaysOfWeek::Mon);
    EXPECT_TRUE(e.JoursInterdits().Contient(TbsDaysOfWeek::Mon));
    EXPECT_TRUE(e.Calendrier().JoursInterdits.Contient(TbsDaysOfWeek::Mon));
    e.SetMaxDate(EncodeDate(2013, 6, 30));
    EXPECT_EQ(e.Calendrier().DateMax(), EncodeDate(2013, 6, 30));
    e.AjouterPeriodeInterdite(EncodeDate(2013, 6, 1), EncodeDate(2013, 6, 2));
    EXPECT_TRUE(e.EstDateInterdite(EncodeDate(2013, 6, 2) + 0.25));
    EXPECT_FALSE(e.EstDateInterdite(EncodeDate(2013, 6, 4)));
    EXPECT_TRUE(e.EstDateInterdite(EncodeDate(2013, 7, 2)));
}

} // namespace
