#include "ui/controls/OvCheckBoxGroupBox.h"

#include "platform/vcl/Images.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvbsSkinData.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace vsm {

using vcl::TRect;

TOvCustomCheckBoxGroupBox::TOvCustomCheckBoxGroupBox(vcl::TCustomControl* AOwner) : TOvCustomGroupBox(AOwner) {
    TOvCustomGroupBox::SetCaption(QString());
    FCaseACocher = std::make_unique<TOvCustomCheckBox>(this);
    TOvCustomCheckBox& cb = *FCaseACocher;
    // Never a window of its own: the group paints it in its frame.
    cb.SetVisible(false);
    cb.SetParent(this);
    cb.SetTabStop(false);
    cb.SetTransparent(false);
    cb.SetBiDiMode(BiDiMode());
    cb.Font() = Font();
    cb.SetParentColor(true);
    cb.FontChanged();
    cb.SetCaption(QString());
    PlacerCaseACocher();
}

TOvCustomCheckBoxGroupBox::~TOvCustomCheckBoxGroupBox() { FCaseACocher.reset(); }

QString TOvCustomCheckBoxGroupBox::Caption() const { return FCaseACocher->Caption(); }

void TOvCustomCheckBoxGroupBox::SetCaption(const QString& AValeur) {
    FCaseACocher->SetCaption(AValeur);
    PlacerCaseACocher();
    Invalidate();
}

bool TOvCustomCheckBoxGroupBox::CBChecked() const { return FCaseACocher->Checked(); }

void TOvCustomCheckBoxGroupBox::SetCBChecked(bool AValeur) {
    FCaseACocher->SetChecked(AValeur);
    RedessinerCaseACocher();
}

TCheckBoxState TOvCustomCheckBoxGroupBox::CBState() const { return FCaseACocher->State(); }

void TOvCustomCheckBoxGroupBox::SetCBState(TCheckBoxState AValeur) {
    FCaseACocher->SetState(AValeur);
    RedessinerCaseACocher();
}

bool TOvCustomCheckBoxGroupBox::CBAllowGrayed() const { return FCaseACocher->AllowGrayed(); }

void TOvCustomCheckBoxGroupBox::SetCBAllowGrayed(bool AValeur) { FCaseACocher->SetAllowGrayed(AValeur); }

void TOvCustomCheckBoxGroupBox::SetOnCBClick(TNotifyEvent AValeur) { FCaseACocher->OnClick = std::move(AValeur); }

TOvCustomCheckBoxGroupBox::TNotifyEvent TOvCustomCheckBoxGroupBox::OnCBClick() const { return FCaseACocher->OnClick; }

int TOvCustomCheckBoxGroupBox::HauteurLigneTitre() const {
    return std::max(HauteurTitre(), TOvCustomCheckBox::cHauteurCase);
}

void TOvCustomCheckBoxGroupBox::AdjustClientRect(TRect& ARect) const {
    TOvCustomGroupBox::AdjustClientRect(ARect);
    const int ecart = HauteurLigneTitre() - HauteurTitre();
    ARect.Top = std::min(ARect.Top + ecart, std::max(ARect.Bottom, ARect.Top));
}

void TOvCustomCheckBoxGroupBox::PlacerCaseACocher() {
    TOvCustomCheckBox& cb = *FCaseACocher;
    int gauche = 0;
    if (vcl::UseRightToLeftAlignment(BiDiMode()))
        gauche = Width() - cb.Width();
    cb.SetBounds(gauche, 0, cb.Width(), cb.Height());
    FRectangle = {cb.Left(), cb.Top(), cb.Left() + cb.Width(), cb.Top() + cb.Height()};
}

bool TOvCustomCheckBoxGroupBox::SurCaseACocher(int AX, int AY) {
    if (Designing())
        return false;
    PlacerCaseACocher();
    return AX >= FRectangle.Left && AX < FRectangle.Right && AY >= FRectangle.Top && AY < FRectangle.Bottom;
}

void TOvCustomCheckBoxGroupBox::PeindreCaseACocher(vcl::TCanvas& ACanvas) {
    TOvCustomCheckBox& cb = *FCaseACocher;
    if (cb.Width() <= 0 || cb.Height() <= 0)
        return;
    vcl::TBitmap bitmap;
    bitmap.SetSize(cb.Width(), cb.Height());
    cb.Dessiner(bitmap);
    if (QPainter* p = vcl::PeintreDe(ACanvas))
        bitmap.Draw(*p, cb.Left(), cb.Top());
}

void TOvCustomCheckBoxGroupBox::RedessinerCaseACocher() {
    PlacerCaseACocher();
    InvalidateRect(FRectangle);
}

void TOvCustomCheckBoxGroupBox::FontChanged() {
    FCaseACocher->Font() = Font();
    FCaseACocher->FontChanged();
    PlacerCaseACocher();
    TOvCustomGroupBox::FontChanged();
}

void TOvCustomCheckBoxGroupBox::Paint() {
    // A caption typed into the group itself at design time goes to the box.
    if (Designing() && !TOvCustomGroupBox::Caption().isEmpty()) {
        FCaseACocher->SetCaption(TOvCustomGroupBox::Caption());
        TOvCustomGroupBox::SetCaption(QString());
    }
    TOvCustomGroupBox::Paint();
    PlacerCaseACocher();
    PeindreCaseACocher(Canvas());
}

void TOvCustomCheckBoxGroupBox::MouseDown(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) {
    TOvCustomGroupBox::MouseDown(AButton, AShift, AX, AY);
    if (AButton != vcl::TMouseButton::mbLeft || !SurCaseACocher(AX, AY))
        return;
    // The second press of a double click reaches no check box: the double
    // click counts as the one click its first press and release made.
    if (AShift & vcl::ssDouble)
        return;
    FPressionTransmise = true;
    FCaseACocher->PerformMouseDown(vcl::TMouseButton::mbLeft, vcl::ssLeft, 0, 0);
    RedessinerCaseACocher();
}

void TOvCustomCheckBoxGroupBox::MouseUp(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) {
    TOvCustomGroupBox::MouseUp(AButton, AShift, AX, AY);
    if (AButton != vcl::TMouseButton::mbLeft || !FPressionTransmise)
        return;
    FPressionTransmise = false;
    if (!SurCaseACocher(AX, AY)) {
        // Released elsewhere: the box sees a release outside itself.
        FCaseACocher->PerformMouseUp(vcl::TMouseButton::mbLeft, 0, -1, -1);
    } else {
        FCaseACocher->PerformMouseUp(vcl::TMouseButton::mbLeft, 0, 0, 0);
    }
    RedessinerCaseACocher();
}

// ------------------------------------------------------------ colours

void TOvCheckBoxGroupBox::SetCouleurCocheCB(TColor AValeur) {
    CaseACocher().SetCouleurCoche(AValeur);
    RedessinerCaseACocher();
}

void TOvCheckBoxGroupBox::SetCouleurCadreCB(TColor AValeur) {
    CaseACocher().SetCouleurCadre(AValeur);
    RedessinerCaseACocher();
}

void TOvCheckBoxGroupBox::SetCouleurFondCB(TColor AValeur) {
    CaseACocher().SetCouleurFondcadre(AValeur);
    RedessinerCaseACocher();
}

void TOvCheckBoxGroupBox::SetCouleurInactiveCB(TColor AValeur) {
    CaseACocher().SetCouleurInactive(AValeur);
    RedessinerCaseACocher();
}

void TOvCheckBoxGroupBox::SetCouleurClickCB(TColor AValeur) {
    CaseACocher().SetCouleurClick(AValeur);
    RedessinerCaseACocher();
}

// ------------------------------------------------------------ skinned

TOvSkinCheckBoxGroupBox::TOvSkinCheckBoxGroupBox(vcl::TCustomControl* AOwner)
    : TOvCustomCheckBoxGroupBox(AOwner), FSkinnable(std::make_unique<TOvCustomSkinnable>(this)) {
    FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinCheckBoxGroupBox::InitialiserSkinData));
}

TOvSkinCheckBoxGroupBox::~TOvSkinCheckBoxGroupBox() { FSkinnable->MarquerDestruction(); }

void TOvSkinCheckBoxGroupBox::InitialiserSkinData(TOvbsSkinData* ASkinData) {
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    SetColor(jeu.CouleurLight);
    CaseACocher().SetCouleurCoche(jeu.CouleurFoncee);
    CaseACocher().SetCouleurClick(jeu.CouleurMoyen1);
    Arrondi().CouleurBordure()->SetCouleurActive(jeu.CouleurMoyen1);
    const vcl::TFont& p = ASkinData->GetPolice(cPoliceCaseACocher);
    vcl::TFont& f = Font();
    const bool change = f.Name != p.Name || f.Height != p.Height || f.Color != p.Color || !(f.Style == p.Style);
    if (f.Name != p.Name)
        f.Name = p.Name;
    if (f.Height != p.Height)
        f.Height = p.Height;
    if (f.Color != p.Color)
        f.Color = p.Color;
    if (!(f.Style == p.Style))
        f.Style = p.Style;
    if (change)
        FontChanged();
    Invalidate();
}

void TOvSkinCheckBoxGroupBox::Paint() {
    FSkinnable->InitSiNecessaire();
    TOvCustomCheckBoxGroupBox::Paint();
}

} // namespace vsm
