#include "ui/controls/OvbsSkinEdits.h"

#include "ui/controls/OvbsUtils.h"

#include <QtGui/QRegion>

#include <algorithm>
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

} // namespace vsm
