#include "ui/controls/OvLabel.h"
#include "ui/controls/OvMenusEvenements.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include "platform/vcl/Menus.h"

#include <vector>

#include <gtest/gtest.h>

using namespace vsm;

namespace {

// A label whose text drawing is recorded, and whose repaints are counted.
class TLabelEssai : public TOvLabel {
public:
    using TOvLabel::TOvLabel;
    // Where DoDrawText drew (or, measuring, the extent it gave).
    vcl::TRect Tracer(vcl::TRect ARect, uint32_t AFlags) {
        std::vector<vcl::TOperationDessin> ops;
        Canvas().PoserEnregistreur([&](const vcl::TOperationDessin& o) { ops.push_back(o); });
        DoDrawText(ARect, AFlags);
        Canvas().PoserEnregistreur({});
        if (AFlags & vcl::DT_CALCRECT)
            return ARect;
        EXPECT_EQ(ops.size(), 1u);
        return ops.empty() ? vcl::TRect{} : ops.back().Rectangle;
    }
    void Invalidate() override {
        ++Invalidations;
        TOvLabel::Invalidate();
    }
    int Invalidations = 0;
};

class Etiquette : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }
};

} // namespace

TEST_F(Etiquette, LeTexteEstDessineDansLesMarges) {
    struct TCas {
        const char* Nom;
        int Haut, Gauche, Bas, Droite;
        vcl::TRect Demande;
        vcl::TRect Attendu;
    } cas[] = {
        {"sans marges: comme le label", 0, 0, 0, 0, {0, 0, 100, 20}, {0, 0, 100, 20}},
        {"marges sur le client", 2, 5, 3, 7, {0, 0, 100, 20}, {5, 2, 93, 17}},
        {"rectangle déjà dans les marges", 2, 5, 3, 7, {10, 4, 50, 10}, {10, 4, 50, 10}},
        {"rectangle plus grand que le client", 1, 1, 1, 1, {-5, -5, 120, 30}, {1, 1, 99, 19}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TLabelEssai label;
        label.SetBounds(0, 0, 100, 20);
        label.SetCaption(QStringLiteral("Texte"));
        label.Marges().SetTop(c.Haut);
        label.Marges().SetLeft(c.Gauche);
        label.Marges().SetBottom(c.Bas);
        label.Marges().SetRight(c.Droite);
        EXPECT_EQ(label.Tracer(c.Demande, 0), c.Attendu);
    }
}

TEST_F(Etiquette, LaMesureIgnoreLesMarges) {
    TLabelEssai sans;
    TLabelEssai avec;
    for (TLabelEssai* l : {&sans, &avec}) {
        l->SetBounds(0, 0, 100, 20);
        l->SetCaption(QStringLiteral("Appréciation"));
    }
    avec.Marges().SetLeft(10);
    avec.Marges().SetRight(10);
    avec.Marges().SetTop(4);
    const vcl::TRect a = sans.Tracer({0, 0, 100, 20}, vcl::DT_CALCRECT);
    const vcl::TRect b = avec.Tracer({0, 0, 100, 20}, vcl::DT_CALCRECT);
    EXPECT_EQ(a, b);
    EXPECT_GT(a.Width(), 0);

    // So an auto-sized label takes the size of its text alone.
    EXPECT_FALSE(avec.AutoSize()); // labels start without automatic size
    avec.SetAutoSize(true);
    sans.SetAutoSize(true);
    EXPECT_EQ(avec.Width(), sans.Width());
    EXPECT_EQ(avec.Height(), sans.Height());
}

TEST_F(Etiquette, ChangerUneMargeRedessine) {
    TLabelEssai label;
    EXPECT_EQ(label.Marges().GetOwner(), &label);
    for (int i = 0; i < 4; ++i) {
        const int avant = label.Invalidations;
        label.Marges().SetMarge(i, 3);
        EXPECT_EQ(label.Invalidations, avant + 1);
        EXPECT_EQ(label.Marges().GetMarge(i), 3);
    }
    EXPECT_EQ(label.Marges().Top(), 3);
    EXPECT_EQ(label.Marges().Right(), 3);
}

TEST(ViderMenu, RetireTousLesElements) {
    vcl::TMenuPopup menu;
    ViderMenu(menu); // empty: nothing to do
    EXPECT_EQ(menu.Items().Count(), 0);
    menu.Items().Add(QStringLiteral("Copier"));
    menu.Items().Add(QStringLiteral("Coller"))->Add(QStringLiteral("Sous-élément"));
    menu.Items().Add(QStringLiteral("-"));
    ViderMenu(menu);
    EXPECT_EQ(menu.Items().Count(), 0);
}

TEST(ForwardNotifyEvent, TransmetLExpediteurTantQueLeProprietaireVit) {
    essai::AssurerApplicationGraphique();
    vcl::TCustomControl expediteur;
    std::vector<vcl::TCustomControl*> recus;
    vcl::TCustomControl::TNotifyEvent evenement;
    {
        TPossesseurForwards proprietaire;
        CreerForwardNotifyEvent(proprietaire, [&](vcl::TCustomControl* s) { recus.push_back(s); }, evenement);
        EXPECT_EQ(proprietaire.Count(), 1);
        evenement(&expediteur);
        evenement(nullptr);
    }
    // The owner is gone with its closure: the event no longer calls it.
    evenement(&expediteur);
    EXPECT_EQ(recus, (std::vector<vcl::TCustomControl*>{&expediteur, nullptr}));
}
