#include "ui/controls/OvHint.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <algorithm>

namespace vsm {

using vcl::TRect;

namespace {

constexpr int cLargeurBulle = 200;
constexpr int cQueue = 10;

int RayonPour(const TRect& ARect) { return std::min({ARect.Width() / 2, ARect.Height() / 2, 8}); }

bool ThreadPrincipal() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

} // namespace

// -------------------------------------------------------------- TOvHint

bool TOvHint::IsHintMsg(uint32_t AMessage) {
    if (!FProprietes || FProprietes->SensibleClavier)
        return vcl::THintWindow::IsHintMsg(AMessage);
    return AMessage == vcl::WM_COMMAND || AMessage == vcl::CM_ACTIVATE || AMessage == vcl::CM_DEACTIVATE ||
           AMessage == vcl::CM_APPKEYDOWN || AMessage == vcl::CM_APPSYSCOMMAND ||
           (AMessage >= vcl::WM_LBUTTONDOWN && AMessage <= vcl::WM_MOUSELAST) || AMessage == vcl::WM_NCMOUSEMOVE;
}

bool TOvHint::ShouldHideHint() { return ThreadPrincipal() && vcl::THintWindow::ShouldHideHint(); }

void TOvHint::ActivateHintData(TRect ARect, const QString& AHint, std::unique_ptr<vcl::TDonneesHint> AData) {
    vcl::THintWindow::ActivateHintData(ARect, AHint, nullptr);
    if (AData)
        if (auto* d = dynamic_cast<TOvHintData*>(AData.get()))
            FProprietes = d->Proprietes;
    // AData is freed here.
}

void TOvHintSansAnimation::ActivateHint(TRect ARect, const QString& AHint) {
    if (vcl::AnimationInfobulles()) {
        vcl::PoserAnimationInfobulles(false);
        TOvHint::ActivateHint(ARect, AHint);
        vcl::PoserAnimationInfobulles(true);
    } else {
        TOvHint::ActivateHint(ARect, AHint);
    }
}

// -------------------------------------------------------------- balloon

int PositionnerBulle(const TRect& C, TRect& H, const TRect& M) {
    const int w = H.Width();
    const int h = H.Height();
    if (C.Bottom < H.Top)
        H.Offset(0, C.Bottom - H.Top);
    else if (H.Bottom < C.Top)
        H.Offset(0, C.Top - H.Bottom);

    if (H.Bottom > M.Bottom)
        H.Offset(0, M.Bottom - H.Bottom);
    if (H.Right > M.Right)
        H.Offset(M.Right - H.Right, 0);
    if (H.Left < M.Left)
        H.Offset(M.Left - H.Left, 0);
    if (H.Top < M.Top)
        H.Offset(0, M.Top - H.Top);

    bool droite;
    if (H.Left < C.Left && C.Right < H.Right) {
        const int milieu = (C.Left + C.Right) / 2;
        H.Left = milieu - w;
        H.Right = milieu;
        droite = true;
    } else {
        droite = H.Left < C.Left;
    }

    bool bas;
    if (!(H.Top < C.Top)) {
        bas = false;
    } else {
        if (C.Bottom < H.Bottom) {
            const int milieu = (C.Top + C.Bottom) / 2;
            H.Top = milieu - h;
            H.Bottom = milieu;
        }
        bas = true;
    }
    return (bas ? 2 : 0) + (droite ? 1 : 0);
}

vcl::TRegion RegionBulle(int W, int H, int r, int ACoin) {
    using vcl::TRegion;
    TRegion region;
    switch (ACoin) {
    case cCoinHautDroit:
        region = TRegion::RectangleArrondi(0, 10, W - 9, H + 1, 2 * r, 2 * r);
        region.Unir(TRegion::Polygone({{W - r - 10, 10}, {W, 0}, {W - 10, r + 10}}));
        break;
    case cCoinBasGauche:
        region = TRegion::RectangleArrondi(10, 0, W + 1, H - 9, 2 * r, 2 * r);
        region.Unir(TRegion::Polygone({{10, H - r - 10}, {0, H}, {r + 10, H - 10}}));
        break;
    case cCoinBasDroit:
        region = TRegion::RectangleArrondi(0, 0, W - 9, H - 9, 2 * r, 2 * r);
        region.Unir(TRegion::Polygone({{W - 10, H - r - 10}, {W, H}, {W - r - 10, H - 10}}));
        break;
    default:
        region = TRegion::RectangleArrondi(10, 10, W + 1, H + 1, 2 * r, 2 * r);
        region.Unir(TRegion::Polygone({{10, r + 10}, {0, 0}, {r + 10, 10}}));
        break;
    }
    return region;
}

TOvHintBulle::TOvHintBulle(vcl::TCustomControl* AOwner) : TOvHintSansAnimation(AOwner) {}

void TOvHintBulle::CreateParams(vcl::TCreateParams& AParams) {
    TOvHintSansAnimation::CreateParams(AParams);
    AParams.Style = vcl::WS_POPUP;
}

TRect TOvHintBulle::CalcHintRect(int, const QString& AHint, vcl::TDonneesHint* AData) {
    TRect r = TOvHintSansAnimation::CalcHintRect(cLargeurBulle, AHint, AData);
    FRayon = RayonPour(r);
    r.Right += 2 * FRayon + cQueue;
    r.Bottom += cQueue;
    return r;
}

void TOvHintBulle::ActivateHintData(TRect ARect, const QString& AHint, std::unique_ptr<vcl::TDonneesHint> AData) {
    if (!ParentWindow)
        ParentWindow = vcl::FenetreApplication();
    const auto* d = dynamic_cast<const TOvHintData*>(AData.get());
    if (d && d->HintControl) {
        vcl::TCustomControl* c = d->HintControl;
        const vcl::TPoint o = c->ClientToScreen({0, 0});
        const TRect rc{o.X, o.Y, o.X + c->Width(), o.Y + c->Height()};
        FCoin = PositionnerBulle(rc, ARect, vcl::MoniteurProche({ARect.Left, ARect.Top}));
    }
    TOvHintSansAnimation::ActivateHintData(ARect, AHint, std::move(AData));
    FRegionAAppliquer = true;
}

void TOvHintBulle::AppliquerRegionSiNecessaire() {
    if (!FRegionAAppliquer)
        return;
    SetWindowRgn(RegionBulle(Width(), Height(), FRayon, FCoin));
    FRegionAAppliquer = false;
}

TRect TOvHintBulle::RectangleTexte() const {
    TRect r = ClientRect();
    if (FCoin == cCoinHautDroit || FCoin == cCoinBasDroit)
        r.Right -= cQueue;
    else
        r.Left += cQueue;
    if (FCoin == cCoinBasGauche || FCoin == cCoinBasDroit)
        r.Bottom -= cQueue;
    else
        r.Top += cQueue;
    r.Left += FRayon;
    r.Right -= FRayon;
    r.Top += 1;
    r.Bottom -= 1;
    return r;
}

void TOvHintBulle::Paint() {
    AppliquerRegionSiNecessaire();
    vcl::TCanvas& c = Canvas();
    c.Brush().Style = vcl::TBrushStyle::bsSolid;
    c.Brush().Color = Color;
    c.FillRect(ClientRect());
    c.Brush().Color = clBlack;
    vcl::FrameRgn(c, RegionBulle(Width(), Height(), FRayon, FCoin), 1, 1);
    TRect r = RectangleTexte();
    c.Brush().Color = Color;
    c.Brush().Style = vcl::TBrushStyle::bsClear;
    c.DrawText(r, Caption, vcl::DT_LEFT | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
}

// ---------------------------------------------------------- rounded box

TOvHintArrondi::TOvHintArrondi(vcl::TCustomControl* AOwner) : TOvHintSansAnimation(AOwner) {}

void TOvHintArrondi::CreateParams(vcl::TCreateParams& AParams) {
    TOvHintSansAnimation::CreateParams(AParams);
    AParams.Style = vcl::WS_POPUP;
}

TRect TOvHintArrondi::CalcHintRect(int AMaxWidth, const QString& AHint, vcl::TDonneesHint* AData) {
    TRect r = TOvHintSansAnimation::CalcHintRect(AMaxWidth, AHint, AData);
    FRayon = RayonPour(r);
    r.Right += 2 * FRayon;
    return r;
}

void TOvHintArrondi::ActivateHintData(TRect ARect, const QString& AHint, std::unique_ptr<vcl::TDonneesHint> AData) {
    if (!ParentWindow)
        ParentWindow = vcl::FenetreApplication();
    TOvHintSansAnimation::ActivateHintData(ARect, AHint, std::move(AData));
    FRegionAAppliquer = true;
}

void TOvHintArrondi::Paint() {
    const vcl::TRegion region = vcl::TRegion::RectangleArrondi(0, 0, Width() + 1, Height() + 1, 2 * FRayon, 2 * FRayon);
    if (FRegionAAppliquer) {
        SetWindowRgn(region);
        FRegionAAppliquer = false;
    }
    vcl::TCanvas& c = Canvas();
    c.Brush().Style = vcl::TBrushStyle::bsSolid;
    c.Brush().Color = Color;
    c.FillRect(ClientRect());
    c.Brush().Color = clBlack;
    vcl::FrameRgn(c, region, 1, 1);
    TRect r = ClientRect();
    r.Left += FRayon;
    r.Right -= FRayon;
    r.Top += 2;
    r.Bottom -= 1;
    c.Brush().Color = Color;
    c.Brush().Style = vcl::TBrushStyle::bsClear;
    DessinerTexte(r);
}

void TOvHintArrondi::DessinerTexte(TRect ARect) {
    Canvas().DrawText(ARect, Caption, vcl::DT_CENTER | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
}

void TOvHintArrondiBlanc::Paint() {
    Color = clWhite;
    TOvHintArrondi::Paint();
}

bool TOvHintArrondiBlancAvecTitre::Decouper(const QString& AHint, QString& ATitre, QString& ACorps) {
    const qsizetype i = AHint.indexOf(QStringLiteral("\r\n"));
    if (i < 0) {
        ATitre = AHint;
        ACorps.clear();
        return false;
    }
    ATitre = AHint.left(i);
    ACorps = AHint.mid(i + 2);
    return true;
}

void TOvHintArrondiBlancAvecTitre::DessinerTexte(TRect ARect) {
    QString titre, corps;
    const bool saut = Decouper(Caption, titre, corps);
    vcl::TCanvas& c = Canvas();
    vcl::TFont police = Font();
    police.Style.Inclure(vcl::TFontStyle::fsBold);
    c.SetFont(police);
    TRect r = ARect;
    const int hauteur = c.DrawText(r, titre, vcl::DT_LEFT | vcl::DT_WORDBREAK);
    if (saut) {
        police.Style.Exclure(vcl::TFontStyle::fsBold);
        c.SetFont(police);
        TRect rc = ARect;
        rc.Top += hauteur;
        c.DrawText(rc, corps, vcl::DT_LEFT | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
    }
}

TRect TOvHintArrondiBlancAvecTitre::CalcHintRect(int AMaxWidth, const QString& AHint, vcl::TDonneesHint* AData) {
    QString titre, corps;
    const bool saut = Decouper(AHint, titre, corps);
    if (!saut)
        Font().Style.Inclure(vcl::TFontStyle::fsBold);
    TRect r = TOvHintArrondiBlanc::CalcHintRect(AMaxWidth, AHint, AData);
    vcl::TCanvas& c = Canvas();
    vcl::TFont police = Font();
    police.Style.Inclure(vcl::TFontStyle::fsBold);
    c.SetFont(police);
    TRect rt{0, 0, AMaxWidth, 0};
    c.DrawText(rt, titre, vcl::DT_CALCRECT | vcl::DT_LEFT | vcl::DT_WORDBREAK);
    police.Style.Exclure(vcl::TFontStyle::fsBold);
    c.SetFont(police);
    TRect rc{0, 0, AMaxWidth, 0};
    c.DrawText(rc, corps, vcl::DT_CALCRECT | vcl::DT_LEFT | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
    if (!corps.isEmpty() && rc.Width() < rt.Width())
        r.Right += 50;
    return r;
}

// --------------------------------------------------------- hint manager

THintManager::THintManager() = default;

THintManager::~THintManager() {
    if (FBranche)
        vcl::PoserOnShowHint({});
    // A window shown with this manager's properties must not keep them.
    vcl::LibererFenetreHint();
}

void THintManager::Brancher() {
    vcl::PoserOnShowHint([this](QString& s, bool& b, vcl::THintInfo& i) { OnShowHint(s, b, i); });
    FBranche = true;
}

void THintManager::AjouterAssociationObjetHint(const void* AObject, vcl::TClasseFenetreHint AClass) {
    FAssociationObjetHint[AObject] = AClass;
}

void THintManager::SupprimerAssociationObjetHint(const void* AObject) { FAssociationObjetHint.erase(AObject); }

void THintManager::OnShowHint(QString& AHintStr, bool&, vcl::THintInfo& AHintInfo) {
    if (AHintStr.isEmpty())
        return;
    vcl::TCustomControl* c = AHintInfo.HintControl;
    vcl::TClasseFenetreHint classe = DefautTypeHint;
    if (auto o = FAssociationObjetHint.find(c); c && o != FAssociationObjetHint.end())
        classe = o->second;
    else if (c) {
        if (auto k = FAssociationClasseHint.find(std::type_index(typeid(*c))); k != FAssociationClasseHint.end())
            classe = k->second;
    }
    AHintInfo.HintWindowClass = classe;
    auto data = std::make_unique<TOvHintData>();
    data->Proprietes = &FHintPropriete;
    data->HintControl = c;
    AHintInfo.HintData = std::move(data);
}

} // namespace vsm
