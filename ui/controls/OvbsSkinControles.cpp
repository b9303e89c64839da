#include "ui/controls/OvbsSkinControles.h"

#include "platform/vcl/Images.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/controls/OvbsUtils.h"

#include <QtGui/QImage>

namespace vsm {

namespace {

constexpr TColor cVertJauge = TColor(0x33FF33); // the same green in both byte orders
constexpr int cHauteurInitiale = 17;

// The rounded region of the control (kind 0), or none without a description.
void AppliquerRegion(skin::TbsSkinControl& AControle) {
    vcl::TRegion region;
    if (AControle.Description()) {
        for (const QRect& r : CreerRegionControle(&AControle, 0))
            region.Unir(vcl::TRegion::Rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()));
    }
    AControle.SetWindowRgn(region);
    AControle.Invalidate();
}

} // namespace

// ------------------------------------------------------------ scroll bar

TOvbsSkinScrollBar::TOvbsSkinScrollBar(vcl::TCustomControl* AOwner) : skin::TbsSkinScrollBar(AOwner), FSkin(this) {}

TOvbsSkinScrollBar::~TOvbsSkinScrollBar() { FSkin.MarquerDestruction(); }

void TOvbsSkinScrollBar::GetSkinData() {
    skin::TbsSkinScrollBar::GetSkinData();
    FRectImageInactive = {};
    FEtirements = {};
    const skin::TbsDataSkinControl* d = Description();
    if (!d)
        return;
    FRectImageInactive = skin::LireRectangle(d, QStringLiteral("DisabledRect"));
    if (FRectImageInactive.Width() <= 0 || FRectImageInactive.Height() <= 0)
        FRectImageInactive = SkinRect();
    const QStringList valeurs = d->Proprietes.value(QStringLiteral("DisabledStretch")).split(QLatin1Char(','));
    if (valeurs.size() == 8)
        for (int i = 0; i < 8; ++i)
            FEtirements[size_t(i)] = valeurs[i].trimmed().toInt();
}

void TOvbsSkinScrollBar::DrawSkin(vcl::TCanvas& ACanvas) {
    if (Enabled() || !Picture()) {
        skin::TbsSkinScrollBar::DrawSkin(ACanvas);
        return;
    }
    if (Kind == skin::TScrollBarKind::sbHorizontal)
        DrawStretched(ACanvas, FRectImageInactive, FEtirements[0], FEtirements[2]);
    else
        DrawStretched(ACanvas, FRectImageInactive, FEtirements[5], FEtirements[7]);
}

void TOvbsSkinScrollBar::CreateControlRegion() { AppliquerRegion(*this); }

void TOvbsSkinScrollBar::EraseBackground() {
    FSkin.InitSiNecessaire();
    skin::TbsSkinScrollBar::EraseBackground();
}

// ----------------------------------------------------------------- gauge

TOvbsSkinGauge::TOvbsSkinGauge(vcl::TCustomControl* AOwner)
    : skin::TbsSkinGauge(AOwner), FSkin(this), FOvCouleur(cVertJauge), FCouleurDominante(cVertJauge) {
    SetHeight(cHauteurInitiale);
}

TOvbsSkinGauge::~TOvbsSkinGauge() { FSkin.MarquerDestruction(); }

void TOvbsSkinGauge::GetSkinData() {
    skin::TbsSkinGauge::GetSkinData();
    if (!SkinData() || !FPicture)
        return;
    if (FCopie && FSourceCopie == FPicture) {
        // The skin's picture is unchanged: keep drawing from the copy.
        FPicture = FCopie.get();
        return;
    }
    // Re-tinting works on a copy: the skin's picture is shared by every
    // gauge.
    FSourceCopie = FPicture;
    FCopie = std::make_unique<vcl::TBitmap>();
    FCopie->Assign(*FPicture);
    FPicture = FCopie.get();
    const vcl::TRect& p = ProgressRect();
    vcl::TBitmap partie;
    if (p.Width() > 0 && p.Height() > 0)
        partie.SetImage(FCopie->Image().copy(p.Left, p.Top, p.Width(), p.Height()));
    else
        partie.Assign(*FCopie);
    FCouleurDominante = TUtilitairesCouleur::CouleurDominante(partie);
    if (FOvCouleur != FCouleurDominante)
        TOvbsSkinData::ChangerCouleur(*FCopie, FCouleurDominante, false, FOvCouleur);
}

void TOvbsSkinGauge::SetOvCouleur(TColor AValeur) {
    if (AValeur == FOvCouleur)
        return;
    if (SkinData() && !SkinData()->Empty() && FCopie)
        TOvbsSkinData::ChangerCouleur(*FCopie, FOvCouleur, false, AValeur);
    FOvCouleur = AValeur;
    Invalidate();
}

void TOvbsSkinGauge::CreateControlRegion() { AppliquerRegion(*this); }

void TOvbsSkinGauge::EraseBackground() {
    FSkin.InitSiNecessaire();
    skin::TbsSkinGauge::EraseBackground();
}

// ----------------------------------------------------------------- panels

TOvbsSkinPanel::TOvbsSkinPanel(vcl::TCustomControl* AOwner) : skin::TbsSkinPanel(AOwner), FSkin(this) {
    SetSkinDataName(QStringLiteral("panel"));
    SetHeight(cHauteurInitiale);
}

TOvbsSkinPanel::~TOvbsSkinPanel() { FSkin.MarquerDestruction(); }

void TOvbsSkinPanel::CreateControlRegion() { AppliquerRegion(*this); }

void TOvbsSkinPanel::EraseBackground() {
    FSkin.InitSiNecessaire();
    skin::TbsSkinPanel::EraseBackground();
}

TOvbsSkinPanelEdit::TOvbsSkinPanelEdit(vcl::TCustomControl* AOwner) : TOvbsSkinPanel(AOwner) {
    Font().Name = QStringLiteral("Arial");
    Font().Height = -11; // 8 points
    Font().Style = {vcl::TFontStyle::fsBold};
    Font().Color = clBlack;
}

vcl::TRect TOvbsSkinPanelEdit::RectangleEdition(int) {
    const vcl::TRect r = ClientRect();
    return {r.Left + 2, r.Top + 1, r.Right - 2, r.Bottom - 1};
}

// -------------------------------------------------------------- list view

TOvbsSkinListView::TOvbsSkinListView(vcl::TCustomControl* AOwner) : skin::TbsSkinListView(AOwner), FSkin(this) {
    SetHeight(cHauteurInitiale);
}

TOvbsSkinListView::~TOvbsSkinListView() { FSkin.MarquerDestruction(); }

void TOvbsSkinListView::EraseBackground() {
    FSkin.InitSiNecessaire();
    // The plain windowed control's erase: nothing of the engine's.
}

// ----------------------------------------------------------------- slider

TOvbsSkinSlider::TOvbsSkinSlider(vcl::TCustomControl* AOwner) : skin::TbsSkinSlider(AOwner), FSkin(this) {
    SetSkinDataName(QStringLiteral("slider"));
    SetHeight(cHauteurInitiale);
    FSkin.SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvbsSkinSlider::EtapeSkin));
}

TOvbsSkinSlider::~TOvbsSkinSlider() { FSkin.MarquerDestruction(); }

void TOvbsSkinSlider::EtapeSkin(TOvbsSkinData* ASkinData) {
    GetSkinData();
    if (ASkinData)
        Color = ASkinData->SkinJeuxCouleurs().CouleurLight;
    Invalidate();
}

void TOvbsSkinSlider::EraseBackground() {
    FSkin.InitSiNecessaire();
    skin::TbsSkinSlider::EraseBackground();
}

} // namespace vsm
