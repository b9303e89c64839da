#include "ui/controls/OvbsSkinButton.h"

#include "platform/vcl/Images.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/controls/OvbsUtils.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>

namespace vsm {

using vcl::TRect;

namespace {

constexpr TColor cMagenta = TColor(0xFF00FF);
// 0x00BBGGRR forms of the look without skin.
constexpr TColor cCadreSansSkin = TColor(0x800000); // 000080
constexpr TColor cFondEnfonce = TColor(0xB59285);   // 8592B5
constexpr TColor cFondSurvol = TColor(0xD2BDB6);    // B6BDD2
constexpr int cLargeurMinimale = 75;

// "RRGGBB" of a description into 0x00BBGGRR; ADefaut when absent or bad.
TColor LireCouleur(const skin::TbsDataSkinControl* ADescription, const QString& ANom, TColor ADefaut) {
    if (!ADescription || !ADescription->Proprietes.contains(ANom))
        return ADefaut;
    bool ok = false;
    const uint32_t rgb = ADescription->Proprietes.value(ANom).trimmed().toUInt(&ok, 16);
    if (!ok || rgb > 0xFFFFFF)
        return ADefaut;
    return TColor(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

TRect Gonfler(TRect ARect, int AD) {
    ARect.Left -= AD;
    ARect.Top -= AD;
    ARect.Right += AD;
    ARect.Bottom += AD;
    return ARect;
}

int DispositionGlyphe(TButtonLayout ALayout) {
    switch (ALayout) {
    case TButtonLayout::blGlyphRight:
        return cGlypheDroite;
    case TButtonLayout::blGlyphTop:
        return cGlypheHaut;
    case TButtonLayout::blGlyphBottom:
        return cGlypheBas;
    default:
        return cGlypheGauche;
    }
}

// The accelerator of a caption (the character after a single ampersand).
QChar Accelerateur(const QString& ACaption) {
    for (qsizetype i = 0; i + 1 < ACaption.size(); ++i) {
        if (ACaption[i] != u'&')
            continue;
        if (ACaption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return ACaption[i + 1].toUpper();
    }
    return QChar();
}

} // namespace

TOvbsSkinButton::TOvbsSkinButton(vcl::TCustomControl* AOwner)
    : skin::TbsSkinControl(AOwner), FSkin(this), FGlyph(std::make_unique<vcl::TBitmap>()) {
    SetSkinDataName(QStringLiteral("button"));
    SetBounds(Left(), Top(), 75, 26);
    SetTabStop(true);
    Font().Name = QStringLiteral("Arial");
    Font().Height = -11; // 8 points
    Font().Style = {};
}

TOvbsSkinButton::~TOvbsSkinButton() { FSkin.MarquerDestruction(); }

// ------------------------------------------------------------ properties

void TOvbsSkinButton::SetUseSkinSize(bool AValeur) {
    FUseSkinSize = AValeur;
    GetSkinData();
    Invalidate();
}

void TOvbsSkinButton::SetCanFocused(bool AValeur) {
    FCanFocused = AValeur;
    SetTabStop(AValeur);
}

void TOvbsSkinButton::SetGroupIndex(int AValeur) {
    FGroupIndex = AValeur;
    if (AValeur != 0)
        SetCanFocused(false);
}

void TOvbsSkinButton::SetGlyph(const vcl::TBitmap& AValeur) {
    FGlyph->Assign(AValeur);
    Invalidate();
}

void TOvbsSkinButton::SetNumGlyphs(int AValeur) {
    FNumGlyphs = std::clamp(AValeur, 1, 4);
    Invalidate();
}

void TOvbsSkinButton::SetMargin(int AValeur) {
    if (AValeur < -1)
        return;
    FMargin = AValeur;
    Invalidate();
}

void TOvbsSkinButton::SetSpacing(int AValeur) {
    FSpacing = AValeur;
    Invalidate();
}

void TOvbsSkinButton::SetLayout(TButtonLayout AValeur) {
    FLayout = AValeur;
    Invalidate();
}

void TOvbsSkinButton::SetDefault(bool AValeur) {
    FDefault = AValeur;
    if (HandleAllocated() && FCanFocused)
        if (vcl::IFormeParente* f = vcl::GetParentForm(this))
            f->FocusChanged(nullptr);
}

void TOvbsSkinButton::SetCharteGraphique(bool AValeur) {
    FCharteGraphique = AValeur;
    AjusterLargeur();
}

void TOvbsSkinButton::SetGroupeAlignement(TOvGroupeAlignement AValeur) {
    FGroupeAlignement = AValeur;
    if (FGroupeAlignementIndex == -1)
        return;
    for (TOvbsSkinButton* b : BoutonsDuGroupe(false))
        b->FGroupeAlignement = AValeur;
}

void TOvbsSkinButton::SetGroupeAlignementIndex(int AValeur) {
    FGroupeAlignementIndex = AValeur;
    if (AValeur != -1)
        AlignerGroupe();
}

void TOvbsSkinButton::SetCaption(const QString& AValeur) {
    if (FCaption == AValeur)
        return;
    FCaption = AValeur;
    AjusterLargeur();
    Invalidate();
}

void TOvbsSkinButton::FontChanged() {
    AjusterLargeur();
    Invalidate();
}

void TOvbsSkinButton::SetDown(bool AValeur) {
    FDown = AValeur;
    Invalidate();
    if (FGroupIndex != 0 && AValeur && !AllowAllUp)
        LibererGroupe();
}

void TOvbsSkinButton::LibererGroupe() {
    if (!Parent())
        return;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* b = dynamic_cast<TOvbsSkinButton*>(Parent()->Controls(i));
        if (b && b != this && b->FGroupIndex == FGroupIndex && b->FDown)
            b->SetDown(false);
    }
}

void TOvbsSkinButton::SetEnabled(bool AValeur) {
    skin::TbsSkinControl::SetEnabled(AValeur);
    FSurvol = false;
    Invalidate();
}

// ----------------------------------------------------------------- state

bool TOvbsSkinButton::EstFocusVisible() const { return Focused() && FCanFocused; }

bool TOvbsSkinButton::AspectEnfonce() const {
    return FDown && (FGroupIndex != 0 || FSurvol || (EstFocusVisible() && !FEnfonceSouris));
}

int TOvbsSkinButton::NumeroGlyphe(bool APressed, bool AHover) const {
    if (APressed && AHover && FNumGlyphs > 2)
        return 3;
    if (AHover && FNumGlyphs > 3)
        return 4;
    if (Enabled() || FNumGlyphs < 2)
        return 1;
    return 2;
}

// ------------------------------------------------------------------ skin

void TOvbsSkinButton::GetSkinData() {
    skin::TbsSkinControl::GetSkinData();
    FAvecPoliceSkin = false;
    FRectActif = FRectEnfonce = FRectInactif = FRectClient = FRectTexte = {};
    FImageTailleFixe = false;
    if (TOvbsSkinData* d = FSkin.GetOvSkinData())
        FCouleurInactive = d->SkinJeuxCouleurs().CouleurMoyen1;
    const skin::TbsDataSkinControl* desc = Description();
    if (!desc)
        return;
    // Without the skin's size, the mask picture is not used: the face is
    // stretched to the button.
    FImageTailleFixe = skin::LireEntier(desc, QStringLiteral("FixedSize"), 0) != 0;
    FRectClient = skin::LireRectangle(desc, QStringLiteral("ClientRect"));
    if (FRectClient.Width() <= 0)
        FRectClient = {0, 0, FSkinRect.Width(), FSkinRect.Height()};
    FRectTexte = skin::LireRectangle(desc, QStringLiteral("CaptionRect"));
    if (FRectTexte.Width() <= 0)
        FRectTexte = FRectClient;
    if (desc->Proprietes.contains(QStringLiteral("FontName"))) {
        FAvecPoliceSkin = true;
        FPoliceSkin = Font();
        FPoliceSkin.Name = desc->Proprietes.value(QStringLiteral("FontName"));
        FPoliceSkin.Height = skin::LireEntier(desc, QStringLiteral("FontHeight"), Font().Height);
        FPoliceSkin.Style = {};
        if (skin::LireEntier(desc, QStringLiteral("FontBold"), 0) != 0)
            FPoliceSkin.Style.Inclure(vcl::TFontStyle::fsBold);
        if (FSkin.GetUseSkinFont() && !(FPoliceSkin == Font()))
            Font() = FPoliceSkin;
    }
    FCouleurNormale = LireCouleur(desc, QStringLiteral("FontColor"), clBlack);
    FCouleurActive = LireCouleur(desc, QStringLiteral("ActiveFontColor"), FCouleurNormale);
    FCouleurEnfoncee = LireCouleur(desc, QStringLiteral("DownFontColor"), FCouleurActive);
    FRectActif = skin::LireRectangle(desc, QStringLiteral("ActiveRect"));
    if (FRectActif.Width() <= 0)
        FRectActif = FSkinRect;
    FRectEnfonce = skin::LireRectangle(desc, QStringLiteral("DownRect"));
    if (FRectEnfonce.Width() <= 0)
        FRectEnfonce = FRectActif;
    FRectInactif = skin::LireRectangle(desc, QStringLiteral("DisabledRect"));
}

void TOvbsSkinButton::EraseBackground() { FSkin.InitSiNecessaire(); }

vcl::TFont TOvbsSkinButton::PoliceDessin() const {
    vcl::TFont f = const_cast<TOvbsSkinButton*>(this)->Font();
    if (FAvecPoliceSkin && const_cast<TOvbsSkinButton*>(this)->FSkin.GetUseSkinFont())
        f = FPoliceSkin;
    return f;
}

void TOvbsSkinButton::DessinerBoutonEtire(vcl::TBitmap& ABitmap, const TRect& ARect) {
    if (!FPicture || ARect.Width() <= 0 || ARect.Height() <= 0)
        return;
    QImage image = ABitmap.Image();
    {
        QPainter p(&image);
        p.drawImage(QRect(0, 0, ABitmap.Width(), ABitmap.Height()), FPicture->Image(),
                    QRect(ARect.Left, ARect.Top, ARect.Width(), ARect.Height()));
    }
    ABitmap.SetImage(image);
}

void TOvbsSkinButton::DessinerBouton(vcl::TBitmap& ABitmap, const TRect& ARect, bool AHover, bool APressed) {
    TRect disposition;
    if (!FUseSkinSize && !FImageTailleFixe) {
        DessinerBoutonEtire(ABitmap, ARect);
        disposition = FRectClient;
        disposition.Right += ABitmap.Width() - FSkinRect.Width();
        disposition.Bottom += ABitmap.Height() - FSkinRect.Height();
    } else {
        DessinerBoutonEtire(ABitmap, ARect); // the picture at the skin's own size
        disposition = FRectTexte;
    }
    vcl::TCanvas& c = ABitmap.Canvas();
    vcl::TFont f = PoliceDessin();
    if (!Enabled()) {
        f.Color = FCouleurInactive;
    } else if (APressed && AHover) {
        f.Color = FCouleurEnfoncee;
        f.Style.Inclure(vcl::TFontStyle::fsBold);
    } else if (AHover) {
        f.Color = FCouleurActive;
        f.Style.Inclure(vcl::TFontStyle::fsBold);
    } else {
        f.Color = FCouleurNormale;
    }
    c.SetFont(f);
    c.Brush().Style = vcl::TBrushStyle::bsClear;
    DessinerGlypheEtTexte(c, disposition, FMargin, APressed && AHover, NumeroGlyphe(APressed, AHover), FNumGlyphs,
                          FGlyph.get(), FCaption, DispositionGlyphe(FLayout), FSpacing);
}

void TOvbsSkinButton::DrawSkin(vcl::TCanvas& ACanvas) {
    if (!Description() || !FPicture) {
        DessinerSansSkin(ACanvas);
        return;
    }
    QPainter* peintre = vcl::PeintreDe(ACanvas);
    if (!peintre)
        return;
    const int w = Width(), h = Height();
    vcl::TBitmap a;
    a.SetSize(w, h);
    {
        QImage image = a.Image().convertToFormat(QImage::Format_RGB32);
        image.fill(QColor(0xFF, 0x00, 0xFF));
        a.SetImage(image);
    }
    vcl::TBitmap b;
    b.SetSize(w, h);
    DessinerFondParent(b.Canvas(), this, false);

    TRect focus = FRectTexte;
    focus.Right -= 1;
    if (Enabled() || FRectInactif.Width() <= 0) {
        if (AspectEnfonce()) {
            DessinerBouton(a, FRectEnfonce, true, true);
            focus = Gonfler(focus, 5);
        } else {
            DessinerBouton(a, FSurvol ? FRectActif : FSkinRect, FSurvol, false);
            focus = Gonfler(focus, FSurvol ? 3 : 1);
        }
    } else {
        DessinerBouton(a, FRectInactif, false, false);
    }
    a.SetTransparentColor(cMagenta);
    a.SetTransparent(true);
    {
        QImage fond = b.Image();
        QPainter p(&fond);
        a.Draw(p, 0, 0);
        p.end();
        b.SetImage(fond);
    }
    if (EstFocusVisible())
        DessinerCadrePointille(b.Canvas(), focus, clWhite, false);
    b.Draw(*peintre, 0, 0);
}

void TOvbsSkinButton::DessinerSansSkin(vcl::TCanvas& ACanvas) {
    const TRect r = ClientRect();
    const bool enfonce = AspectEnfonce();
    TColor cadre = clBtnShadow, fond = clBtnFace;
    if (enfonce) {
        cadre = cCadreSansSkin;
        fond = cFondEnfonce;
    } else if (FSurvol || EstFocusVisible()) {
        cadre = cCadreSansSkin;
        fond = cFondSurvol;
    }
    ACanvas.Brush().Style = vcl::TBrushStyle::bsSolid;
    ACanvas.Brush().Color = fond;
    ACanvas.FillRect(r);
    ACanvas.Brush().Color = cadre;
    vcl::FrameRgn(ACanvas, vcl::TRegion::Rectangle(r.Left, r.Top, r.Right, r.Bottom), 1, 1);
    vcl::TFont f = Font();
    f.Color = Enabled() ? clWindowText : clBtnShadow;
    ACanvas.SetFont(f);
    ACanvas.Brush().Style = vcl::TBrushStyle::bsClear;
    DessinerGlypheEtTexte(ACanvas, r, FMargin, enfonce, NumeroGlyphe(FDown, FSurvol), FNumGlyphs, FGlyph.get(),
                          FCaption, DispositionGlyphe(FLayout), FSpacing);
}

// ------------------------------------------------------ mouse and keys

void TOvbsSkinButton::MouseDown(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) {
    if (AButton == vcl::TMouseButton::mbLeft && FCanFocused && !Designing() && CanFocus() && !Focused()) {
        SetFocus();
        if (!Focused())
            return; // the focus did not arrive: the press is swallowed
    }
    if (AButton == vcl::TMouseButton::mbLeft) {
        FEnfonceSouris = true;
        if (!FDown) {
            FSurvol = true;
            SetDown(true);
            if (FGroupIndex != 0)
                ExecuterClic();
            FRepression = false;
        } else if (FGroupIndex != 0) {
            FRepression = true;
        }
    }
    skin::TbsSkinControl::MouseDown(AButton, AShift, AX, AY);
}

void TOvbsSkinButton::MouseUp(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) {
    if (AButton == vcl::TMouseButton::mbLeft && FEnfonceSouris) {
        FEnfonceSouris = false;
        const bool dedans = AX >= 0 && AY >= 0 && AX < Width() && AY < Height();
        if (FGroupIndex == 0) {
            if (dedans) {
                SetDown(false);
                ExecuterClic();
            } else {
                FDown = false; // without repaint
            }
        } else if (FDown && AllowAllUp && FRepression && dedans) {
            SetDown(false);
            ExecuterClic();
        }
    }
    if (Visible())
        skin::TbsSkinControl::MouseUp(AButton, AShift, AX, AY);
}

void TOvbsSkinButton::KeyDown(uint16_t& AKey, vcl::TShiftState AShift) {
    if (FCanFocused) {
        if (AKey == vcl::VK_SPACE)
            SetDown(true);
        else if (AKey == vcl::VK_RETURN)
            ExecuterClic();
    }
    skin::TbsSkinControl::KeyDown(AKey, AShift);
}

void TOvbsSkinButton::KeyUp(uint16_t& AKey, vcl::TShiftState AShift) {
    if (FCanFocused && AKey == vcl::VK_SPACE) {
        SetDown(false);
        ExecuterClic();
    }
    skin::TbsSkinControl::KeyUp(AKey, AShift);
}

void TOvbsSkinButton::MouseEnter() {
    if (!Designing()) {
        FSurvol = true;
        Invalidate();
    }
    skin::TbsSkinControl::MouseEnter();
}

void TOvbsSkinButton::MouseLeave() {
    if (!Designing()) {
        FSurvol = false;
        Invalidate();
    }
    skin::TbsSkinControl::MouseLeave();
}

void TOvbsSkinButton::DoEnter() {
    if (FCanFocused)
        Invalidate();
    if (vcl::IFormeParente* f = vcl::GetParentForm(this))
        f->FocusChanged(this);
    skin::TbsSkinControl::DoEnter();
}

void TOvbsSkinButton::DoExit() {
    if (FCanFocused)
        Invalidate();
    if (FGroupIndex == 0)
        FDown = false;
    skin::TbsSkinControl::DoExit();
}

// ------------------------------------------------- default and cancel

void TOvbsSkinButton::CreateWnd() {
    skin::TbsSkinControl::CreateWnd();
    FActeCommeDefaut = FDefault;
}

void TOvbsSkinButton::FocusChange(vcl::TCustomControl* ANouveau) {
    const bool avant = FActeCommeDefaut;
    if (dynamic_cast<TOvbsSkinButton*>(ANouveau))
        FActeCommeDefaut = ANouveau == this;
    else
        FActeCommeDefaut = FDefault;
    if (avant != FActeCommeDefaut)
        Invalidate();
}

bool TOvbsSkinButton::DialogKey(uint16_t AKey, vcl::TShiftState AShift) {
    const bool entree = AKey == vcl::VK_RETURN && FActeCommeDefaut && Enabled();
    const bool echap = AKey == vcl::VK_ESCAPE && Cancel && FCanFocused &&
                       (AShift & (vcl::ssShift | vcl::ssAlt | vcl::ssCtrl)) == 0 && Enabled() && Visible();
    if (!entree && !echap)
        return false;
    ExecuterClic();
    return true;
}

bool TOvbsSkinButton::DialogChar(QChar AChar) {
    const QChar a = Accelerateur(FCaption);
    if (a.isNull() || a != AChar.toUpper() || !FCanFocused || !Enabled() || !Visible())
        return false;
    SetFocus();
    ExecuterClic();
    return true;
}

void TOvbsSkinButton::ExecuterClic() {
    if (FCanFocused)
        if (vcl::IFormeParente* f = vcl::GetParentForm(this))
            f->SetModalResult(ModalResult);
    if (OnClickBouton)
        OnClickBouton(this);
}

// ----------------------------------------------------------- house width

int TOvbsSkinButton::LargeurSelonCharte() {
    const int texte = TOvRetaillageObjet::LargeurTexteSelonPolice(Font(), FCaption);
    return std::max(cLargeurMinimale, texte + (FCaption.size() < 26 ? 30 : 60));
}

void TOvbsSkinButton::AjusterLargeur() {
    if (Loading() || !FCharteGraphique)
        return;
    const int w = LargeurSelonCharte();
    if (w == Width())
        return;
    int gauche = Left();
    if (FGroupeAlignement == TOvGroupeAlignement::gaDroite)
        gauche += Width() - w;
    SetBounds(gauche, Top(), w, Height());
    if (FGroupeAlignementIndex != -1)
        AlignerGroupe();
}

std::vector<TOvbsSkinButton*> TOvbsSkinButton::BoutonsDuGroupe(bool ATrier) {
    std::vector<TOvbsSkinButton*> boutons;
    if (!Parent())
        return boutons;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* b = dynamic_cast<TOvbsSkinButton*>(Parent()->Controls(i));
        if (b && b->FGroupeAlignementIndex == FGroupeAlignementIndex)
            boutons.push_back(b);
    }
    if (ATrier)
        std::stable_sort(boutons.begin(), boutons.end(),
                         [](const TOvbsSkinButton* x, const TOvbsSkinButton* y) { return x->Left() < y->Left(); });
    return boutons;
}

void TOvbsSkinButton::AlignerGroupe() {
    std::vector<TOvbsSkinButton*> g = BoutonsDuGroupe(true);
    // Right-justified buttons keep their right edges when they change width:
    // ordering them by right edge keeps the order when a button grows wider
    // than its left neighbour.
    if (FGroupeAlignement == TOvGroupeAlignement::gaDroite)
        std::stable_sort(g.begin(), g.end(), [](const TOvbsSkinButton* x, const TOvbsSkinButton* y) {
            return x->Left() + x->Width() < y->Left() + y->Width();
        });
    const int n = int(g.size());
    if (n < 2)
        return;
    const int moi = int(std::find(g.begin(), g.end(), this) - g.begin());
    if (FGroupeAlignement == TOvGroupeAlignement::gaDroite) {
        for (int i = n - 2; i >= 0; --i)
            if (i <= moi)
                g[size_t(i)]->SetBounds(g[size_t(i) + 1]->Left() - g[size_t(i)]->Width(), g[size_t(i)]->Top(),
                                        g[size_t(i)]->Width(), g[size_t(i)]->Height());
    } else {
        for (int i = 1; i < n; ++i)
            if (i >= moi)
                g[size_t(i)]->SetBounds(g[size_t(i) - 1]->Left() + g[size_t(i) - 1]->Width(), g[size_t(i)]->Top(),
                                        g[size_t(i)]->Width(), g[size_t(i)]->Height());
    }
}

void NotifierChangementFocus(vcl::TCustomControl* ARacine, vcl::TCustomControl* AActif) {
    if (!ARacine)
        return;
    if (auto* b = dynamic_cast<TOvbsSkinButton*>(ARacine))
        b->FocusChange(AActif);
    for (int i = 0; i < ARacine->ControlCount(); ++i)
        NotifierChangementFocus(ARacine->Controls(i), AActif);
}

} // namespace vsm
