#include "platform/vcl/FenetreHint.h"

#include <QtWidgets/QApplication>

namespace vsm::vcl {

namespace {

struct TEtatHints {
    QWidget* FenetreApplication = nullptr;
    TEvenementShowHint OnShowHint;
    TClasseFenetreHint ClasseDefaut = nullptr;
    std::unique_ptr<THintWindow> Fenetre;
    TClasseFenetreHint ClasseFenetre = nullptr;
};

// Kept to the end of the process: the window must not outlive the
// application object in a static destructor.
TEtatHints& Etat() {
    static TEtatHints* etat = new TEtatHints;
    return *etat;
}

} // namespace

THintWindow::THintWindow(TCustomControl* AOwner) : TCustomControl(AOwner) { SetVisible(false); }

void THintWindow::CreateParams(TCreateParams& AParams) {
    TCustomControl::CreateParams(AParams);
    AParams.Style = WS_POPUP | WS_BORDER;
    AParams.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
}

TRect THintWindow::CalcHintRect(int AMaxWidth, const QString& AHint, TDonneesHint*) {
    TRect r{0, 0, AMaxWidth, 0};
    TCanvas& c = Canvas();
    c.SetFont(Font());
    c.DrawText(r, AHint, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    r.Right += 6;
    r.Bottom += 2;
    return r;
}

void THintWindow::ActivateHint(TRect ARect, const QString& AHint) {
    Caption = AHint;
    SetBounds(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
    Show();
    Invalidate();
}

void THintWindow::ActivateHintData(TRect ARect, const QString& AHint, std::unique_ptr<TDonneesHint>) {
    ActivateHint(ARect, AHint);
}

bool THintWindow::IsHintMsg(uint32_t AMessage) {
    return (AMessage >= WM_KEYFIRST && AMessage <= WM_KEYLAST) || AMessage == CM_ACTIVATE ||
           AMessage == CM_DEACTIVATE || AMessage == CM_APPKEYDOWN || AMessage == CM_APPSYSCOMMAND ||
           AMessage == WM_COMMAND || (AMessage > WM_MOUSEMOVE && AMessage <= WM_MOUSELAST) ||
           AMessage == WM_NCMOUSEMOVE;
}

void THintWindow::Paint() {
    TCanvas& c = Canvas();
    c.Brush().Color = Color;
    c.Brush().Style = TBrushStyle::bsSolid;
    c.FillRect(ClientRect());
    TRect r = ClientRect();
    r.Left += 2;
    r.Top += 2;
    c.Brush().Style = TBrushStyle::bsClear;
    c.DrawText(r, Caption, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

QWidget* FenetreApplication() { return Etat().FenetreApplication; }
void PoserFenetreApplication(QWidget* AFenetre) { Etat().FenetreApplication = AFenetre; }

// Read from the platform once, then kept here (the platform may not keep a
// setting it cannot honour).
bool& Animation() {
    static bool animation = QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
    return animation;
}

bool AnimationInfobulles() { return Animation(); }
void PoserAnimationInfobulles(bool AValeur) {
    Animation() = AValeur;
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, AValeur);
}

TEvenementShowHint PoserOnShowHint(TEvenementShowHint AEvenement) {
    TEvenementShowHint ancien = std::move(Etat().OnShowHint);
    Etat().OnShowHint = std::move(AEvenement);
    return ancien;
}

TClasseFenetreHint ClasseFenetreHintDefaut() {
    return Etat().ClasseDefaut ? Etat().ClasseDefaut : ClasseFenetreHint<THintWindow>();
}
void PoserClasseFenetreHintDefaut(TClasseFenetreHint AClasse) { Etat().ClasseDefaut = AClasse; }

void ActiverHint(TCustomControl* AControle, TPoint APointEcran) {
    TEtatHints& e = Etat();
    if (!AControle) {
        AnnulerHint();
        return;
    }
    QString texte = AControle->Hint;
    bool peutAfficher = true;
    THintInfo info;
    info.HintControl = AControle;
    info.HintWindowClass = ClasseFenetreHintDefaut();
    info.HintPos = APointEcran;
    const TRect moniteur = MoniteurProche(APointEcran);
    info.HintMaxWidth = moniteur.Width() > 0 ? moniteur.Width() : 800;
    if (e.OnShowHint)
        e.OnShowHint(texte, peutAfficher, info);
    if (!peutAfficher || texte.isEmpty() || !info.HintWindowClass) {
        AnnulerHint();
        return;
    }
    // One window at a time; a new class replaces the window.
    if (!e.Fenetre || e.ClasseFenetre != info.HintWindowClass) {
        AnnulerHint();
        e.Fenetre = info.HintWindowClass->Creer();
        e.ClasseFenetre = info.HintWindowClass;
    }
    TRect r = e.Fenetre->CalcHintRect(info.HintMaxWidth, texte, info.HintData.get());
    r.Offset(info.HintPos.X, info.HintPos.Y);
    e.Fenetre->ActivateHintData(r, texte, std::move(info.HintData));
}

void AnnulerHint() {
    TEtatHints& e = Etat();
    if (e.Fenetre)
        e.Fenetre->ReleaseHandle();
}

void LibererFenetreHint() {
    TEtatHints& e = Etat();
    e.Fenetre.reset();
    e.ClasseFenetre = nullptr;
}

THintWindow* FenetreHintCourante() {
    TEtatHints& e = Etat();
    return e.Fenetre && e.Fenetre->Visible() ? e.Fenetre.get() : nullptr;
}

void MessageApplication(uint32_t AMessage) {
    if (THintWindow* f = FenetreHintCourante(); f && f->IsHintMsg(AMessage))
        AnnulerHint();
}

} // namespace vsm::vcl
