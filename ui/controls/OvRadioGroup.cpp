#include "ui/controls/OvRadioGroup.h"

#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvbsSkinData.h"

#include <algorithm>

namespace vsm {

namespace {

constexpr int cHauteurLigne = 20;
constexpr int cEcartColonne = 10;

} // namespace

// ------------------------------------------------------------- button

TOvCustomGroupButton::TOvCustomGroupButton(TOvCustomRadioGroup* AGroupe)
    : TOvCustomRadioButton(AGroupe), FGroupe(AGroupe) {
    // The group gives every button its place and size.
    SetAutoSize(false);
}

TOvCustomGroupButton::~TOvCustomGroupButton() {
    MarquerDestruction();
    if (FGroupe)
        FGroupe->RetirerBouton(this);
}

void TOvCustomGroupButton::Click() {
    if (FDansCommande)
        return;
    FDansCommande = true;
    try {
        if (!FGroupe || FGroupe->CanModify())
            TOvCustomRadioButton::Click();
    } catch (...) {
        vcl::GererExceptionCourante();
    }
    FDansCommande = false;
}

void TOvCustomGroupButton::DblClick() {
    if (FDansCommande)
        return;
    FDansCommande = true;
    try {
        if (!FGroupe || FGroupe->CanModify())
            TOvCustomRadioButton::DblClick();
    } catch (...) {
        vcl::GererExceptionCourante();
    }
    FDansCommande = false;
}

void TOvCustomGroupButton::KeyPress(QChar& AKey) {
    TOvCustomRadioButton::KeyPress(AKey);
    if (!FGroupe)
        return;
    FGroupe->KeyPress(AKey);
    if ((AKey == QChar(vcl::VK_BACK) || AKey == QChar(vcl::VK_SPACE)) && !FGroupe->CanModify())
        AKey = QChar();
}

void TOvCustomGroupButton::KeyDown(uint16_t& AKey, vcl::TShiftState AShift) {
    TOvCustomRadioButton::KeyDown(AKey, AShift);
    if (FGroupe)
        FGroupe->KeyDown(AKey, AShift);
}

// -------------------------------------------------------------- group

TOvCustomRadioGroup::TOvCustomRadioGroup(vcl::TCustomControl* AOwner) : TOvCustomGroupBox(AOwner) {
    const TJeuxCouleurs& jeu = JeuDeCouleurs(cJeuCouleursParDefaut);
    FCouleurCadre = jeu.CouleurMoyen1;
    FCouleurClick = jeu.CouleurMoyen1;
    FCouleurInactive = jeu.CouleurMoyen1;
    FCouleurCoche = jeu.CouleurFoncee;
    SetParentColor(true);
    SetBorderWidth(10);
}

TOvCustomRadioGroup::~TOvCustomRadioGroup() {
    FDestruction = true;
    SetNombreBoutons(0);
    FItems.clear();
}

void TOvCustomRadioGroup::SetItems(const QStringList& AValeur) {
    FItems = AValeur;
    if (!FLecture) {
        if (FItemIndex >= FItems.size())
            FItemIndex = int(FItems.size()) - 1;
        MettreAJourBoutons();
    }
}

TOvCustomRadioButton* TOvCustomRadioGroup::GetButtons(int AIndex) const {
    if (AIndex < 0 || AIndex >= NombreBoutons())
        return nullptr;
    return FBoutons[size_t(AIndex)];
}

void TOvCustomRadioGroup::SetItemIndex(int AValeur) {
    if (FLecture) {
        FItemIndex = AValeur;
        return;
    }
    const int valeur = std::clamp(AValeur, -1, NombreBoutons() - 1);
    if (valeur == FItemIndex)
        return;
    if (TOvCustomRadioButton* ancien = GetButtons(FItemIndex))
        ancien->SetChecked(false);
    FItemIndex = valeur;
    if (TOvCustomRadioButton* nouveau = GetButtons(FItemIndex))
        nouveau->SetChecked(true);
}

void TOvCustomRadioGroup::SetColumns(int AValeur) {
    const int valeur = std::clamp(AValeur, 1, 16);
    if (valeur == FColumns)
        return;
    FColumns = valeur;
    ArrangerBoutons();
    Invalidate();
}

void TOvCustomRadioGroup::SetCouleurCoche(TColor AValeur) {
    FCouleurCoche = AValeur;
    for (TOvCustomGroupButton* b : FBoutons)
        b->SetCouleurCoche(AValeur);
}

void TOvCustomRadioGroup::SetCouleurClick(TColor AValeur) {
    FCouleurClick = AValeur;
    for (TOvCustomGroupButton* b : FBoutons)
        b->SetCouleurClick(AValeur);
}

void TOvCustomRadioGroup::ReadState() {
    FLecture = true;
    SetLoading(true);
}

void TOvCustomRadioGroup::Loaded() {
    FLecture = false;
    SetLoading(false);
    MettreAJourBoutons();
}

void TOvCustomRadioGroup::SetEnabled(bool AValeur) {
    TOvCustomGroupBox::SetEnabled(AValeur);
    for (TOvCustomGroupButton* b : FBoutons)
        b->SetEnabled(AValeur);
}

void TOvCustomRadioGroup::FontChanged() {
    TOvCustomGroupBox::FontChanged();
    ArrangerBoutons();
}

void TOvCustomRadioGroup::Resize() {
    TOvCustomGroupBox::Resize();
    ArrangerBoutons();
}

void TOvCustomRadioGroup::SetNombreBoutons(int AValeur) {
    while (NombreBoutons() < AValeur) {
        auto* b = new TOvCustomGroupButton(this);
        b->SetVisible(false);
        b->SetParent(this);
        FBoutons.push_back(b);
        b->SetEnabled(Enabled());
        b->SetCouleurCadre(FCouleurCadre);
        b->SetCouleurClick(FCouleurClick);
        b->SetCouleurInactive(FCouleurInactive);
        b->SetCouleurCoche(FCouleurCoche);
        b->SetCouleurFondcadre(FCouleurFondCadre);
        b->ShowHint = false;
        b->OnClick = [this, b](vcl::TCustomControl*) { BoutonClic(b); };
    }
    while (NombreBoutons() > AValeur)
        delete FBoutons.back(); // its destructor takes it off the list
}

void TOvCustomRadioGroup::RetirerBouton(TOvCustomGroupButton* ABouton) { std::erase(FBoutons, ABouton); }

void TOvCustomRadioGroup::MettreAJourBoutons() {
    SetNombreBoutons(int(FItems.size()));
    for (int i = 0; i < NombreBoutons(); ++i)
        FBoutons[size_t(i)]->SetCaption(FItems[i]);
    if (TOvCustomRadioButton* b = GetButtons(FItemIndex)) {
        FMiseAJour = true;
        b->SetChecked(true);
        FMiseAJour = false;
    }
    ArrangerBoutons();
    Invalidate();
}

void TOvCustomRadioGroup::BoutonClic(TOvCustomGroupButton* ABouton) {
    if (FMiseAJour || FDestruction)
        return;
    const auto it = std::find(FBoutons.begin(), FBoutons.end(), ABouton);
    if (it == FBoutons.end())
        return;
    FItemIndex = int(it - FBoutons.begin());
    Click();
}

void TOvCustomRadioGroup::ArrangerBoutons() {
    if (FLecture || FBoutons.empty())
        return;
    vcl::TRect zone;
    AdjustClientRect(zone);
    const int n = NombreBoutons();
    const int lignes = (n + FColumns - 1) / FColumns;
    const int largeurColonne = Width() / FColumns;
    const bool droiteAGauche = vcl::UseRightToLeftAlignment(BiDiMode());
    for (int i = 0; i < n; ++i) {
        TOvCustomGroupButton* b = FBoutons[size_t(i)];
        const int colonne = i / lignes;
        int gauche = colonne * largeurColonne + (colonne > 0 ? cEcartColonne : 0);
        if (droiteAGauche)
            gauche = zone.Width() - gauche - largeurColonne;
        const int haut = (i % lignes) * cHauteurLigne;
        b->SetBiDiMode(BiDiMode());
        b->SetBounds(zone.Left + gauche, zone.Top + haut, largeurColonne, cHauteurLigne);
        b->SetVisible(true);
    }
}

// ------------------------------------------------------------ skinned

TOvSkinRadioGroup::TOvSkinRadioGroup(vcl::TCustomControl* AOwner)
    : TOvCustomRadioGroup(AOwner), FSkinnable(std::make_unique<TOvCustomSkinnable>(this)) {
    FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinRadioGroup::InitialiserSkinData));
}

TOvSkinRadioGroup::~TOvSkinRadioGroup() { FSkinnable->MarquerDestruction(); }

void TOvSkinRadioGroup::InitialiserSkinData(TOvbsSkinData* ASkinData) {
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    SetColor(jeu.CouleurLight);
    SetCouleurCoche(jeu.CouleurFoncee);
    SetCouleurClick(jeu.CouleurMoyen1);
    Arrondi().CouleurBordure()->SetCouleurActive(jeu.CouleurMoyen1);
    const vcl::TFont& p = ASkinData->GetPolice(cPoliceRadio);
    vcl::TFont& f = Font();
    bool change = false;
    if (f.Name != p.Name) {
        f.Name = p.Name;
        change = true;
    }
    if (f.Height != p.Height) {
        f.Height = p.Height;
        change = true;
    }
    if (f.Color != p.Color) {
        f.Color = p.Color;
        change = true;
    }
    if (!(f.Style == p.Style)) {
        f.Style = p.Style;
        change = true;
    }
    if (change)
        FontChanged();
    Invalidate();
}

void TOvSkinRadioGroup::Paint() {
    FSkinnable->InitSiNecessaire();
    TOvCustomRadioGroup::Paint();
}

} // namespace vsm
