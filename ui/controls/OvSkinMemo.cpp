#include "ui/controls/OvSkinMemo.h"

#include "ui/controls/OvPopupMenu.h"
#include "ui/controls/OvbsSkinControles.h"
#include "ui/controls/OvbsUtils.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <algorithm>

namespace vsm {

namespace {
constexpr TColor cGrisBordure = TColor(0xB3B3B3);
}

TOvSkinMemo::TOvSkinMemo(vcl::TCustomControl* AOwner)
    : vcl::TCustomMemo(AOwner), FSkinnable(std::make_unique<TOvCustomSkinnable>(this)),
      FArrondi(std::make_unique<TOvCustomArrondi>(this)) {
    // The memo has nothing of its own to take from the skin.
    FArrondi->SetRayonCourbure(2);
    FArrondi->SetCoinsArrondis({TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasGauche,
                                TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit});
    FArrondi->SetParentRayonCourbure(false);
    FArrondi->SetParentCoinsArrondis(false);
    FArrondi->SetBordure(true);
    FArrondi->SetLargeurBordure(1);
    FArrondi->CouleurBordure()->SetCouleurActive(cGrisBordure);
    FArrondi->CouleurBordure()->SetCouleurInactive(cGrisBordure);
    FArrondi->SetMAJRegion(true);
}

TOvSkinMemo::~TOvSkinMemo() {
    FSkinnable->MarquerDestruction();
    if (FVScrollBar)
        FVScrollBar->OnChange = nullptr;
}

void TOvSkinMemo::CreateParams(vcl::TCreateParams& AParams) {
    vcl::TCustomMemo::CreateParams(AParams);
    // No system border, no system scroll bars.
    AParams.ExStyle &= ~vcl::WS_EX_CLIENTEDGE;
    AParams.Style &= ~(vcl::WS_BORDER | vcl::WS_HSCROLL | vcl::WS_VSCROLL);
}

int TOvSkinMemo::RetraitTexte() const {
    // The text stays inside the outline, which the memo draws around it.
    return FArrondi && FArrondi->Bordure() ? int(FArrondi->LargeurBordure()) : 0;
}

void TOvSkinMemo::Paint() {
    FSkinnable->InitSiNecessaire();
    vcl::TCanvas& c = Canvas();
    c.Brush().Style = vcl::TBrushStyle::bsSolid;
    c.Brush().Color = clWindow;
    c.FillRect(ClientRect());
    FArrondi->AppliquerArrondis(true, c, FRegion, ClientRect(), true);
}

void TOvSkinMemo::Resize() {
    FArrondi->SetMAJRegion(true);
    vcl::TCustomMemo::Resize();
    MAJScrollBar();
    if (Parent())
        Invalidate();
}

void TOvSkinMemo::Change() {
    vcl::TCustomMemo::Change();
    Invalidate();
    MAJScrollBar();
}

void TOvSkinMemo::Defilement() { MAJScrollBar(); }

void TOvSkinMemo::WMMouseWheel(vcl::TShiftState, int ADelta) {
    // One line per message, whatever its size.
    if (ADelta > 0)
        DefilerLignes(-1);
    else if (ADelta < 0)
        DefilerLignes(1);
}

void TOvSkinMemo::SetVScrollBar(TOvbsSkinScrollBar* AValeur) {
    FVScrollBar = AValeur;
    if (!FVScrollBar)
        return;
    FVScrollBar->SetRange(0, 0, FVScrollBar->PageSize);
    FVScrollBar->Position = 0;
    FVScrollBar->OnChange = [this](vcl::TCustomControl* ASender) { ChangementBarre(ASender); };
    MAJScrollBar();
}

void TOvSkinMemo::ChangementBarre(vcl::TCustomControl*) {
    if (!FVScrollBar || FMiseAJourBarre)
        return;
    SetTopLine(FVScrollBar->Position);
    Invalidate();
}

int TOvSkinMemo::LignesVisibles() {
    const int h = TOvRetaillageObjet::HauteurTexteSelonPolice(Font(), QStringLiteral("Wq"));
    if (h == 0)
        return 1;
    return ClientHeight() / h;
}

void TOvSkinMemo::MAJScrollBar() {
    if (!FVScrollBar || FMiseAJourBarre)
        return;
    FMiseAJourBarre = true;
    struct Fin {
        bool& b;
        ~Fin() { b = false; }
    } fin{FMiseAJourBarre};
    if (!Visible()) {
        FVScrollBar->Hide();
        return;
    }
    const int visibles = LignesVisibles();
    const int lignes = LineCount();
    if (visibles < lignes) {
        FVScrollBar->SetRange(0, lignes, visibles + 1);
        FVScrollBar->SetPosition(TopLine());
        FVScrollBar->Show();
    } else {
        FVScrollBar->SetRange(0, 0, 0);
        FVScrollBar->SetPosition(0);
        FVScrollBar->Hide();
    }
}

void TOvSkinMemo::ConstruireMenu() {
    auto menu = std::make_unique<TOvSkinPopupMenu>(this);
    const bool selection = SelLength() > 0;
    const bool lecture = ReadOnly();
    auto ajouter = [&](const char16_t* ACaption, bool AActif, std::function<void()> AAction) {
        vcl::TMenuItem* item = menu->Items().Add(QString::fromUtf16(ACaption));
        item->Enabled = AActif;
        item->OnClick = [AAction](vcl::TMenuItem*) { AAction(); };
    };
    auto separer = [&] { menu->Items().Add(QStringLiteral("-")); };
    const QClipboard* pp = QGuiApplication::clipboard();
    const bool texteAColler = pp && !pp->text().isEmpty();
    ajouter(cMemoAnnuler, CanUndo(), [this] { Undo(); });
    separer();
    ajouter(cMemoCouper, selection && !lecture, [this] { CutToClipboard(); });
    ajouter(cMemoCopier, selection, [this] { CopyToClipboard(); });
    ajouter(cMemoColler, texteAColler && !lecture, [this] { PasteFromClipboard(); });
    ajouter(cMemoSupprimer, selection && !lecture, [this] { ClearSelection(); });
    separer();
    ajouter(cMemoSelectionnerTout, SelText() != Text(), [this] { SelectAll(); });
    FMenu = std::move(menu);
}

void TOvSkinMemo::DoContextPopup(vcl::TPoint AMousePos, bool& AHandled) {
    if (PopupMenu) {
        vcl::TCustomMemo::DoContextPopup(AMousePos, AHandled);
        return;
    }
    ConstruireMenu();
    if (OnPopup)
        OnPopup(FMenu.get());
    // From the keyboard: at the memo's centre.
    const vcl::TPoint ecran =
        (AMousePos.X < 0 || AMousePos.Y < 0) ? ClientToScreen({Width() / 2, Height() / 2}) : ClientToScreen(AMousePos);
    FMenu->PopupComponent = this;
    FMenu->Popup(ecran.X, ecran.Y);
    AHandled = true;
}

} // namespace vsm
