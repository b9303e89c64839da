#include "ui/dialogs/OvBoiteDeDialogue.h"

#include "platform/rtl/Exceptions.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/controls/OvFrame.h"
#include "ui/controls/OvbsSkinButton.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/dialogs/OvPanelTitre.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace vsm {

namespace {

constexpr int cBordure = 8;
constexpr int cHauteurBande = 30;

const TJeuxCouleurs& JeuNomme(const QString& ANom) {
    for (const TJeuxCouleurs& j : JeuxCouleurs())
        if (j.Nom == ANom)
            return j;
    return JeuDeCouleurs(cJeuCouleursParDefaut);
}

const TJeuxCouleurs& Violette() { return JeuNomme(QStringLiteral("Violette")); }

size_t Indice(TOvBDBouton AType) { return size_t(AType); }

} // namespace

int ResultatModalDeBouton(TOvBDBouton ATypeBouton) {
    switch (ATypeBouton) {
    case TOvBDBouton::OvBYes: return 6;
    case TOvBDBouton::OvBYesToAll: return 14;
    case TOvBDBouton::OvBNo: return 7;
    case TOvBDBouton::OvBNoToAll: return 13;
    case TOvBDBouton::OvBCancel: return 2;
    case TOvBDBouton::OvBOK: return 1;
    case TOvBDBouton::OvBRetry: return 4;
    case TOvBDBouton::OvBFermer: return 1;
    case TOvBDBouton::OvBExporter: return 1;
    case TOvBDBouton::OvBAucun:
    case TOvBDBouton::OvBCreer:
    case TOvBDBouton::OvBInterrompre: return 0;
    }
    return 0;
}

QString CaptionBoutonBD(TOvBDBouton ATypeBouton) {
    switch (ATypeBouton) {
    case TOvBDBouton::OvBAucun: return {};
    case TOvBDBouton::OvBYes: return QStringLiteral("&Oui");
    case TOvBDBouton::OvBYesToAll: return QStringLiteral("Oui pour tous");
    case TOvBDBouton::OvBNo: return QStringLiteral("&Non");
    case TOvBDBouton::OvBNoToAll: return QStringLiteral("Non pour tous");
    case TOvBDBouton::OvBCancel: return QStringLiteral("&Annuler");
    case TOvBDBouton::OvBOK: return QStringLiteral("&Valider");
    case TOvBDBouton::OvBRetry: return QStringLiteral("&Réessayer");
    case TOvBDBouton::OvBFermer: return QStringLiteral("&Fermer");
    case TOvBDBouton::OvBCreer: return QStringLiteral("&Créer");
    case TOvBDBouton::OvBInterrompre: return QStringLiteral("&Interrompre");
    case TOvBDBouton::OvBExporter: return QStringLiteral("&Exporter");
    }
    return {};
}

// ------------------------------------------------------------ creation

TOvCustomBoiteDeDialogue::TOvCustomBoiteDeDialogue(TSansInitialisation, vcl::TCustomControl* AOwner)
    : vcl::TCustomControl(AOwner) {}

TOvCustomBoiteDeDialogue::TOvCustomBoiteDeDialogue(vcl::TCustomControl* AOwner)
    : TOvCustomBoiteDeDialogue(TSansInitialisation(), AOwner) {
    CreerBoite(AOwner, {}, QString(), {}, nullptr, nullptr);
}

TOvCustomBoiteDeDialogue::TOvCustomBoiteDeDialogue(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons,
                                                   const QString& ACaption, TClasseCadre AClassOfCadre,
                                                   const vcl::TGraphic* AImage, TOvbsSkinData* ASkinData)
    : TOvCustomBoiteDeDialogue(TSansInitialisation(), AOwner) {
    CreerBoite(AOwner, ABoutons, ACaption, AClassOfCadre, AImage, ASkinData);
}

TOvCustomBoiteDeDialogue::~TOvCustomBoiteDeDialogue() {
    FBoucle.Terminer();
    if (FSkinnable)
        FSkinnable->MarquerDestruction();
    FCadre.reset();
    for (auto& b : FBoutonsControles)
        b.reset();
    FBande.reset();
    FPanneauClient.reset();
    FPanelTitre.reset();
    FArrondi.reset();
    FSkinnable.reset();
}

void TOvCustomBoiteDeDialogue::CreerBoite(vcl::TCustomControl*, TOvBDBoutons ABoutons, const QString& ACaption,
                                          TClasseCadre AClassOfCadre, const vcl::TGraphic* AImage,
                                          TOvbsSkinData* ASkinData) {
    Initialiser(ABoutons, ACaption, AClassOfCadre, AImage, ASkinData);
}

void TOvCustomBoiteDeDialogue::Initialiser(TOvBDBoutons ABoutons, const QString& ACaption,
                                           TClasseCadre AClassOfCadre, const vcl::TGraphic* AImage,
                                           TOvbsSkinData* ASkinData) {
    // The outline of the whole window.
    FArrondi = std::make_unique<TOvCustomArrondi>(this);
    FArrondi->SetRayonCourbure(8);
    FArrondi->SetParentRayonCourbure(false);
    FArrondi->SetParentCoinsArrondis(false);
    FArrondi->SetMAJRegion(true);
    FArrondi->SetBordure(true);
    FArrondi->SetLargeurBordure(2);
    FArrondi->CouleurBordure()->SetCouleurActive(Violette().CouleurFoncee);
    FRayon = 8;

    FSkinnable = std::make_unique<TOvCustomSkinnable>(this);

    // Window: 424 x 211, border 8, centred on the screen.
    const vcl::TRect ecran = vcl::RectangleBureau();
    SetBounds(ecran.Left + (ecran.Width() - 424) / 2, ecran.Top + (ecran.Height() - 211) / 2, 424, 211);
    FBoucle.SurToucheAvant = [this](uint16_t AKey, vcl::TShiftState AShift) { return TraiterTouche(AKey, AShift); };
    FBoucle.SurDemandeFermeture = [this]() {
        FBoutonAppuye = BoutonEchap();
        Fermer();
    };

    FPanelTitre = CreerPanelTitre();
    FPanelTitre->SetBounds(cBordure, cBordure, 424 - 2 * cBordure, FPanelTitre->Height());
    RelierPanelTitre();

    FPanneauClient = std::make_unique<TOvCustomPanelArrondi>(this);
    FPanneauClient->SetParent(this);
    FPanneauClient->SetParentRayonCourbure(false);
    FPanneauClient->SetParentCoinsArrondis(false);
    FPanneauClient->SetCoinsArrondis(TCoinsArrondis());
    FPanneauClient->ParentColor = true;

    FClasseCadre = {};
    FCouleurFond = Violette().CouleurClaire;
    SetCaption(ACaption);
    FBoutons = {};
    FBoutonAppuye = TOvBDBouton::OvBAucun;
    FLargeurs.fill(0);
    for (size_t i = 0; i < FClics.size(); ++i) {
        FClics[i] = {};
        FActifs[i] = i != 0;
        FCaptions[i] = CaptionBoutonBD(TOvBDBouton(i));
    }

    try {
        FBande = std::make_unique<vcl::TCustomControl>(this);
        FBande->SetParent(this);
        FBande->SetVisible(true);
    } catch (...) {
        FBande.reset();
    }

    FInitialise = true;
    Redimensionner();
    if (ASkinData) {
        FSkinnable->SetOvSkinData(ASkinData);
        PlacerBoutons();
    }
    FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvCustomBoiteDeDialogue::PlacerBoutonsSkin));
    if (!ABoutons.Vide())
        SetBoutons(ABoutons);
    else
        PlacerBoutons();
    if (AImage)
        SetImage(AImage);
    if (AClassOfCadre)
        SetClassOfCadre(AClassOfCadre);
    else
        AjusterTailleAuCadre();
    Redimensionner();
}

std::unique_ptr<TOvCustomPanelTitre> TOvCustomBoiteDeDialogue::CreerPanelTitre() {
    auto t = std::make_unique<TOvPanelTitre>(this);
    t->SetParent(this);
    vcl::TFont& f = t->Font();
    f.Height = -12; // size 9
    f.Style = {vcl::TFontStyle::fsBold};
    f.Color = clWhite;
    t->ParentColor = false;
    t->SetBoutonFermer(true);
    t->SetParentRayonCourbure(true);
    t->SetParentCoinsArrondis(true);
    t->SetVertAutoSize(true);
    t->SetVerticalAlignment(TVerticalAlignment::taVerticalCenter);
    t->SetColor(Violette().CouleurFoncee);
    t->SetDegrade(false);
    return t;
}

void TOvCustomBoiteDeDialogue::RelierPanelTitre() {
    TOvCustomPanelTitre& t = *FPanelTitre;
    t.OnAideClick = [this](vcl::TCustomControl* ASender) { SurAideTitre(ASender); };
    t.OnFermerClick = [this](vcl::TCustomControl* ASender) { SurFermetureTitre(ASender); };
    t.OnConfigurationClick = [this](vcl::TCustomControl* ASender) { SurConfigurationTitre(ASender); };
    t.OnMouseDown = [this](vcl::TCustomControl*, vcl::TMouseButton AButton, vcl::TShiftState, int, int) {
        if (AButton == vcl::TMouseButton::mbLeft)
            Deplacer();
    };
}

TOvFlatBoutonImage* TOvCustomBoiteDeDialogue::AjouterBoutonPersoTitre(int APosition, const QString& ANom) {
    return FPanelTitre->AjouterBoutonPerso(APosition, ANom);
}

void TOvCustomBoiteDeDialogue::SupprimerBoutonPersoTitre(const QString& ANom) {
    FPanelTitre->SupprimerBoutonPerso(ANom);
}

TOvFlatBoutonImage* TOvCustomBoiteDeDialogue::GetBoutonPersoTitre(const QString& ANomBoutonPerso) const {
    return FPanelTitre->GetBoutonPerso(ANomBoutonPerso);
}

// --------------------------------------------------------------- title

QString TOvCustomBoiteDeDialogue::Caption() const { return FPanelTitre->Caption(); }
void TOvCustomBoiteDeDialogue::SetCaption(const QString& AValeur) { FPanelTitre->SetCaption(AValeur); }
bool TOvCustomBoiteDeDialogue::Aide() const { return FPanelTitre->BoutonAide(); }
void TOvCustomBoiteDeDialogue::SetAide(bool AValeur) { FPanelTitre->SetBoutonAide(AValeur); }
bool TOvCustomBoiteDeDialogue::Configuration() const { return FPanelTitre->BoutonConfiguration(); }
void TOvCustomBoiteDeDialogue::SetConfiguration(bool AValeur) { FPanelTitre->SetBoutonConfiguration(AValeur); }
bool TOvCustomBoiteDeDialogue::BoutonFermerTitre() const { return FPanelTitre->BoutonFermer(); }
void TOvCustomBoiteDeDialogue::SetBoutonFermerTitre(bool AValeur) { FPanelTitre->SetBoutonFermer(AValeur); }

void TOvCustomBoiteDeDialogue::SetImage(const vcl::TGraphic* AImage) {
    FPanelTitre->SetImage(AImage);
    Redimensionner();
}

void TOvCustomBoiteDeDialogue::SetCouleurFond(TColor AColor) {
    FCouleurFond = AColor;
    if (FArrondi)
        FArrondi->InvalidateNC();
    Invalidate();
}

void TOvCustomBoiteDeDialogue::SetCouleurTitre(TColor AColor) { FPanelTitre->SetColor(AColor); }

TOvbsSkinData* TOvCustomBoiteDeDialogue::SkinData() const {
    return FSkinnable ? FSkinnable->GetOvSkinData() : nullptr;
}

// ------------------------------------------------------------- buttons

void TOvCustomBoiteDeDialogue::SetBoutons(TOvBDBoutons AValeur) {
    FBoutons = {};
    FLargeurs.fill(0);
    for (auto& b : FBoutonsControles)
        b.reset();
    for (int k = 1; k < cNombreBoutonsBD; ++k)
        if (AValeur.Contient(TOvBDBouton(k)))
            FBoutons.Inclure(TOvBDBouton(k));
    if (!FBande) {
        // Without a strip there are no buttons.
        FBoutons = {};
        PlacerBoutons();
        return;
    }
    const bool visible = FBande->Visible();
    FBande->SetVisible(false);
    for (int k = cNombreBoutonsBD - 1; k >= 1; --k) {
        const TOvBDBouton type = TOvBDBouton(k);
        if (!FBoutons.Contient(type))
            continue;
        try {
            auto b = std::make_unique<TOvbsSkinButton>(FBande.get());
            b->SetCharteGraphique(false);
            b->SetParent(FBande.get());
            b->SetCaption(FCaptions[size_t(k)]);
            b->OnClickBouton = [this, type](vcl::TCustomControl* ASender) { SurBoutonClick(type, ASender); };
            b->SetEnabled(FActifs[size_t(k)]);
            const int largeur = b->LargeurSelonCharte();
            b->SetBounds(b->Left(), 0, largeur, b->Height() > 0 ? b->Height() : 25);
            FLargeurs[size_t(k)] = largeur;
            FBoutonsControles[size_t(k)] = std::move(b);
        } catch (...) {
            FBoutonsControles[size_t(k)].reset();
            FLargeurs[size_t(k)] = 0;
            FBoutons.Exclure(type);
        }
    }
    PlacerBoutons();
    FBande->SetVisible(visible);
}

void TOvCustomBoiteDeDialogue::PlacerBoutons() {
    if (!FInitialise)
        return;
    if (!FBande) {
        FLargeurMinimale = 0;
        AjusterTailleAuCadre();
        return;
    }
    int hauteur = 0;
    int largeur = 0;
    const bool sansSkin = SkinData() == nullptr;
    if (!FBoutons.Vide()) {
        hauteur = cHauteurBande;
        largeur = 1;
        for (int k = 1; k < cNombreBoutonsBD; ++k)
            if (FBoutons.Contient(TOvBDBouton(k)))
                largeur += FLargeurs[size_t(k)] + (sansSkin ? 2 : 0);
    }
    FBande->SetBounds(FBande->Left(), FBande->Top(), largeur, hauteur);
    FLargeurMinimale = largeur + 16;
    AjusterTailleAuCadre();
    int curseur = FBande->Width();
    for (int k = cNombreBoutonsBD - 1; k >= 1; --k) {
        TOvbsSkinButton* b = FBoutonsControles[size_t(k)].get();
        if (!FBoutons.Contient(TOvBDBouton(k)) || !b)
            continue;
        b->SetBounds(curseur - b->Width(), 0, b->Width(), b->Height());
        curseur = b->Left() - (sansSkin ? 2 : 0);
    }
}

TOvCustomBoiteDeDialogue::TNotifyEvent TOvCustomBoiteDeDialogue::GetOnBoutonClick(TOvBDBouton ATypeBouton) const {
    if (ATypeBouton == TOvBDBouton::OvBAucun)
        return {};
    return FClics[Indice(ATypeBouton)];
}

void TOvCustomBoiteDeDialogue::SetOnBoutonClick(TOvBDBouton ATypeBouton, TNotifyEvent AOnBoutonClick) {
    if (ATypeBouton != TOvBDBouton::OvBAucun)
        FClics[Indice(ATypeBouton)] = std::move(AOnBoutonClick);
}

bool TOvCustomBoiteDeDialogue::GetBoutonActif(TOvBDBouton ATypeBouton) const {
    return ATypeBouton != TOvBDBouton::OvBAucun && FActifs[Indice(ATypeBouton)];
}

void TOvCustomBoiteDeDialogue::SetBoutonActif(TOvBDBouton ATypeBouton, bool AActif) {
    if (ATypeBouton == TOvBDBouton::OvBAucun)
        return;
    FActifs[Indice(ATypeBouton)] = AActif;
    for (int k = 1; k < cNombreBoutonsBD; ++k)
        if (TOvbsSkinButton* b = FBoutonsControles[size_t(k)].get())
            b->SetEnabled(FActifs[size_t(k)]);
    Invalidate();
}

void TOvCustomBoiteDeDialogue::FocaliserBouton(TOvBDBouton ATypeBouton) {
    TOvbsSkinButton* b = ATypeBouton == TOvBDBouton::OvBAucun ? nullptr : Bouton(ATypeBouton);
    if (b && b->CanFocus())
        b->SetFocus();
    else if (FBande && FBande->CanFocus())
        FBande->SetFocus();
}

TOvBDBouton TOvCustomBoiteDeDialogue::BoutonEchap() const {
    if (FBoutons.Contient(TOvBDBouton::OvBCancel))
        return TOvBDBouton::OvBCancel;
    if (FBoutons.Contient(TOvBDBouton::OvBNoToAll))
        return TOvBDBouton::OvBNoToAll;
    if (FBoutons.Contient(TOvBDBouton::OvBNo))
        return TOvBDBouton::OvBNo;
    return TOvBDBouton::OvBFermer;
}

void TOvCustomBoiteDeDialogue::CliquerBouton(TOvBDBouton ATypeBouton) {
    TOvbsSkinButton* b = ATypeBouton == TOvBDBouton::OvBAucun ? nullptr : Bouton(ATypeBouton);
    if (!b || !b->Enabled())
        return;
    SurBoutonClick(ATypeBouton, b);
}

void TOvCustomBoiteDeDialogue::SurBoutonClick(TOvBDBouton AType, vcl::TCustomControl* ASender) {
    FBoutonAppuye = AType;
    if (FBoutons.Contient(AType) && FClics[Indice(AType)])
        FClics[Indice(AType)](ASender); // an exception here leaves the dialog open
    Fermer();
}

void TOvCustomBoiteDeDialogue::SurFermetureTitre(vcl::TCustomControl* ASender) {
    FBoutonAppuye = BoutonEchap();
    if (OnBoutonFermerTitreClick)
        OnBoutonFermerTitreClick(ASender);
    Fermer();
}

void TOvCustomBoiteDeDialogue::SurAideTitre(vcl::TCustomControl* ASender) {
    if (OnBoutonAideTitreClick)
        OnBoutonAideTitreClick(ASender);
}

void TOvCustomBoiteDeDialogue::SurConfigurationTitre(vcl::TCustomControl* ASender) {
    if (OnBoutonConfigutationTitreClick)
        OnBoutonConfigutationTitreClick(ASender);
}

bool TOvCustomBoiteDeDialogue::TraiterTouche(uint16_t AKey, vcl::TShiftState) {
    if (AKey != vcl::VK_ESCAPE)
        return false;
    FBoutonAppuye = BoutonEchap();
    Fermer();
    return true;
}

void TOvCustomBoiteDeDialogue::KeyDown(uint16_t& AKey, vcl::TShiftState AShift) {
    if (TraiterTouche(AKey, AShift)) {
        AKey = 0;
        return;
    }
    vcl::TCustomControl::KeyDown(AKey, AShift);
}

void TOvCustomBoiteDeDialogue::MouseDown(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) {
    vcl::TCustomControl::MouseDown(AButton, AShift, AX, AY);
    if (AButton == vcl::TMouseButton::mbLeft)
        Deplacer();
}

void TOvCustomBoiteDeDialogue::Deplacer() {
    // The caption drag of the window manager.
    if (!HandleAllocated())
        return;
    SetMouseCapture(false);
    if (QWindow* w = Widget()->windowHandle())
        w->startSystemMove();
}

void TOvCustomBoiteDeDialogue::FocusChanged(vcl::TCustomControl* AActif) { NotifierChangementFocus(this, AActif); }

// ---------------------------------------------------------- showing

void TOvCustomBoiteDeDialogue::Afficher(bool) { ShowModal(); }

int TOvCustomBoiteDeDialogue::ShowModal() {
    FModalResult = 0;
    FBoucle.SurAffichage = [this]() {
        if (OnShow)
            OnShow(this);
    };
    FBoucle.Executer(*this);
    return ResultatModalDeBouton(FBoutonAppuye);
}

void TOvCustomBoiteDeDialogue::Fermer() {
    if (FBoucle.EnCours())
        FBoucle.Terminer();
    else
        SetVisible(false);
}

// ------------------------------------------------------------- content

void TOvCustomBoiteDeDialogue::SetClassOfCadre(TClasseCadre AValeur) {
    if (FCadre) {
        FCadre.reset();
        AjusterTailleAuCadre();
    }
    FClasseCadre = {};
    if (!AValeur)
        return;
    std::unique_ptr<vcl::TCustomControl> objet = AValeur.Fabrique(this);
    auto* cadre = dynamic_cast<TOvFrame*>(objet.get());
    if (!cadre)
        throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
    objet.release();
    FCadre.reset(cadre);
    FClasseCadre = AValeur;
    FCadre->SetParent(FPanneauClient.get());
    // Sized to the frame first, then the frame fills the content area.
    AjusterTailleAuCadre();
}

void TOvCustomBoiteDeDialogue::AjusterTailleAuCadre() {
    if (!FInitialise)
        return;
    if (FCadre) {
        const int w = FCadre->Width();
        const int h = FCadre->Height();
        SetClientWidth(w);
        SetClientHeight(h);
    } else {
        SetClientWidth(300);
        SetClientHeight(100);
    }
    Redimensionner();
}

void TOvCustomBoiteDeDialogue::SetBordurePanneauClient(int AValeur) {
    const int w = GetClientWidth();
    const int h = GetClientHeight();
    FBordurePanneauClient = std::max(0, AValeur);
    SetClientWidth(w);
    SetClientHeight(h);
    Redimensionner();
}

int TOvCustomBoiteDeDialogue::HauteurAuDessus() const {
    return FPanelTitre ? FPanelTitre->Top() - cBordure + FPanelTitre->Height() + 4 : 4;
}

int TOvCustomBoiteDeDialogue::HauteurAuDessous() const {
    return (!FBoutons.Vide() && FBande) ? FBande->Height() + 4 : 0;
}

int TOvCustomBoiteDeDialogue::BordsPanneau() const {
    if (!FPanneauClient)
        return 0;
    return FPanneauClient->Arrondi().CoinsArrondis() == TCoinsArrondis() ? 0 : 2 * FBordurePanneauClient;
}

void TOvCustomBoiteDeDialogue::SetPlateformeTaille(int ALargeur, int AHauteur) {
    SetBounds(Left(), Top(), std::max(ALargeur + 2 * cBordure, FLargeurMinimale), AHauteur + 2 * cBordure);
}

int TOvCustomBoiteDeDialogue::GetClientWidth() const { return PlateformeLargeur() - BordsPanneau(); }

void TOvCustomBoiteDeDialogue::SetClientWidth(int AValeur) {
    FGardeLargeur = true;
    try {
        SetPlateformeTaille(AValeur + BordsPanneau(), PlateformeHauteur());
    } catch (...) {
        FGardeLargeur = false;
        throw;
    }
    FGardeLargeur = false;
}

int TOvCustomBoiteDeDialogue::GetClientHeight() const {
    return PlateformeHauteur() - HauteurAuDessus() - HauteurAuDessous() - BordsPanneau();
}

void TOvCustomBoiteDeDialogue::SetClientHeight(int AValeur) {
    FGardeHauteur = true;
    try {
        SetPlateformeTaille(PlateformeLargeur(), AValeur + HauteurAuDessus() + HauteurAuDessous() + BordsPanneau());
    } catch (...) {
        FGardeHauteur = false;
        throw;
    }
    FGardeHauteur = false;
}

void TOvCustomBoiteDeDialogue::Resize() {
    vcl::TCustomControl::Resize();
    Redimensionner();
}

void TOvCustomBoiteDeDialogue::Redimensionner() {
    if (!FInitialise || FGardeHauteur || FGardeLargeur)
        return;
    FArrondi->SetMAJRegion(true);
    const int contenu = GetClientHeight();
    FPanelTitre->SetBounds(cBordure, cBordure, PlateformeLargeur(), FPanelTitre->Height());
    FPanelTitre->Disposer();
    // The band may have changed height.
    SetClientHeight(contenu);
    const bool avecBoutons = !FBoutons.Vide() && FBande;
    if (avecBoutons)
        FBande->SetBounds(cBordure, cBordure + Height() - FBande->Height() - 12, PlateformeLargeur(), FBande->Height());
    // The area given to the client panel.
    const int haut = HauteurAuDessus() + (avecBoutons ? 4 : 0);
    const int bas = PlateformeHauteur() - (avecBoutons ? FBande->Height() : 0);
    FPanneauClient->SetBounds(cBordure, cBordure + haut, PlateformeLargeur(), std::max(0, bas - haut));
    if (FCadre) {
        const int b = FBordurePanneauClient;
        FCadre->SetBounds(b, b, std::max(0, FPanneauClient->Width() - 2 * b),
                          std::max(0, FPanneauClient->Height() - 2 * b));
    }
    if (avecBoutons) {
        // The buttons stand against the strip's right edge.
        int curseur = FBande->Width();
        const bool sansSkin = SkinData() == nullptr;
        for (int k = cNombreBoutonsBD - 1; k >= 1; --k) {
            TOvbsSkinButton* bouton = FBoutonsControles[size_t(k)].get();
            if (!FBoutons.Contient(TOvBDBouton(k)) || !bouton)
                continue;
            bouton->SetBounds(curseur - bouton->Width(), 0, bouton->Width(), bouton->Height());
            curseur = bouton->Left() - (sansSkin ? 2 : 0);
        }
    }
    FArrondi->InvalidateNC();
}

// ------------------------------------------------------------ painting

void TOvCustomBoiteDeDialogue::Paint() {
    vcl::TCanvas& c = Canvas();
    c.Brush().Style = vcl::TBrushStyle::bsSolid;
    c.Brush().Color = FCouleurFond;
    const vcl::TRect r{0, 0, Width(), Height()};
    c.FillRect(r);
    FArrondi->AppliquerArrondis(true, c, FRegion, r, true);
}

void TOvCustomBoiteDeDialogue::Invalidate() {
    // The outline is painted inside the window here: repainting the window
    // repaints it (the outline's own repaint comes back to this one).
    vcl::TCustomControl::Invalidate();
}

// ------------------------------------------------------- skinned dialog

TOvCustomSkinBoiteDeDialogue::TOvCustomSkinBoiteDeDialogue(TSansInitialisation, vcl::TCustomControl* AOwner)
    : TOvBoiteDeDialogueGenerale(TSansInitialisation(), AOwner) {}

TOvCustomSkinBoiteDeDialogue::TOvCustomSkinBoiteDeDialogue(vcl::TCustomControl* AOwner)
    : TOvCustomSkinBoiteDeDialogue(TSansInitialisation(), AOwner) {
    CreerBoite(AOwner, {}, QString(), {}, nullptr, nullptr);
}

TOvCustomSkinBoiteDeDialogue::TOvCustomSkinBoiteDeDialogue(vcl::TCustomControl* AOwner, const QString& ACaption,
                                                           TClasseCadre AClassOfCadre, TOvbsSkinData* ASkinData)
    : TOvCustomSkinBoiteDeDialogue(TSansInitialisation(), AOwner) {
    CreerBoite(AOwner, {}, ACaption, AClassOfCadre, nullptr, ASkinData);
}

TOvCustomSkinBoiteDeDialogue::TOvCustomSkinBoiteDeDialogue(vcl::TCustomControl* AOwner, TOvBDBoutons ABoutons,
                                                           const QString& ACaption, TClasseCadre AClassOfCadre,
                                                           TOvbsSkinData* ASkinData)
    : TOvCustomSkinBoiteDeDialogue(TSansInitialisation(), AOwner) {
    CreerBoite(AOwner, ABoutons, ACaption, AClassOfCadre, nullptr, ASkinData);
}

std::unique_ptr<TOvCustomPanelTitre> TOvCustomSkinBoiteDeDialogue::CreerPanelTitre() {
    auto t = std::make_unique<TOvSkinPanelTitreDlg>(this);
    t->SetParent(this);
    vcl::TFont& f = t->Font();
    f.Height = -12; // size 9
    f.Style = {vcl::TFontStyle::fsBold};
    f.Color = clWhite;
    t->ParentColor = false;
    t->SetBoutonFermer(true);
    t->SetVertAutoSize(true);
    t->SetVerticalAlignment(TVerticalAlignment::taVerticalCenter);
    t->SetDegrade(false);
    return t;
}

void TOvCustomSkinBoiteDeDialogue::Initialiser(TOvBDBoutons ABoutons, const QString& ACaption,
                                               TClasseCadre AClassOfCadre, const vcl::TGraphic* AImage,
                                               TOvbsSkinData* ASkinData) {
    TOvBoiteDeDialogueGenerale::Initialiser(ABoutons, ACaption, AClassOfCadre, AImage, ASkinData);
    FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvCustomSkinBoiteDeDialogue::AppliquerSkin));
    FBoucle.SurActivation = [this](bool AActive) { Activation(AActive); };
    if (TOvbsSkinData* s = SkinData())
        AppliquerSkin(s);
}

void TOvCustomSkinBoiteDeDialogue::AppliquerSkin(TOvbsSkinData* ASkinData) {
    if (!ASkinData)
        return;
    const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
    SetCouleurFond(j.CouleurLight);
    FArrondi->CouleurBordure()->SetCouleurActive(j.CouleurFoncee);
    PlacerBoutons();
}

void TOvCustomSkinBoiteDeDialogue::Activation(bool AActive) {
    if (auto* t = dynamic_cast<TOvSkinPanelTitreDlg*>(FPanelTitre.get()); t && t->Active() != AActive)
        t->SetActive(AActive);
    Invalidate();
}

// -------------------------------------------------------------- lookup

TOvCustomBoiteDeDialogue* BoiteDeDialogueDuControle(vcl::TCustomControl* AControl) {
    if (!AControl)
        return nullptr;
    int garde = 0;
    for (vcl::TCustomControl* p = AControl->Parent(); p && garde < 10000; p = p->Parent(), ++garde)
        if (auto* d = dynamic_cast<TOvCustomBoiteDeDialogue*>(p))
            return d;
    return nullptr;
}

} // namespace vsm
