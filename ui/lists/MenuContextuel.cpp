#include "ui/lists/MenuContextuel.h"

#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvSkinnable.h"
#include "ui/controls/OvbsSkinData.h"

#include <algorithm>
#include <exception>

namespace vsm {

// ------------------------------------------------------------------ entries

TMenuContextuelItem::TMenuContextuelItem(vcl::TMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang,
                                         int32_t AImageInd, int32_t AImageEna, const QString& ACaption)
    : FMenuItem(AMenuItem), FGroupe(AGroupe), FCaption(ACaption), FImageInd(AImageInd), FImageEna(AImageEna),
      FRang(ARang) {}

TMenuContextuelItem::~TMenuContextuelItem() = default;

QString TMenuContextuelItem::CaptionAffiche() const {
    if (!FCaption.isEmpty() || !FMenuItem)
        return FCaption;
    return FMenuItem->Caption;
}

TListeMenuContextuelItem::TListeMenuContextuelItem() = default;
TListeMenuContextuelItem::~TListeMenuContextuelItem() = default;

TMenuContextuelItem* TListeMenuContextuelItem::Ajouter(vcl::TMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang,
                                                       const QString& ACaption, int32_t AImageInd,
                                                       int32_t AImageEna) {
    FItems.push_back(std::make_unique<TMenuContextuelItem>(AMenuItem, AGroupe, ARang, AImageInd, AImageEna, ACaption));
    return FItems.back().get();
}

TMenuContextuelItem* TListeMenuContextuelItem::AjouterDeployable(const QString& ACaptionMenuDeployable,
                                                                 uint32_t AGroupe, uint32_t ARang, int32_t AImageInd,
                                                                 int32_t AImageEna) {
    TMenuContextuelItem* e = Ajouter(nullptr, AGroupe, ARang, ACaptionMenuDeployable, AImageInd, AImageEna);
    e->FListeSousMenusAssocies = std::make_unique<TListeMenuContextuelItem>();
    return e;
}

void TListeMenuContextuelItem::Trier() {
    std::stable_sort(FItems.begin(), FItems.end(), [](const auto& A, const auto& B) {
        if (A->FGroupe != B->FGroupe)
            return A->FGroupe < B->FGroupe;
        if (A->FRang != B->FRang)
            return A->FRang < B->FRang;
        return AnsiCompareText(A->CaptionAffiche(), B->CaptionAffiche()) < 0;
    });
}

// ------------------------------------------------------------------ builder

TMenuContextuel::TMenuContextuel(TOvPopupMenu* APopup)
    : TObjetInterfacable(false), FPopup(APopup), FListe(std::make_unique<TListeMenuContextuelItem>()) {
    FPopup->OnInitBeforePopup = [this](TOvPopupMenu*) { Reconstruire(); };
    FPopup->MenuItemHeight = 20;
    FPopup->SeparatorHeight = 10;
}

TMenuContextuel::~TMenuContextuel() {
    if (FPopup)
        FPopup->OnInitBeforePopup = nullptr;
}

vcl::TMenuItem* TMenuContextuel::NouvelElement(uint32_t AGroupe, uint32_t ARang) {
    try {
        std::unique_ptr<vcl::TMenuItem> e = CreerElement();
        vcl::TMenuItem* r = e.get();
        FElementsCrees.push_back(std::move(e));
        AjouterElement(r, AGroupe, ARang);
        return r;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void TMenuContextuel::AjouterElement(vcl::TMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang) {
    if (ARang == 0)
        ARang = uint32_t(FListe->Count());
    FListe->Ajouter(AMenuItem, AGroupe, ARang, QString(), -1, -1);
}

namespace {

// Appends AItem to AParent and gives it.
vcl::TMenuItem* Ajouter(vcl::TMenuItem& AParent, std::unique_ptr<vcl::TMenuItem> AItem) {
    vcl::TMenuItem* r = AItem.get();
    AParent.Add(std::move(AItem));
    return r;
}

void CopierEntree(const TMenuContextuelItem& ASource, TListeMenuContextuelItem& ACible) {
    TMenuContextuelItem* e = ACible.Ajouter(ASource.FMenuItem, ASource.FGroupe, ASource.FRang, ASource.FCaption,
                                            ASource.FImageInd, ASource.FImageEna);
    if (ASource.FListeSousMenusAssocies) {
        e->FListeSousMenusAssocies = std::make_unique<TListeMenuContextuelItem>();
        e->FListeSousMenusAssocies->ImageList = ASource.FListeSousMenusAssocies->ImageList;
        for (int32_t i = 0; i < ASource.FListeSousMenusAssocies->Count(); ++i)
            CopierEntree(*ASource.FListeSousMenusAssocies->Items(i), *e->FListeSousMenusAssocies);
    }
}

} // namespace

void TMenuContextuel::AjouterGroupesDe(const TListeMenuContextuelItem& ASource, const QList<uint32_t>& AGroupes) {
    for (int32_t i = 0; i < ASource.Count(); ++i) {
        const TMenuContextuelItem& e = *ASource.Items(i);
        if (AGroupes.contains(e.FGroupe))
            CopierEntree(e, *FListe);
    }
    if (!FListe->ImageList)
        FListe->ImageList = ASource.ImageList;
}

std::unique_ptr<vcl::TMenuItem> TMenuContextuel::CreerElement() { return std::make_unique<vcl::TMenuItem>(); }

bool TMenuContextuel::ElementVisible(const vcl::TMenuItem& ASource) {
    if (!ASource.Visible)
        return false;
    for (const vcl::TMenuItem* p = ASource.Parent(); p; p = p->Parent())
        if (!p->Visible || !p->Enabled)
            return false;
    return true;
}

void TMenuContextuel::CopierElement(const vcl::TMenuItem& ASource, vcl::TMenuItem& ACible) {
    ACible.Caption = ASource.Caption;
    ACible.OnClick = ASource.OnClick;
    ACible.Visible = ElementVisible(ASource);
    ACible.Enabled = ASource.Enabled;
    ACible.SubMenuImages = ASource.SubMenuImages;
    ACible.ImageIndex = ASource.ImageIndex;
    ACible.Tag = ASource.Tag;
    for (int32_t i = 0; i < ASource.Count(); ++i) {
        vcl::TMenuItem* enfant = Ajouter(ACible, CreerElement());
        CopierElement(*ASource.Items(i), *enfant);
    }
}

void TMenuContextuel::ConstruireEntree(const TMenuContextuelItem& AEntree) {
    vcl::TMenuItem* item = Ajouter(FPopup->Items(), CreerElement());
    bool desactive;
    if (AEntree.EstSousMenu()) {
        TListeMenuContextuelItem& sous = *AEntree.FListeSousMenusAssocies;
        sous.Trier();
        bool unVisible = false;
        bool unActif = false;
        for (int32_t i = 0; i < sous.Count(); ++i) {
            const TMenuContextuelItem& s = *sous.Items(i);
            if (i > 0 && s.FGroupe != sous.Items(i - 1)->FGroupe) {
                vcl::TMenuItem* sep = Ajouter(*item, CreerElement());
                sep->Caption = QStringLiteral("-");
            }
            vcl::TMenuItem* enfant = Ajouter(*item, CreerElement());
            if (s.FMenuItem) {
                CopierElement(*s.FMenuItem, *enfant);
                unVisible = unVisible || s.FMenuItem->Visible;
                unActif = unActif || s.FMenuItem->Enabled;
            }
            if (!s.FCaption.isEmpty())
                enfant->Caption = s.FCaption;
            item->Visible = unVisible;
            if (s.FImageInd != -1)
                enfant->ImageIndex = s.FImageInd;
            if (enfant->ImageIndex >= 0 && s.FMenuItem && !s.FMenuItem->Enabled)
                enfant->ImageIndex = s.FImageEna;
        }
        if (sous.Count() == 0)
            item->Visible = false;
        desactive = !unActif;
        item->ImageIndex = AEntree.FImageInd;
    } else {
        CopierElement(*AEntree.FMenuItem, *item);
        desactive = !AEntree.FMenuItem->Enabled;
        item->ImageIndex = AEntree.FImageInd != -1 ? AEntree.FImageInd : AEntree.FMenuItem->ImageIndex;
    }
    item->Caption = AEntree.CaptionAffiche();
    if (item->ImageIndex >= 0 && desactive)
        item->ImageIndex = AEntree.FImageEna;
}

void TMenuContextuel::Reconstruire() {
    FPopup->Items().Clear();
    FListe->Trier();
    if (!FPopup->Images)
        FPopup->Images = FListe->ImageList;
    for (int32_t i = 0; i < FListe->Count(); ++i) {
        const TMenuContextuelItem& e = *FListe->Items(i);
        if (!e.FMenuItem && !e.FListeSousMenusAssocies)
            continue; // nothing to show
        if (i > 0 && e.FGroupe != FListe->Items(i - 1)->FGroupe) {
            vcl::TMenuItem* sep = Ajouter(FPopup->Items(), CreerElement());
            sep->Caption = QStringLiteral("-");
        }
        ConstruireEntree(e);
    }
    if (SurInitialiserPopup)
        SurInitialiserPopup(FPopup);
    AppliquerCouleursSkin();
}

void TMenuContextuel::AppliquerCouleursSkin() {
    TOvbsSkinData* skin = nullptr;
    if (!FPopup->PopupComponent || !TOutilSkinnable::ChercherSkinData(FPopup->PopupComponent, skin) || !skin)
        return;
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    // The colour conversions work in percent: the shifts of 0.3 and 0.07 are
    // 30 and 7 points, and the results stay inside 0..100.
    auto borne = [](double v) { return std::clamp(v, 0.0, 100.0); };
    double h, s, l;
    TUtilitairesCouleur::RGBtoHSL(jeu.CouleurLight, h, s, l);
    const TColor a = TUtilitairesCouleur::HSLtoRGB(h, borne(l - 30), borne(s - 7));
    TUtilitairesCouleur::RGBtoHSL(jeu.CouleurMoyen1, h, s, l);
    const TColor b = TUtilitairesCouleur::HSLtoRGB(h, borne(l + 30), borne(s + 7));
    FPopup->Degrade = true;
    FPopup->Color = a;
    FPopup->EndGradientColor = b;
    FPopup->BarWidth = 10;
    FPopup->BarColor = jeu.CouleurMoyen1;
    FPopup->SelectedColor = jeu.CouleurFoncee;
    FPopup->SeparatorColor = jeu.CouleurFoncee;
    FPopup->SelectedBorderColor = jeu.CouleurMoyen1;
}

} // namespace vsm
