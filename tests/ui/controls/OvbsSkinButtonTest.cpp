#include "ui/controls/OvbsSkinButton.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "ui/controls/OvbsUtils.h"

#include "platform/vcl/Images.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvbsSkinData.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

using namespace vsm;
using vcl::TMouseButton;

namespace {

// A form that keeps its modal result and tells its buttons where the focus is.
class TFormeEssai : public vcl::TCustomControl, public vcl::IFormeParente {
public:
    vcl::TModalResult Resultat = -1;
    vcl::TModalResult ModalResult() const override { return Resultat; }
    void SetModalResult(vcl::TModalResult AValeur) override { Resultat = AValeur; }
    void FocusChanged(vcl::TCustomControl* AActif) override { NotifierChangementFocus(this, AActif); }
};

class Bouton : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }

    std::unique_ptr<TOvbsSkinButton> Creer(int ALeft, const QString& ACaption, int AGroupe = -1) {
        auto b = std::make_unique<TOvbsSkinButton>();
        b->SetParent(&FForme);
        b->SetBounds(ALeft, 10, 75, 26);
        b->SetGroupeAlignementIndex(AGroupe);
        b->SetCaption(ACaption);
        b->OnClickBouton = [this](vcl::TCustomControl* ASender) { Clics.push_back(ASender); };
        return b;
    }
    static void Cliquer(TOvbsSkinButton& ABouton, int AX = 5, int AY = 5) {
        ABouton.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 5, 5);
        ABouton.PerformMouseUp(TMouseButton::mbLeft, 0, AX, AY);
    }

    TFormeEssai FForme;
    std::vector<vcl::TCustomControl*> Clics;
};

TEST_F(Bouton, HouseWidthFollowsTheCaption) {
    auto b = Creer(100, QString());
    struct Cas {
        QString Caption;
        int Ajout;
    } cas[] = {
        {QStringLiteral("Oui"), 30},
        {QStringLiteral("Enregistrer et fermer la fiche"), 60}, // 30 characters
        {QStringLiteral("Un libellé de vingt-cinq."), 30},      // 25 characters
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Caption.toStdString());
        b->SetCaption(c.Caption);
        const int texte = TOvRetaillageObjet::LargeurTexteSelonPolice(b->Font(), c.Caption);
        EXPECT_EQ(b->Width(), std::max(75, texte + c.Ajout));
    }
    // Right-justified by default: the right edge stays.
    b->SetCaption(QStringLiteral("Oui"));
    const int droite = b->Left() + b->Width();
    b->SetCaption(QStringLiteral("Enregistrer et fermer la fiche"));
    EXPECT_EQ(b->Left() + b->Width(), droite);

    b->SetCharteGraphique(false);
    b->SetWidth(90);
    b->SetCaption(QStringLiteral("Non"));
    EXPECT_EQ(b->Width(), 90);
}

TEST_F(Bouton, AlignmentGroupStaysEdgeToEdge) {
    for (auto alignement : {TOvGroupeAlignement::gaDroite, TOvGroupeAlignement::gaGauche}) {
        SCOPED_TRACE(int(alignement));
        auto a = Creer(100, QStringLiteral("A"), 1);
        auto b = Creer(175, QStringLiteral("B"), 1);
        auto c = Creer(250, QStringLiteral("C"), 1);
        auto autre = Creer(400, QStringLiteral("Autre"), 2);
        a->SetGroupeAlignement(alignement);
        EXPECT_EQ(c->GroupeAlignement(), alignement);
        EXPECT_EQ(autre->GroupeAlignement(), TOvGroupeAlignement::gaDroite);
        const int gauche = a->Left(), droite = c->Left() + c->Width();

        // Grows by more than a neighbour's width: the order must hold.
        b->SetCaption(QStringLiteral("Un libellé nettement plus long"));
        EXPECT_GT(b->Width(), 75);
        EXPECT_EQ(a->Left() + a->Width(), b->Left());
        EXPECT_EQ(b->Left() + b->Width(), c->Left());
        if (alignement == TOvGroupeAlignement::gaDroite)
            EXPECT_EQ(c->Left() + c->Width(), droite);
        else
            EXPECT_EQ(a->Left(), gauche);
        EXPECT_EQ(autre->Left(), 400);
    }
}

TEST_F(Bouton, ToggleGroups) {
    for (bool tousLeves : {false, true}) {
        SCOPED_TRACE(tousLeves);
        auto a = Creer(0, QStringLiteral("A"));
        auto b = Creer(100, QStringLiteral("B"));
        for (auto* x : {a.get(), b.get()}) {
            x->SetGroupIndex(1);
            x->AllowAllUp = tousLeves;
            EXPECT_FALSE(x->CanFocused());
        }
        Cliquer(*a);
        EXPECT_TRUE(a->Down());
        Cliquer(*b);
        EXPECT_TRUE(b->Down());
        EXPECT_EQ(a->Down(), tousLeves);
        // Clicking a down button raises it only when all may be up.
        Cliquer(*b);
        EXPECT_EQ(b->Down(), !tousLeves);
        Clics.clear();
    }
}

TEST_F(Bouton, ReleasingOutsideDoesNotClick) {
    auto b = Creer(0, QStringLiteral("OK"));
    b->ModalResult = vcl::mrOk;
    Cliquer(*b, 200, 5);
    EXPECT_FALSE(b->Down());
    EXPECT_TRUE(Clics.empty());
    EXPECT_EQ(FForme.Resultat, -1);

    Cliquer(*b);
    EXPECT_EQ(Clics.size(), 1u);
    EXPECT_EQ(FForme.Resultat, vcl::mrOk);
}

TEST_F(Bouton, DefaultAndCancelKeys) {
    auto ok = Creer(0, QStringLiteral("OK"));
    auto annuler = Creer(100, QStringLiteral("Annuler"));
    ok->SetDefault(true);
    annuler->Cancel = true;
    annuler->ModalResult = vcl::mrCancel;
    ok->FocusChange(nullptr);
    annuler->FocusChange(nullptr);

    EXPECT_TRUE(ok->DialogKey(vcl::VK_RETURN, 0));
    EXPECT_FALSE(annuler->DialogKey(vcl::VK_RETURN, 0));
    EXPECT_FALSE(annuler->DialogKey(vcl::VK_ESCAPE, vcl::ssShift));
    EXPECT_TRUE(annuler->DialogKey(vcl::VK_ESCAPE, 0));
    EXPECT_EQ(FForme.Resultat, vcl::mrCancel);
    EXPECT_FALSE(ok->DialogKey(vcl::VK_ESCAPE, 0));

    // The focus on another button makes that one the default.
    NotifierChangementFocus(&FForme, annuler.get());
    EXPECT_FALSE(ok->ActeCommeDefaut());
    EXPECT_TRUE(annuler->ActeCommeDefaut());
    ok->SetEnabled(false);
    NotifierChangementFocus(&FForme, &FForme);
    EXPECT_TRUE(ok->ActeCommeDefaut());
    EXPECT_FALSE(ok->DialogKey(vcl::VK_RETURN, 0)); // disabled

    auto fichier = Creer(200, QStringLiteral("&Fichier"));
    EXPECT_TRUE(fichier->DialogChar(u'f'));
    EXPECT_FALSE(fichier->DialogChar(u'i'));
}

TEST_F(Bouton, GlyphNumbers) {
    auto b = Creer(0, QStringLiteral("G"));
    struct Cas {
        int NumGlyphs;
        bool Actif, Enfonce, Survol;
        int Attendu;
    } cas[] = {
        {4, true, false, true, 4},   {4, true, true, true, 3},    {4, true, false, false, 1},
        {4, false, false, false, 2}, {3, true, false, true, 1},   {3, true, true, true, 3},
        {2, true, true, true, 1},    {1, false, false, false, 1}, {2, false, false, false, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.NumGlyphs << c.Actif << c.Enfonce << c.Survol);
        b->SetNumGlyphs(c.NumGlyphs);
        b->SetEnabled(c.Actif);
        EXPECT_EQ(b->NumeroGlyphe(c.Enfonce, c.Survol), c.Attendu);
    }
}

TEST_F(Bouton, RefusedValues) {
    auto b = Creer(0, QStringLiteral("V"));
    b->SetMargin(-2);
    EXPECT_EQ(b->Margin(), -1);
    b->SetMargin(4);
    EXPECT_EQ(b->Margin(), 4);
    b->SetNumGlyphs(7);
    EXPECT_EQ(b->NumGlyphs(), 4);
    b->SetCanFocused(false);
    EXPECT_FALSE(b->TabStop());
}

// A skin whose button face is one plain colour, without disabled picture.
QByteArray SkinBouton() {
    QImage image(75, 26, QImage::Format_RGB32);
    image.fill(QColor(0x40, 0x90, 0xC0));
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return QStringLiteral(R"({"version": 1,
        "controles": {"button": {"Picture": "bouton", "SkinRect": "0,0,75,26", "CaptionRect": "4,4,71,22",
                                 "FontColor": "000000"}},
        "images": {"bouton": "%1"}})")
        .arg(QString::fromLatin1(png.toBase64()))
        .toUtf8();
}

QRgb Rgb(TColor ACouleur) {
    const uint32_t c = uint32_t(ACouleur);
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

TEST_F(Bouton, DisabledWithoutDisabledPictureDrawsTheFaceWithGreyText) {
    TOvbsSkinData skin;
    skin.LoadFromBytes(SkinBouton());
    TJeuxCouleurs jeu = JeuDeCouleurs(0);
    jeu.CouleurMoyen1 = TColor(0x0000C0); // a red no face pixel has
    skin.SetSkinJeuxCouleurs(jeu);
    auto b = Creer(0, QStringLiteral("MMMM"));
    b->SetBounds(0, 0, 75, 26);
    b->Skinnable().SetOvSkinData(&skin);
    ASSERT_NE(b->Picture(), nullptr);
    EXPECT_EQ(b->CouleurInactive(), jeu.CouleurMoyen1);
    EXPECT_EQ(b->RectActif(), b->SkinRect()); // missing rectangles fall back
    EXPECT_EQ(b->RectEnfonce(), b->RectActif());
    EXPECT_EQ(b->RectInactif().Width(), 0);

    b->SetEnabled(false);
    const QImage rendu = b->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb face = b->Picture()->Image().pixel(1, 13);
    EXPECT_EQ(rendu.pixel(1, 13), face);
    bool texteGris = false;
    for (int y = 4; y < 22 && !texteGris; ++y)
        for (int x = 4; x < 71 && !texteGris; ++x)
            texteGris = rendu.pixel(x, y) == Rgb(jeu.CouleurMoyen1);
    EXPECT_TRUE(texteGris);
}

} // namespace
