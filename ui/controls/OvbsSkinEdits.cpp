#include "ui/controls/OvbsSkinEdits.h"

#include "ui/controls/OvbsUtils.h"

#include "platform/rtl/Conversions.h"
#include "platform/rtl/FormatSettings.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QRegion>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <functional>
#include <utility>

namespace vsm {

namespace {

constexpr int cHauteurEdition = 17;

// The control's region of that kind, or none when the skin has no picture
// for it.
void AppliquerRegionControle(vcl::TCustomControl& AControle, const skin::TbsControleSkin& ASkin, int AKind) {
    vcl::TRegion region;
    if (ASkin.IndexSkin() != -1) {
        for (const QRect& r : CreerRegionControle(&AControle, AKind))
            region.Unir(vcl::TRegion::Rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()));
    }
    AControle.SetWindowRgn(region);
}

} // namespace

void AppliquerRegionEdition(vcl::TCustomControl& AControle, const skin::TbsControleSkin& ASkin) {
    AppliquerRegionControle(AControle, ASkin, 0);
}

TOvbsSkinPasswordEdit::TOvbsSkinPasswordEdit(vcl::TCustomControl* AOwner) : TOvbsEditionSkinnee(AOwner) {
    LigneEdition()->setEchoMode(QLineEdit::Password);
}

// ------------------------------------------------------------ combo box

TOvbsSkinComboBox::TOvbsSkinComboBox(vcl::TCustomControl* AOwner) : vcl::TCustomComboBox(AOwner), FSkin(this) {
    SetHeight(cHauteurEdition);
}

TOvbsSkinComboBox::~TOvbsSkinComboBox() { FSkin.MarquerDestruction(); }

int TOvbsSkinComboBox::LargeurListeNecessaire() {
    // The list draws its items in the combo box's font; the skin stand-in
    // has no font of its own for lists.
    vcl::TCanvas& canvas = Canvas();
    canvas.SetFont(Font());
    int largeur = 0;
    for (const QString& texte : Items())
        largeur = std::max(largeur, canvas.TextWidth(texte));
    return largeur + 20;
}

void TOvbsSkinComboBox::DropDown() {
    if (AutoListSize) {
        const int necessaire = LargeurListeNecessaire();
        if (Width() >= necessaire) {
            ListWidth = 0;
        } else {
            int largeur = necessaire;
            if (ItemCount() > DropDownCount)
                largeur += LargeurAscenseurListe();
            ListWidth = std::min(largeur, 3 * Width());
        }
    }
    vcl::TCustomComboBox::DropDown();
}

void TOvbsSkinComboBox::ViderComboBox(TOvbsSkinComboBox* AComboBox) {
    if (!AComboBox)
        return;
    AComboBox->SetItemIndex(-1);
    AComboBox->ClearItems();
}

void TOvbsSkinComboBox::SetItemIndexSansEvenement(int AIndex) {
    struct Restauration {
        TOvbsSkinComboBox& C;
        TNotifyEvent Change = std::exchange(C.OnChange, {});
        TNotifyEvent Clic = std::exchange(C.OnClick, {});
        ~Restauration() {
            C.OnChange = std::move(Change);
            C.OnClick = std::move(Clic);
        }
    } restauration{*this};
    SetItemIndex(AIndex);
}

void TOvbsSkinComboBox::SetItemIndexAvecEvenements(int AIndex) {
    SetItemIndexSansEvenement(AIndex);
    if (OnChange)
        OnChange(this);
    if (OnClick)
        OnClick(this);
}

int TOvbsSkinComboBox::SelectionnerTexte(const QString& ATexte) {
    const int i = IndiceDeTexte(ATexte);
    if (i >= 0)
        SetItemIndexAvecEvenements(i);
    return i;
}

void TOvbsSkinComboBox::AppliquerRegion() { AppliquerRegionControle(*this, *this, 1); }

void TOvbsSkinComboBox::Paint() {
    FSkin.InitSiNecessaire();
    vcl::TCustomComboBox::Paint();
}

void TOvbsSkinComboBox::Resize() {
    vcl::TCustomComboBox::Resize();
    AppliquerRegion();
}

// ----------------------------------------------------------------- edit

TOvbsSkinEdit::TOvbsSkinEdit(vcl::TCustomControl* AOwner) : vcl::TCustomEdit(AOwner), FSkin(this) {
    SetHeight(cHauteurEdition);
}

TOvbsSkinEdit::~TOvbsSkinEdit() {
    FSkin.MarquerDestruction();
    if (PopupMenu == FMenu.get())
        PopupMenu = nullptr;
}

TOvSkinPopupMenu* TOvbsSkinEdit::ConstruireMenuContextuel() {
    if (PopupMenu == FMenu.get())
        PopupMenu = nullptr;
    FMenu.reset();
    FMenu = std::make_unique<TOvSkinPopupMenu>(this);
    QLineEdit* ligne = LigneEdition();
    const bool selection = ligne->hasSelectedText();
    const bool modifiable = !ReadOnly();
    const QClipboard* pressePapiers = QGuiApplication::clipboard();
    const bool texteAColler = pressePapiers && !pressePapiers->text().isEmpty();
    const int longueur = int(Text().size());
    const bool toutSelectionne = SelStart() == 0 && SelLength() == longueur;

    vcl::TMenuItem& racine = FMenu->Items();
    auto ajouter = [&](const QString& ACaption, bool AEnabled, std::function<void(QLineEdit*)> ACommande) {
        vcl::TMenuItem* item = racine.Add(ACaption);
        item->Enabled = AEnabled;
        item->OnClick = [ligne, ACommande](vcl::TMenuItem*) { ACommande(ligne); };
    };
    ajouter(QStringLiteral("Annuler"), ligne->isUndoAvailable(), [](QLineEdit* L) { L->undo(); });
    racine.Add(QStringLiteral("-"));
    ajouter(QStringLiteral("Couper"), selection && modifiable, [](QLineEdit* L) { L->cut(); });
    ajouter(QStringLiteral("Copier"), selection, [](QLineEdit* L) { L->copy(); });
    ajouter(QStringLiteral("Coller"), texteAColler && modifiable, [](QLineEdit* L) { L->paste(); });
    ajouter(QStringLiteral("Supprimer"), selection && modifiable, [](QLineEdit* L) { L->del(); });
    racine.Add(QStringLiteral("-"));
    ajouter(QStringLiteral("Sélectionner tout"), !toutSelectionne, [](QLineEdit* L) { L->selectAll(); });
    return FMenu.get();
}

void TOvbsSkinEdit::DoContextPopup(vcl::TPoint AMousePos, bool& AHandled) {
    PopupMenu = ConstruireMenuContextuel();
    vcl::TCustomEdit::DoContextPopup(AMousePos, AHandled);
}

void TOvbsSkinEdit::DoExit() {
    // The caret goes back to the start, and the text scrolls back with it.
    LigneEdition()->home(false);
    vcl::TCustomEdit::DoExit();
}

void TOvbsSkinEdit::AppliquerRegion() { AppliquerRegionControle(*this, *this, 0); }

void TOvbsSkinEdit::Paint() {
    FSkin.InitSiNecessaire();
    vcl::TCustomEdit::Paint();
}

void TOvbsSkinEdit::Resize() {
    vcl::TCustomEdit::Resize();
    AppliquerRegion();
}

// -------------------------------------------------------- numeric edit

TOvbsSkinNumericEdit::TOvbsSkinNumericEdit(vcl::TCustomControl* AOwner) : vcl::TCustomEdit(AOwner), FSkin(this) {
    SetHeight(cHauteurEdition);
    SetText(QStringLiteral("0"));
}

TOvbsSkinNumericEdit::~TOvbsSkinNumericEdit() { FSkin.MarquerDestruction(); }

double TOvbsSkinNumericEdit::LireNombre(double ADefaut) const {
    const QString t = Text().trimmed();
    if (ValueType == TValueType::vtFloat) {
        double v = 0;
        return TryStrToFloat(t, v, FormatSettings()) ? v : ADefaut;
    }
    int32_t v = 0;
    return TryStrToInt(t, v) ? double(v) : ADefaut;
}

double TOvbsSkinNumericEdit::Value() const { return LireNombre(FValeur); }

void TOvbsSkinNumericEdit::SetValue(double AValeur) {
    if (MaxValue != MinValue)
        AValeur = std::clamp(AValeur, std::min(MinValue, MaxValue), std::max(MinValue, MaxValue));
    if (ValueType == TValueType::vtInteger)
        AValeur = double(int64_t(AValeur));
    FValeur = AValeur;
    SetText(ValueType == TValueType::vtInteger ? QString::number(int64_t(AValeur))
                                              : FloatToStr(AValeur, FormatSettings()));
}

void TOvbsSkinNumericEdit::KeyPress(QChar& AKey) {
    if (AKey == u'.')
        AKey = FormatSettings().DecimalSeparator;
    vcl::TCustomEdit::KeyPress(AKey);
}

void TOvbsSkinNumericEdit::DoExit() {
    LigneEdition()->home(false);
    // Only bounds that exist correct anything: with the minimum equal to the
    // maximum there is nothing to announce.
    if (OnAutoCorrectionMinMax && MaxValue != MinValue) {
        const double nombre = LireNombre(FValeur);
        if (nombre < MinValue || nombre > MaxValue)
            OnAutoCorrectionMinMax(this);
    }
    // The entry ends: the number comes back within the bounds.
    SetValue(LireNombre(FValeur));
    vcl::TCustomEdit::DoExit();
}

void TOvbsSkinNumericEdit::AppliquerRegion() { AppliquerRegionControle(*this, *this, 0); }

void TOvbsSkinNumericEdit::Paint() {
    FSkin.InitSiNecessaire();
    vcl::TCustomEdit::Paint();
}

void TOvbsSkinNumericEdit::Resize() {
    vcl::TCustomEdit::Resize();
    AppliquerRegion();
}

} // namespace vsm
