#include "ui/controls/OvCBRB.h"

#include "platform/skin/bsControlesSkin.h"
#include "platform/vcl/FeuilleOnglet.h"
#include "platform/vcl/Images.h"
#include "ui/controls/OvArrondi.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvSkinPanel.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/controls/OvbsUtils.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <typeinfo>

namespace vsm {

using vcl::TRect;

namespace {

QColor EnQColor(TColor ACouleur) {
    const uint32_t c = ColorToRGB(ACouleur);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// A one-pixel frame inside ARect.
void Encadrer(vcl::TCanvas& ACanvas, const TRect& ARect, TColor ACouleur) {
    if (ARect.Width() <= 0 || ARect.Height() <= 0)
        return;
    ACanvas.Brush().Style = vcl::TBrushStyle::bsSolid;
    ACanvas.Brush().Color = ACouleur;
    ACanvas.FillRect({ARect.Left, ARect.Top, ARect.Right, ARect.Top + 1});
    ACanvas.FillRect({ARect.Left, ARect.Bottom - 1, ARect.Right, ARect.Bottom});
    ACanvas.FillRect({ARect.Left, ARect.Top, ARect.Left + 1, ARect.Bottom});
    ACanvas.FillRect({ARect.Right - 1, ARect.Top, ARect.Right, ARect.Bottom});
}

void Remplir(vcl::TCanvas& ACanvas, const TRect& ARect, TColor ACouleur) {
    ACanvas.Brush().Style = vcl::TBrushStyle::bsSolid;
    ACanvas.Brush().Color = ACouleur;
    ACanvas.FillRect(ARect);
}

// The platform's ellipse in the bounding rectangle (right and bottom
// excluded): outlined with APlume, filled with AFond when given.
void Ellipse(vcl::TBitmap& ABitmap, const TRect& ARect, TColor APlume, const TColor* AFond) {
    QPainter* p = vcl::PeintreDe(ABitmap.Canvas());
    if (!p || ARect.Width() <= 0 || ARect.Height() <= 0)
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(QPen(EnQColor(APlume), 1));
    if (AFond)
        p->setBrush(EnQColor(*AFond));
    else
        p->setBrush(Qt::NoBrush);
    p->drawEllipse(QRect(ARect.Left, ARect.Top, ARect.Width() - 1, ARect.Height() - 1));
    p->restore();
}

// The controls alive, to know which of them a window of the focus belongs to.
std::vector<TOvCustomCBRB*>& Controles() {
    static std::vector<TOvCustomCBRB*> c;
    return c;
}

// The last two windows of the focus, as the application reports its changes.
struct TSuiviFocus {
    QPointer<QWidget> Ancien;
    QPointer<QWidget> Nouveau;
};

TSuiviFocus& SuiviFocus() {
    static TSuiviFocus suivi;
    static bool connecte = false;
    if (!connecte && qApp) {
        connecte = true;
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* AAncien, QWidget* ANouveau) {
            SuiviFocus().Ancien = AAncien;
            SuiviFocus().Nouveau = ANouveau;
        });
    }
    return suivi;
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
        return ACaption[i + 1];
    }
    return QChar();
}

} // namespace

TColor CouleurDeFond(vcl::TCustomControl* AControl) {
    if (auto* c = dynamic_cast<ICouleurFond*>(AControl))
        return c->CouleurFond();
    if (auto* p = dynamic_cast<TOvCustomSkinPanel*>(AControl))
        return p->Color;
    if (auto* p = dynamic_cast<TOvCustomPanelArrondi*>(AControl))
        return p->Color;
    if (auto* s = dynamic_cast<skin::TbsSkinControl*>(AControl))
        return s->Color;
    return clBtnFace;
}

// ------------------------------------------------------------------- base

TOvCustomCBRB::TOvCustomCBRB(vcl::TCustomControl* AOwner) : vcl::TCustomControl(AOwner) {
    const TJeuxCouleurs& jeu = JeuDeCouleurs(cJeuCouleursParDefaut);
    FCouleurCoche = jeu.CouleurFoncee;
    FCouleurCadre = jeu.CouleurMoyen1;
    FCouleurInactive = jeu.CouleurMoyen1;
    FCouleurClick = jeu.CouleurMoyen1;
    FColor = jeu.CouleurLight;
    FParentColor = true;
    SetBounds(Left(), Top(), 93, 17);
    SetTabStop(true);
    Font().Name = QStringLiteral("Arial");
    Font().Height = -11; // 8 points
    Font().Style = {};
    Font().Color = clBlack;
    Controles().push_back(this);
    SuiviFocus();
    // The initial state is unchecked; no one listens yet.
    FEnCreation = false;
}

TOvCustomCBRB::~TOvCustomCBRB() {
    FEnDestruction = true;
    std::erase(Controles(), this);
}

void TOvCustomCBRB::SetAutoSize(bool AValeur) {
    FAutoSize = AValeur;
    ReDisposer();
}

void TOvCustomCBRB::SetWordWrap(bool AValeur) {
    if (AValeur == FWordWrap)
        return;
    FWordWrap = AValeur;
    ReDisposer();
}

void TOvCustomCBRB::SetChecked(bool AValeur) {
    if (FEnDestruction || (AValeur == FChecked && FState != TCheckBoxState::cbGrayed))
        return;
    SetCheckedSansEvenement(AValeur);
    NotifierChangement();
}

void TOvCustomCBRB::SetState(TCheckBoxState AValeur) {
    if (FEnDestruction)
        return;
    SetStateSansEvenement(AValeur);
    NotifierChangement();
}

void TOvCustomCBRB::SetCheckedSansEvenement(bool AValeur) {
    if (FEnDestruction || (AValeur == FChecked && FState != TCheckBoxState::cbGrayed))
        return;
    FChecked = AValeur;
    FState = AValeur ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
    Invalidate();
}

void TOvCustomCBRB::SetStateSansEvenement(TCheckBoxState AValeur) {
    if (FEnDestruction)
        return;
    FState = AValeur;
    FChecked = AValeur == TCheckBoxState::cbChecked;
    Invalidate();
}

void TOvCustomCBRB::SetCaption(const QString& AValeur) {
    if (FEnDestruction || AValeur == FCaption)
        return;
    FCaption = AValeur;
    ReDisposer();
    Invalidate();
}

void TOvCustomCBRB::FontChanged() {
    if (FEnDestruction)
        return;
    ReDisposer();
    Invalidate();
}

void TOvCustomCBRB::SetCouleurCoche(TColor AValeur) {
    FCouleurCoche = AValeur;
    Invalidate();
}

void TOvCustomCBRB::SetCouleurCadre(TColor AValeur) {
    FCouleurCadre = AValeur;
    Invalidate();
}

void TOvCustomCBRB::SetCouleurFondcadre(TColor AValeur) {
    FCouleurFondcadre = AValeur;
    Invalidate();
}

void TOvCustomCBRB::SetCouleurInactive(TColor AValeur) {
    FCouleurInactive = AValeur;
    Invalidate();
}

void TOvCustomCBRB::SetCouleurClick(TColor AValeur) {
    FCouleurClick = AValeur;
    Invalidate();
}

void TOvCustomCBRB::SetColor(TColor AValeur) {
    FColor = AValeur;
    FParentColor = false;
    Invalidate();
}

void TOvCustomCBRB::SetParentColor(bool AValeur) {
    FParentColor = AValeur;
    Invalidate();
}

TColor TOvCustomCBRB::CouleurFond() const {
    if (FParentColor && Parent())
        return CouleurDeFond(Parent());
    return FColor;
}

void TOvCustomCBRB::SetTransparent(bool AValeur) {
    FTransparent = AValeur;
    Invalidate();
}

void TOvCustomCBRB::SetBiDiMode(vcl::TBiDiMode AValeur) {
    FBiDiMode = AValeur;
    Invalidate();
}

void TOvCustomCBRB::SetEnabled(bool AValeur) {
    vcl::TCustomControl::SetEnabled(AValeur);
    Invalidate();
}

void TOvCustomCBRB::Loaded() {
    SetLoading(false);
    if (!FEnCreation)
        Resize();
}

void TOvCustomCBRB::ReDisposer() {
    if (!Loading() && !FEnCreation)
        Resize();
}

int TOvCustomCBRB::HauteurTexte() const {
    return TOvRetaillageObjet::HauteurTexteSelonPolice(const_cast<TOvCustomCBRB*>(this)->Font(), QStringLiteral("W"));
}

int TOvCustomCBRB::LargeurTexte() const {
    return TOvRetaillageObjet::LargeurTexteSelonPolice(const_cast<TOvCustomCBRB*>(this)->Font(), FCaption);
}

int TOvCustomCBRB::HauteurTexteCoupe(int ALargeur) const {
    QImage surface(1, 1, QImage::Format_RGB32);
    vcl::TCanvas canvas(surface);
    canvas.SetFont(const_cast<TOvCustomCBRB*>(this)->Font());
    TRect r{0, 0, std::max(0, ALargeur), 0};
    canvas.DrawText(r, FCaption, vcl::DT_CALCRECT | vcl::DT_WORDBREAK | vcl::DT_LEFT);
    return r.Height();
}

void TOvCustomCBRB::DeclencherClic() {
    if (!Loading() && OnClick)
        OnClick(this);
}

bool TOvCustomCBRB::DoitDessinerFocus() { return TabStop() && Focused(); }

void TOvCustomCBRB::Click() { ActionClic(); }

void TOvCustomCBRB::MouseDown(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) {
    vcl::TCustomControl::MouseDown(AButton, AShift, AX, AY);
    if (AButton == vcl::TMouseButton::mbLeft) {
        FPresse = true;
        // With double clicks reported, the second press of one is no click.
        FClique = !(FDoubleClics && (AShift & vcl::ssDouble));
        if (CanFocus() && Enabled() && Visible())
            SetFocus();
    }
    Invalidate();
}

void TOvCustomCBRB::MouseUp(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) {
    // The platform's click comes with the release of the left button inside
    // the control that saw it go down.
    if (AButton == vcl::TMouseButton::mbLeft && FClique) {
        FClique = false;
        if (AX >= 0 && AY >= 0 && AX < ClientWidth() && AY < ClientHeight())
            Click();
    }
    FPresse = false;
    Invalidate();
    vcl::TCustomControl::MouseUp(AButton, AShift, AX, AY);
}

void TOvCustomCBRB::KeyUp(uint16_t& AKey, vcl::TShiftState AShift) {
    vcl::TCustomControl::KeyUp(AKey, AShift);
    if (ReagitToucheClavier() && (AKey == vcl::VK_SPACE || AKey == vcl::VK_RETURN) && Focused() && Enabled()) {
        Invalidate();
        Click();
    }
}

bool TOvCustomCBRB::DialogChar(QChar ACaractere) {
    const QChar a = Accelerateur(FCaption);
    if (a.isNull() || a.toUpper() != ACaractere.toUpper() || !Enabled())
        return false;
    if (CanFocus() && Enabled() && Visible())
        SetFocus();
    Click();
    return true;
}

void TOvCustomCBRB::DoEnter() {
    vcl::TCustomControl::DoEnter();
    if (FEnDestruction)
        return;
    Invalidate();
    // The window that had the focus: the application tells of the change
    // either before or after the window that takes it hears of it.
    const TSuiviFocus& suivi = SuiviFocus();
    QWidget* moi = HandleAllocated() ? Widget() : nullptr;
    QWidget* precedent = suivi.Nouveau == moi ? suivi.Ancien.data() : suivi.Nouveau.data();
    vcl::TCustomControl* controle = nullptr;
    if (precedent)
        for (TOvCustomCBRB* c : Controles())
            if (c != this && c->HandleAllocated() && c->Widget() == precedent)
                controle = c;
    FocusRecu(controle);
}

void TOvCustomCBRB::DoExit() {
    vcl::TCustomControl::DoExit();
    if (!FEnDestruction)
        Invalidate();
}

void TOvCustomCBRB::PeindreFond(vcl::TBitmap& ABitmap) {
    vcl::TCanvas& c = ABitmap.Canvas();
    if (FTransparent) {
        vcl::TCustomControl* parent = Parent();
        if (!parent)
            return;
        // On a tab sheet, the sheet's own parent shows through, taken at the
        // sheet's place.
        TOvDessinerObjet::DoTrans(c, vcl::EstFeuilleOnglet(parent) ? parent : this, true);
        return;
    }
    Remplir(c, {0, 0, ABitmap.Width(), ABitmap.Height()}, CouleurFond());
}

void TOvCustomCBRB::DessinerFocus(vcl::TCanvas& ACanvas, const TRect& ARect) {
    if (ARect.Width() <= 0 || ARect.Height() <= 0)
        return;
    DessinerCadrePointille(ACanvas, {ARect.Left, ARect.Top, ARect.Right - 1, ARect.Bottom - 1}, clBlack, false);
}

void TOvCustomCBRB::Paint() {
    if (Width() <= 0 || Height() <= 0)
        return;
    vcl::TBitmap bitmap;
    bitmap.SetSize(Width(), Height());
    Dessiner(bitmap);
    if (QPainter* p = vcl::PeintreDe(Canvas()))
        bitmap.Draw(*p, 0, 0);
}

// -------------------------------------------------------------- check box

TOvCustomCheckBox::TOvCustomCheckBox(vcl::TCustomControl* AOwner) : TOvCustomCBRB(AOwner) {}

void TOvCustomCheckBox::Basculer() {
    switch (FState) {
    case TCheckBoxState::cbUnchecked:
        SetState(FAllowGrayed ? TCheckBoxState::cbGrayed : TCheckBoxState::cbChecked);
        break;
    case TCheckBoxState::cbChecked:
        SetState(TCheckBoxState::cbUnchecked);
        break;
    case TCheckBoxState::cbGrayed:
        SetState(TCheckBoxState::cbChecked);
        break;
    }
}

void TOvCustomCheckBox::NotifierChangement() { DeclencherClic(); }

void TOvCustomCheckBox::ActionClic() {
    if (!Enabled())
        return;
    Basculer();
    Invalidate();
}

void TOvCustomCheckBox::Resize() {
    if (FDisposition)
        return;
    FDisposition = true;
    if (FAutoSize) {
        const int th = HauteurTexte();
        int hauteurTexte = th;
        int largeurTexte = 0;
        const int marge = FCaption.isEmpty() ? 0 : 12;
        if (FWordWrap) {
            largeurTexte = Width() - cLargeurCase - 2 - marge;
            hauteurTexte = std::max(th, HauteurTexteCoupe(largeurTexte));
        } else {
            largeurTexte = LargeurTexte();
        }
        SetBounds(Left(), Top(), largeurTexte + cLargeurCase + 2 + marge, std::max(cHauteurCase, hauteurTexte + 2) + 4);
    }
    FDisposition = false;
    vcl::TCustomControl::Resize();
    Invalidate();
}

void TOvCustomCheckBox::Paint() {
    // A paint that starts inside another one of the same control does nothing.
    if (FPeintureEnCours)
        return;
    FPeintureEnCours = true;
    struct Fin {
        bool& b;
        ~Fin() { b = false; }
    } fin{FPeintureEnCours};
    TOvCustomCBRB::Paint();
}

void TOvCustomCheckBox::Dessiner(vcl::TBitmap& ABitmap) {
    constexpr int BW = cLargeurCase, BH = cHauteurCase, MW = cLargeurMarque, MH = cHauteurMarque;
    const int w = Width(), h = Height();
    vcl::TCanvas& c = ABitmap.Canvas();
    c.SetFont(Font());
    const int th = HauteurTexte();
    // The box is centred on the height auto-size would give.
    const int t = (th + 6 - BH) / 2;
    int hauteurTexte = th;
    int largeurTexte = 0;
    if (FWordWrap) {
        largeurTexte = w - BW - 12;
        hauteurTexte = std::max(th, HauteurTexteCoupe(largeurTexte));
    } else {
        largeurTexte = LargeurTexte();
    }
    const int hauteurAuto = std::max(BH, hauteurTexte + 2) + 4;
    const int largeurAuto = largeurTexte + BW + 2 + (FCaption.isEmpty() ? 0 : 12);

    PeindreFond(ABitmap);
    const bool actif = Enabled();
    const bool droiteAGauche = vcl::UseRightToLeftAlignment(FBiDiMode);
    const TColor trait = actif ? FCouleurCadre : FCouleurInactive;
    const TColor marque = actif ? FCouleurCoche : FCouleurInactive;
    const int ty = hauteurTexte < ClientHeight() ? (ClientHeight() - hauteurTexte) / 2 : 1;

    TRect contour, interieur, texte;
    int ml = 0;
    if (!droiteAGauche) {
        contour = {1, t, BW + 1, t + BH};
        interieur = {2, t + 1, BW, t + BH - 1};
        ml = (BW - MW) / 2 + 1;
        texte = {BW + 6, ty, w - 6, h - 1};
    } else {
        contour = {w - BW - 1, t, w - 1, t + BH};
        interieur = {w - BW, t + 1, w - 2, t + BH - 1};
        ml = w - BW - 1 + (BW - MW) / 2;
        texte = {6, ty, w - BW - 6, h - 1};
    }
    Encadrer(c, contour, trait);
    if (FPresse)
        Remplir(c, interieur, FCouleurClick);
    else if (actif)
        Remplir(c, interieur, FCouleurFondcadre);
    if (FState != TCheckBoxState::cbUnchecked) {
        const int mt = t + (BH - MH) / 2;
        const TRect rm{ml, mt, ml + MW, mt + MH};
        if (FState == TCheckBoxState::cbChecked)
            Remplir(c, rm, marque);
        else if (rm.Left >= 0 && rm.Top >= 0)
            TOvDessinerObjet::DessinerHachures(ABitmap, rm, 3, 1, marque);
    }
    c.Brush().Style = vcl::TBrushStyle::bsClear;
    c.Font().Color = actif ? Font().Color : FCouleurInactive;
    uint32_t format = droiteAGauche ? vcl::DT_RIGHT : vcl::DT_LEFT;
    format |= FWordWrap ? vcl::DT_WORDBREAK : vcl::DT_SINGLELINE;
    c.DrawText(texte, FCaption, format);

    if (DoitDessinerFocus()) {
        int haut = 0, bas = 0;
        if (h < hauteurAuto) {
            haut = 1;
            bas = h - 1;
        } else {
            haut = (h - hauteurAuto) / 2 + 2;
            bas = (h + hauteurAuto) / 2 - 2;
        }
        const int lw = std::min(w, largeurAuto);
        TRect focus = droiteAGauche ? TRect{w - lw + 5, haut, w, bas} : TRect{0, haut, lw + 1, bas};
        if (!droiteAGauche && !FCaption.isEmpty())
            focus.Right -= 6;
        DessinerFocus(c, focus);
    }
}

TOvSkinCheckBox::TOvSkinCheckBox(vcl::TCustomControl* AOwner)
    : TOvCustomCheckBox(AOwner), FSkinnable(std::make_unique<TOvCustomSkinnable>(this)) {
    FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinCheckBox::InitialiserSkinData));
}

TOvSkinCheckBox::~TOvSkinCheckBox() {
    MarquerDestruction();
    FSkinnable->MarquerDestruction();
}

namespace {

// Copies the skin font's name, size, colour and style; true when one differed.
bool CopierPolice(vcl::TFont& ACible, const vcl::TFont& ASource) {
    bool change = false;
    if (ACible.Name != ASource.Name) {
        ACible.Name = ASource.Name;
        change = true;
    }
    if (ACible.Height != ASource.Height) {
        ACible.Height = ASource.Height;
        change = true;
    }
    if (ACible.Color != ASource.Color) {
        ACible.Color = ASource.Color;
        change = true;
    }
    if (!(ACible.Style == ASource.Style)) {
        ACible.Style = ASource.Style;
        change = true;
    }
    return change;
}

} // namespace

void TOvSkinCheckBox::InitialiserSkinData(TOvbsSkinData* ASkinData) {
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    if (!FParentColor)
        FColor = jeu.CouleurLight;
    FCouleurCoche = jeu.CouleurFoncee;
    FCouleurClick = jeu.CouleurMoyen1;
    if (FSkinnable->GetUseSkinFont() && CopierPolice(Font(), ASkinData->GetPolice(cPoliceCaseACocher)))
        FontChanged();
    Invalidate();
}

void TOvSkinCheckBox::Paint() {
    FSkinnable->InitSiNecessaire();
    TOvCustomCheckBox::Paint();
}

// ------------------------------------------------------------ radio button

TOvCustomRadioButton::TOvCustomRadioButton(vcl::TCustomControl* AOwner) : TOvCustomCBRB(AOwner) { FDoubleClics = true; }

void TOvCustomRadioButton::NotifierChangement() {
    if (!FChecked)
        return;
    SetTabStop(true);
    DecocherLesAutres();
    DeclencherClic();
}

void TOvCustomRadioButton::ActionClic() {
    if (!FChecked)
        SetChecked(true);
    Invalidate();
}

void TOvCustomRadioButton::DecocherLesAutres() {
    vcl::TCustomControl* parent = Parent();
    if (!parent)
        return;
    std::vector<vcl::TCustomControl*> freres;
    for (int i = 0; i < parent->ControlCount(); ++i)
        freres.push_back(parent->Controls(i));
    for (vcl::TCustomControl* c : freres) {
        auto* r = dynamic_cast<TOvCustomRadioButton*>(c);
        if (!r || r == this || r->FGroupeIndex != FGroupeIndex)
            continue;
        r->SetChecked(false);
        r->SetTabStop(false);
    }
}

void TOvCustomRadioButton::FocusRecu(vcl::TCustomControl* APrecedent) {
    // Only the plain class counts, as the platform compares window classes:
    // moving with the arrows between plain radio buttons selects the one
    // reached.
    if (APrecedent && APrecedent != this && typeid(*APrecedent) == typeid(TOvCustomRadioButton))
        Click();
}

void TOvCustomRadioButton::Resize() {
    if (FDisposition)
        return;
    vcl::TCustomControl::Resize();
    FDisposition = true;
    if (FAutoSize) {
        const int th = HauteurTexte();
        int hauteurTexte = th;
        int largeurTexte = 0;
        if (FWordWrap) {
            largeurTexte = Width() - cDiametre - 12;
            hauteurTexte = std::max(th, HauteurTexteCoupe(largeurTexte));
        } else {
            largeurTexte = LargeurTexte();
        }
        SetBounds(Left(), Top(), largeurTexte + cDiametre + 12, std::max(cDiametre, hauteurTexte + 2) + 4);
    }
    FDisposition = false;
    Invalidate();
}

void TOvCustomRadioButton::Dessiner(vcl::TBitmap& ABitmap) {
    constexpr int D = cDiametre, d = cDiametrePoint;
    const int w = Width(), h = Height();
    vcl::TCanvas& c = ABitmap.Canvas();
    c.SetFont(Font());
    const int th = HauteurTexte();
    const int t = (th + 6 - D) / 2;
    int hauteurTexte = th;
    int largeurTexte = 0;
    if (FWordWrap) {
        largeurTexte = w - D - 12;
        hauteurTexte = std::max(th, HauteurTexteCoupe(largeurTexte));
    } else {
        largeurTexte = LargeurTexte();
    }
    const int hauteurAuto = std::max(D, hauteurTexte + 2) + 4;
    const int largeurAuto = largeurTexte + D + 12;

    PeindreFond(ABitmap);
    const bool actif = Enabled();
    const bool droiteAGauche = vcl::UseRightToLeftAlignment(FBiDiMode);
    const TColor trait = actif ? FCouleurCadre : FCouleurInactive;
    const TColor marque = actif ? FCouleurCoche : FCouleurInactive;
    const int ty = hauteurTexte < ClientHeight() ? (ClientHeight() - hauteurTexte) / 2 : 1;

    const TRect anneau = droiteAGauche ? TRect{w - D - 1, t, w - 1, t + D} : TRect{1, t, D + 1, t + D};
    if (FPresse)
        Ellipse(ABitmap, anneau, trait, &FCouleurClick);
    else if (actif)
        Ellipse(ABitmap, anneau, trait, &FCouleurFondcadre);
    else
        Ellipse(ABitmap, anneau, trait, nullptr);
    if (FState == TCheckBoxState::cbChecked) {
        const int dl = droiteAGauche ? w - D - 1 + (D - d) / 2 : (D - d) / 2 + 1;
        const int dt = t + (D - d) / 2;
        Ellipse(ABitmap, {dl, dt, dl + d, dt + d}, droiteAGauche ? trait : marque, &marque);
    }
    c.Brush().Style = vcl::TBrushStyle::bsClear;
    c.Font().Color = actif ? Font().Color : FCouleurInactive;
    TRect texte = droiteAGauche ? TRect{6, ty, w - D - 6, h - 1} : TRect{D + 6, ty, w - 6, h - 1};
    uint32_t format = droiteAGauche ? vcl::DT_RIGHT : vcl::DT_LEFT;
    format |= FWordWrap ? vcl::DT_WORDBREAK : vcl::DT_SINGLELINE;
    c.DrawText(texte, FCaption, format);

    if (DoitDessinerFocus()) {
        int haut = 0, bas = 0;
        if (h < hauteurAuto) {
            haut = 1;
            bas = h - 1;
        } else {
            haut = (h - hauteurAuto) / 2 + 2;
            bas = (h + hauteurAuto) / 2 - 2;
        }
        const int lw = std::min(w, largeurAuto);
        DessinerFocus(c, droiteAGauche ? TRect{w - lw + 5, haut, w, bas} : TRect{0, haut, lw - 5, bas});
    }
}

TOvSkinRadioButton::TOvSkinRadioButton(vcl::TCustomControl* AOwner)
    : TOvCustomRadioButton(AOwner), FSkinnable(std::make_unique<TOvCustomSkinnable>(this)) {
    FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinRadioButton::InitialiserSkinData));
}

TOvSkinRadioButton::~TOvSkinRadioButton() {
    MarquerDestruction();
    FSkinnable->MarquerDestruction();
}

void TOvSkinRadioButton::InitialiserSkinData(TOvbsSkinData* ASkinData) {
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    if (!FParentColor)
        FColor = jeu.CouleurLight;
    FCouleurCoche = jeu.CouleurFoncee;
    if (FSkinnable->GetUseSkinFont() && CopierPolice(Font(), ASkinData->GetPolice(cPoliceRadio)))
        FontChanged();
    Invalidate();
}

void TOvSkinRadioButton::Paint() {
    FSkinnable->InitSiNecessaire();
    TOvCustomRadioButton::Paint();
}

} // namespace vsm
