#include "ui/controls/OvbsSkinControles.h"

#include "platform/vcl/Images.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/controls/OvbsUtils.h"

#include <QtGui/QImage>

#include <algorithm>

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
    if (!Picture()) {
        DessinerSansSkin(ACanvas);
        return;
    }
    if (Enabled()) {
        skin::TbsSkinScrollBar::DrawSkin(ACanvas);
        return;
    }
    if (Kind == skin::TScrollBarKind::sbHorizontal)
        DrawStretched(ACanvas, FRectImageInactive, FEtirements[0], FEtirements[2]);
    else
        DrawStretched(ACanvas, FRectImageInactive, FEtirements[5], FEtirements[7]);
}

void TOvbsSkinScrollBar::CreateControlRegion() { AppliquerRegion(*this); }

void TOvbsSkinScrollBar::SetVertical(bool AValeur) {
    Kind = AValeur ? skin::TScrollBarKind::sbVertical : skin::TScrollBarKind::sbHorizontal;
    SetSkinDataName(AValeur ? QStringLiteral("vscrollbar") : QStringLiteral("hscrollbar"));
    Invalidate();
}

int TOvbsSkinScrollBar::PositionMaximale() const { return std::max(Min, Max - std::max(PageSize, 1) + 1); }

void TOvbsSkinScrollBar::SetRange(int AMin, int AMax, int APageSize) {
    Min = AMin;
    Max = std::max(AMin, AMax);
    PageSize = std::clamp(APageSize, 0, Max - Min + 1);
    Position = std::clamp(Position, Min, PositionMaximale());
    Invalidate();
}

bool TOvbsSkinScrollBar::SetPosition(int AValeur) {
    AValeur = std::clamp(AValeur, Min, PositionMaximale());
    if (AValeur == Position)
        return true;
    if (SurRequeteChangementPosition && !SurRequeteChangementPosition(this))
        return false;
    Position = AValeur;
    Invalidate();
    if (OnChange)
        OnChange(this);
    return true;
}

void TOvbsSkinScrollBar::Defiler(int ACode) {
    if (OnScroll)
        OnScroll(this, ACode);
}

int TOvbsSkinScrollBar::LongueurFleche() const {
    const int longueur = Vertical() ? Height() : Width();
    const int epaisseur = Vertical() ? Width() : Height();
    return std::clamp(epaisseur, 0, longueur / 2);
}

void TOvbsSkinScrollBar::Piste(int& ADebut, int& ALongueur) const {
    ADebut = LongueurFleche();
    ALongueur = std::max(0, (Vertical() ? Height() : Width()) - 2 * ADebut);
}

vcl::TRect TOvbsSkinScrollBar::RectanglePouce() const {
    int debut = 0, longueur = 0;
    Piste(debut, longueur);
    const int64_t etendue = std::max<int64_t>(1, int64_t(Max) - Min + 1);
    const int taille = std::min(longueur, std::max(8, int(int64_t(longueur) * std::max(PageSize, 1) / etendue)));
    const int64_t course = std::max<int64_t>(1, int64_t(PositionMaximale()) - Min);
    const int place = int(int64_t(longueur - taille) * (int64_t(Position) - Min) / course);
    const int a = debut + std::max(0, place);
    return Vertical() ? vcl::TRect{0, a, Width(), a + taille} : vcl::TRect{a, 0, a + taille, Height()};
}

void TOvbsSkinScrollBar::MouseDown(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) {
    skin::TbsSkinScrollBar::MouseDown(AButton, AShift, AX, AY);
    if (AButton != vcl::TMouseButton::mbLeft || !Enabled())
        return;
    const int v = Vertical() ? AY : AX;
    const int longueur = Vertical() ? Height() : Width();
    const int fleche = LongueurFleche();
    const vcl::TRect pouce = RectanglePouce();
    const int debutPouce = Vertical() ? pouce.Top : pouce.Left;
    const int finPouce = Vertical() ? pouce.Bottom : pouce.Right;
    if (v < fleche)
        Defiler(0);
    else if (v >= longueur - fleche)
        Defiler(1);
    else if (v < debutPouce)
        Defiler(2);
    else if (v >= finPouce)
        Defiler(3);
    else {
        FGlissePouce = true;
        FPrisePouce = v - debutPouce;
    }
}

void TOvbsSkinScrollBar::MouseMove(vcl::TShiftState AShift, int AX, int AY) {
    skin::TbsSkinScrollBar::MouseMove(AShift, AX, AY);
    if (!FGlissePouce)
        return;
    int debut = 0, longueur = 0;
    Piste(debut, longueur);
    const vcl::TRect pouce = RectanglePouce();
    const int taille = Vertical() ? pouce.Height() : pouce.Width();
    const int course = longueur - taille;
    if (course <= 0)
        return;
    const int v = (Vertical() ? AY : AX) - FPrisePouce - debut;
    const int64_t etendue = int64_t(PositionMaximale()) - Min;
    SetPosition(Min + int(etendue * std::clamp(v, 0, course) / course));
}

void TOvbsSkinScrollBar::MouseUp(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) {
    FGlissePouce = false;
    skin::TbsSkinScrollBar::MouseUp(AButton, AShift, AX, AY);
}

void TOvbsSkinScrollBar::DessinerSansSkin(vcl::TCanvas& ACanvas) {
    ACanvas.Brush().Style = vcl::TBrushStyle::bsSolid;
    ACanvas.Brush().Color = Color;
    ACanvas.FillRect(ClientRect());
    const int fleche = LongueurFleche();
    ACanvas.Brush().Color = clBtnShadow;
    if (Vertical()) {
        ACanvas.FillRect({1, 1, Width() - 1, fleche - 1});
        ACanvas.FillRect({1, Height() - fleche + 1, Width() - 1, Height() - 1});
    } else {
        ACanvas.FillRect({1, 1, fleche - 1, Height() - 1});
        ACanvas.FillRect({Width() - fleche + 1, 1, Width() - 1, Height() - 1});
    }
    if (!Enabled())
        return;
    vcl::TRect pouce = RectanglePouce();
    pouce = Vertical() ? vcl::TRect{pouce.Left + 2, pouce.Top, pouce.Right - 2, pouce.Bottom}
                       : vcl::TRect{pouce.Left, pouce.Top + 2, pouce.Right, pouce.Bottom - 2};
    ACanvas.Brush().Color = clBtnShadow;
    ACanvas.FillRect(pouce);
}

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
