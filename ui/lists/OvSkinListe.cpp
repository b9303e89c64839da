#include "ui/lists/OvSkinListe.h"

#include "platform/vcl/Images.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/controls/OvbsUtils.h"
#include "ui/controls/Saisies.h"

#include <algorithm>

namespace vsm {

namespace {
constexpr TColor clGray = 0x808080;
constexpr int32_t cHauteurPanneauTri = 13;

bool ToucheNavigation(uint16_t AKey) {
    return AKey == vcl::VK_PRIOR || AKey == vcl::VK_NEXT || AKey == vcl::VK_END || AKey == vcl::VK_HOME ||
           AKey == vcl::VK_UP || AKey == vcl::VK_DOWN;
}
} // namespace

// ------------------------------------------------------------- counters

void TInfosLibelle::SetCaption(const QString& AValeur) {
    FLabel->SetCaption(AValeur);
    if (FAutosize) {
        FLabel->SetWidth(TOvRetaillageObjet::LargeurTexteSelonPolice(FLabel->Font(), AValeur) + 10);
        FListe->AscenseurH().Disposer();
    }
}

void TInfosLibelle::SetWidth(int32_t AValeur) {
    if (FAutosize)
        return;
    FLabel->SetWidth(AValeur);
    FListe->AscenseurH().Disposer();
}

void TInfosLibelle::SetVisible(bool AValeur) {
    FLabel->SetVisible(AValeur);
    FListe->AscenseurH().MettreAJour();
}

void TInfosLibelle::SetAutosize(bool AValeur) {
    FAutosize = AValeur;
    if (AValeur) {
        FLabel->SetWidth(TOvRetaillageObjet::LargeurTexteSelonPolice(FLabel->Font(), FLabel->Caption()));
        FListe->AscenseurH().Disposer();
    }
}

// ------------------------------------------------------------ free zone

TInfosZoneLibre::TInfosZoneLibre(TOvSkinListe* AListe) : FListe(AListe) {
    FPanneau = std::make_unique<TPanneauListe>(AListe);
    FPanneau->SetParent(AListe);
    FPanneau->SetVisible(false);
    FEtiquette = std::make_unique<TEtiquetteListe>(AListe);
    FLabel = FEtiquette.get();
    FLabel->SetParent(FPanneau.get());
    FLabel->WordWrap = true;
    FLabel->Alignment = TAlignment::taCenter;
    FLabel->Layout = TTextLayout::tlCenter;
    FLabel->Font().Name = QStringLiteral("Arial");
    FLabel->Font().Height = -12; // 9 points
    FLabel->Font().Style = vcl::TFontStyles{vcl::TFontStyle::fsBold};
    FLabel->Font().Color = clBlack;
    // A press on the message ends the entry in progress, keeping its value.
    auto terminer = [](vcl::TCustomControl*, vcl::TMouseButton, vcl::TShiftState, int, int) {
        if (IControleDynamiqueSaisie* c = ControleDynamiqueSaisie())
            c->TerminerSaisie(true);
    };
    FPanneau->OnMouseDown = terminer;
    FLabel->OnMouseDown = terminer;
}

TInfosZoneLibre::~TInfosZoneLibre() {
    FEtiquette.reset();
    FPanneau.reset();
}

void TInfosZoneLibre::SetCaption(const QString& AValeur) {
    if (AValeur == FLabel->Caption())
        return;
    FLabel->SetCaption(AValeur);
    Actualiser();
}

void TInfosZoneLibre::SetVisible(bool AValeur) {
    if (AValeur == FVisible)
        return;
    FVisible = AValeur;
    Actualiser();
}

void TInfosZoneLibre::Actualiser() {
    if (FListe->Loading() || !FListe->HandleAllocated())
        return;
    FPanneau->SetVisible(false);
    const vcl::TRect r = FListe->RectangleZoneLibre();
    TTevStringList& l = FListe->Liste();
    const bool montrer = FVisible && !FLabel->Caption().isEmpty() && r.Bottom >= r.Top &&
                         l.TopRow() == l.FixedRows() &&
                         r.Height() >= TOvRetaillageObjet::HauteurTexteSelonPolice(FLabel->Font(), FLabel->Caption()) + 4;
    if (!montrer) {
        if (FListe->Designing())
            FPanneau->SetBounds(-1000, FPanneau->Top(), FPanneau->Width(), FPanneau->Height());
        return;
    }
    FPanneau->SetBounds(r.Left + l.Left(), r.Top + l.Top(), r.Width(), r.Height());
    FLabel->SetBounds(2, 2, std::max(0, r.Width() - 4), std::max(0, r.Height() - 4));
    FPanneau->SetVisible(true);
    FPanneau->BringToFront();
}

// ----------------------------------------------------------- visibility

TRestaurationVisibilite::~TRestaurationVisibilite() {
    if (FVisible && FListe)
        FListe->SetVisible(true);
}

// ---------------------------------------------------------------- panel

TOvSkinListe::TOvSkinListe(vcl::TCustomControl* AOwner) : TOvPanelArrondi(AOwner) { Construire(); }

void TOvSkinListe::SetColor(TColor AValeur) {
    if (TOvPanelArrondi::Color == AValeur)
        return;
    TOvPanelArrondi::Color = AValeur;
    TOvPanelArrondi::Invalidate();
}

void TOvSkinListe::Construire() {
    FSkinnable = std::make_unique<TOvCustomSkinnable>(this);
    FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinListe::InitialiserSkin));
    // Only the bottom-right corner is ever rounded, radius 8, whatever the
    // panels around the list do.
    Arrondi().SetParentRayonCourbure(false);
    Arrondi().SetParentCoinsArrondis(false);
    Arrondi().SetRayonCourbure(RayonArrondi);
    Arrondi().SetCoinsArrondis(TCoinsArrondis{TCoinsArrondisKind::akBasDroit});
    FCoinArrondi = true;
    TriUtilisateur = false;

    FPanneauTri = std::make_unique<TPanneauListe>(this);
    FPanneauTri->SetParent(this);
    FPanneauTri->OnResize = [this](TPanneauListe* P) {
        for (auto& c : FCurseurs)
            if (c)
                c->SetBounds(c->Left(), 1, c->Width(), P->Height() - 2);
    };
    FPanneauTri->OnMouseUp = [this](vcl::TCustomControl*, vcl::TMouseButton B, vcl::TShiftState, int X, int Y) {
        CliquerPanneauTri(B, X, Y);
    };

    FListe = CreerListe(this);
    FListe->SetScrollBars(vcl::TScrollStyle::ssNone);
    FListe->SetParent(this);
    FListe->SetAvecCouleursSkin(true);
    DoubleBufferListe = true;

    FAscenseurV = std::make_unique<TOvAscenseurVListe>(this);
    FAscenseurH = std::make_unique<TOvAscenseurHListe>(this);
    FLibelleExtraction = std::make_unique<TInfosLibelle>(this, FAscenseurH->Etiquette1());
    FLibelleSelection = std::make_unique<TInfosLibelle>(this, FAscenseurH->Etiquette2());
    FZoneLibre = std::make_unique<TInfosZoneLibre>(this);

    SetScrollBars(vcl::TScrollStyle::ssBoth);
    SetAvecBoutonCle(false);
    SetAvecBoutonDeploiement(false);
    SetAvecBoutonStat(false);
    SetEstStatistique(false);
    SetAvecBoutonSansCumul(false);
    FNombreNiveaux = 0;
    FNiveauCourant = 0;
    ActualiserBoutonsNiveau();
    SetAvecBoutonExportCSV(true);
    FNombreTris = 2;
    SetNombreTris(0);

    SetBounds(Left(), Top(), FListe->ColCount() * FListe->DefaultColWidth(),
              FListe->RowCount() * FListe->DefaultRowHeight());

    FListe->SetTabStop(false);
    FListe->SetBorderStyle(vcl::TBorderStyle::bsNone);
    Relier();
    AppliquerCouleurs(JeuDeCouleurs(cJeuCouleursImages), clWhite, CouleurTexteSkin());
    RedirigerGlisserDeposer(this);
    DisposerControles();
}

TOvSkinListe::~TOvSkinListe() {
    FEnDestruction = true;
    if (GestionExportCSVMultiListes) {
        // The group must not keep a list that is gone.
        IPtr<IGestionExportCSVMultiListes> groupe = GestionExportCSVMultiListes;
        GestionExportCSVMultiListes = nullptr;
        groupe->RetirerListe(this);
    }
    FSkinnable->MarquerDestruction();
    // The builder lets go of its menu first; the panel no longer points to
    // a menu about to go.
    FMenuContextuel.reset();
    PopupMenu = nullptr;
    FPopupMenuSkin = nullptr;
    FPopupMenuSkinPossede.reset();
    FMenuTri.reset();
    FCurseurs[0].reset();
    FCurseurs[1].reset();
    FZoneLibre.reset();
    FLibelleExtraction.reset();
    FLibelleSelection.reset();
    FAscenseurH.reset();
    FAscenseurV.reset();
    FListe.reset();
    FPanneauTri.reset();
    FSkinnable.reset();
}

std::unique_ptr<TTevStringList> TOvSkinListe::CreerListe(vcl::TCustomControl* AOwner) {
    return std::make_unique<TTevStringList>(AOwner);
}

void TOvSkinListe::Relier() {
    TTevStringList& l = *FListe;
    auto relais = [this](const TEvenement& E) {
        return [this, &E](vcl::TCustomControl*) {
            if (E)
                E(this);
        };
    };
    l.OnClick = relais(OnClick);
    l.OnDblClick = relais(OnDblClick);
    l.OnMouseLeave = relais(OnMouseLeave);
    l.OnMouseEnter = [this](vcl::TCustomControl*) {
        if (OnMouseEnter)
            OnMouseEnter(this);
        OublierHint();
    };
    l.OnKeyDown = [this](vcl::TCustomControl*, uint16_t& K, vcl::TShiftState S) {
        if (OnKeyDown)
            OnKeyDown(this, K, S);
        if (ToucheNavigation(K) && SurDebutNavigation)
            SurDebutNavigation(this);
    };
    l.OnKeyUp = [this](vcl::TCustomControl*, uint16_t& K, vcl::TShiftState) {
        if (ToucheNavigation(K) && SurFinNavigation)
            SurFinNavigation(this);
    };
    l.OnMouseDown = [this](vcl::TCustomControl*, vcl::TMouseButton B, vcl::TShiftState S, int X, int Y) {
        if (OnMouseDown)
            OnMouseDown(this, B, S, X, Y);
    };
    l.OnMouseMove = [this](vcl::TCustomControl*, vcl::TShiftState S, int X, int Y) {
        ActualiserHint(X, Y);
        if (OnMouseMove)
            OnMouseMove(this, S, X, Y);
    };
    l.OnMouseUp = [this](vcl::TCustomControl*, vcl::TMouseButton B, vcl::TShiftState S, int X, int Y) {
        if (OnMouseUp)
            OnMouseUp(this, B, S, X, Y);
    };
    l.OnDrawCell = [this](vcl::TCustomControl*, int32_t C, int32_t R, vcl::TRect& Rc, TListTevDrawState St) {
        if (OnDrawCell)
            OnDrawCell(this, C, R, Rc, St);
    };
    l.OnRowMoved = [this](vcl::TCustomControl*, int32_t A, int32_t N) {
        if (OnRowMoved)
            OnRowMoved(this, A, N);
    };
    l.OnSelectCell = [this](vcl::TCustomControl*, int32_t C, int32_t R, bool& Ok) {
        if (OnSelectCell)
            OnSelectCell(this, C, R, Ok);
    };
    l.OnPreTopLeftChanged = [this](vcl::TCustomControl*, const TListCoord& A, const TListCoord& N) {
        if (OnPreTopLeftChanged)
            OnPreTopLeftChanged(this, A, N);
    };
    l.SurDeplacement = [this](vcl::TCustomControl*, vcl::TMouseButton B, vcl::TShiftState S, int32_t X, int32_t Y) {
        if (SurDeplacement)
            SurDeplacement(this, B, S, X, Y);
    };
    l.SurModification = relais(SurModification);
    l.SurSelection = relais(SurSelection);
    l.SurSuppression = relais(SurSuppression);
    l.SurSauverPointeurs = relais(SurSauverPointeurs);
    l.SurRestaurerPointeurs = relais(SurRestaurerPointeurs);
    l.SurAccederInfoFantome = [this](vcl::TCustomControl*, int32_t C, int32_t R) {
        return SurAccederInfoFantome ? SurAccederInfoFantome(this, C, R) : QString();
    };
    l.OnTevHint = [this](vcl::TCustomControl*, int32_t C, int32_t R) {
        return OnTevHint ? OnTevHint(this, C, R) : QString();
    };
    l.OnColumnMoved = [this](vcl::TCustomControl*, int32_t A, int32_t N) {
        DisposerControles();
        if (OnColumnMoved)
            OnColumnMoved(this, A, N);
    };
    l.OnColWidthsChanged = [this](vcl::TCustomControl*) {
        DisposerControles();
        FAscenseurH->ActualiserPlage();
        if (OnColWidthsChanged)
            OnColWidthsChanged(this);
    };
    l.SurTailleColonneChangee = [this](vcl::TCustomControl*, int32_t N) {
        DisposerControles();
        FAscenseurH->ActualiserPlage();
        if (SurTailleColonneChangee)
            SurTailleColonneChangee(this, N);
    };
    l.OnRowHeightsChanged = [this](vcl::TCustomControl*) {
        DisposerControles();
        FAscenseurV->ActualiserPlage();
        if (OnRowHeightsChanged)
            OnRowHeightsChanged(this);
    };
    l.OnRowCountChanged = [this](vcl::TCustomControl*) {
        FAscenseurV->ActualiserPlage();
        if (OnRowCountChanged)
            OnRowCountChanged(this);
        FZoneLibre->Actualiser();
    };
    l.OnTopLeftChanged = [this](vcl::TCustomControl*) {
        FListe->Invalidate();
        DisposerControles();
        FAscenseurV->ActualiserPosition();
        FAscenseurH->ActualiserPosition();
        if (OnTopLeftChanged)
            OnTopLeftChanged(this);
    };
    l.SurAfficherInfos = [this](vcl::TCustomControl*) {
        ActualiserLibelles();
        if (SurAfficherInfos)
            SurAfficherInfos(this);
    };
    l.SurAccederAuPremier = [this](vcl::TCustomControl*, const TListCoord& C) {
        const TListCoord copie = C;
        return SurAccederAuPremier ? SurAccederAuPremier(this, copie) : false;
    };
    l.SurAvancer = [this](vcl::TCustomControl*, const TListCoord& C) {
        const TListCoord copie = C;
        return SurAvancer ? SurAvancer(this, copie) : false;
    };
    l.SurCreation = [this](vcl::TCustomControl*) { return SurCreation ? SurCreation(this) : false; };
    l.SurParseur = [this](vcl::TCustomControl*, const QString& T) { return SurParseur ? SurParseur(this, T) : -1; };
    auto requete = [this](const TEvenementCellule& E) {
        return [this, &E](vcl::TCustomControl*, const TListCoord& C) {
            const TListCoord copie = C;
            return E ? E(this, copie) : true;
        };
    };
    l.SurRequeteSelection = requete(SurRequeteSelection);
    l.SurRequeteSuppression = requete(SurRequeteSuppression);
    l.SurRequeteDeplacement = requete(SurRequeteDeplacement);
    l.SurRequeteModification = requete(SurRequeteModification);
    l.SurRequeteCreation = requete(SurRequeteCreation);
    l.SurAccederCouleursFantome = [this](vcl::TCustomControl*, TColor& F, TColor& Fo) {
        if (SurAccederCouleursFantome)
            SurAccederCouleursFantome(this, F, Fo);
        else
            CouleursFantomeParDefaut(Fo, F);
    };
    // The inner list has no menu of its own: its context requests are the
    // panel's, at the same place.
    l.OnContextPopup = [this](vcl::TCustomControl*, vcl::TPoint P, bool& H) {
        DoContextPopup(P == vcl::TPoint{-1, -1} ? P : vcl::TPoint{P.X + FListe->Left(), P.Y + FListe->Top()}, H);
        H = true;
    };
    l.SurDecalageColonne = [this](vcl::TCustomControl*, int32_t D) {
        if (!FAscenseurH->Glissement())
            FAscenseurH->Barre().SetPosition(D);
    };
}

void TOvSkinListe::SetColCount(int32_t AValeur) {
    FListe->SetColCount(AValeur);
    FAscenseurH->ActualiserPlage();
}

void TOvSkinListe::SetColVisibleParNum(int32_t ANumero, bool AVisible) {
    FListe->SetColVisibleParNum(ANumero, AVisible);
    ReplacerCurseursTri();
}

int32_t TOvSkinListe::AjouterInfoColonne(TInfoColonne* ADescripteur) {
    const int32_t r = FListe->AjouterInfoColonne(ADescripteur);
    FAscenseurH->ActualiserPlage();
    return r;
}

int32_t TOvSkinListe::AjouterColonne(const QString& ANom, int32_t ALargeur, const QString& AHintTitre,
                                     TTevEditCellProc AEdition, TTevDrawCellProc ADessin,
                                     TTevDrawCellProc ADessinCreation, TTevDrawCellProc ADessinTitre) {
    const int32_t r = FListe->AjouterColonne(ANom, ALargeur, AHintTitre, std::move(AEdition), std::move(ADessin),
                                             std::move(ADessinCreation), std::move(ADessinTitre));
    FAscenseurH->ActualiserPlage();
    return r;
}

int32_t TOvSkinListe::AjouterColonneMethodesMM(const QString& ANom, int32_t ALargeur, int32_t ALargeurMM,
                                               const QString& AHintTitre, TTevEditCellProc AEdition,
                                               TTevDrawCellProc ADessin, TTevDrawCellProc ADessinCreation,
                                               TTevDrawCellProc ADessinTitre) {
    const int32_t r =
        FListe->AjouterColonneMethodesMM(ANom, ALargeur, ALargeurMM, AHintTitre, std::move(AEdition),
                                         std::move(ADessin), std::move(ADessinCreation), std::move(ADessinTitre));
    FAscenseurH->ActualiserPlage();
    return r;
}

IPtr<IRestaurationVisibilite> TOvSkinListe::SupprimerColonnes(bool AMasquer) {
    IPtr<IRestaurationVisibilite> r;
    if (AMasquer && HandleAllocated() && Visible()) {
        r = IPtr<IRestaurationVisibilite>(Creer<TRestaurationVisibilite>(this, true));
        SetVisible(false);
    }
    FListe->SupprimerColonnes();
    return r;
}

// ---------------------------------------------------------------- sizes

int32_t TOvSkinListe::LargeurColIdealeParNum(int32_t ANumero) const {
    return Width() + FListe->LargeurColParNum(ANumero) - LargeurTotale();
}

int32_t TOvSkinListe::LargeurColIdealeParNom(const QString& ANom) const {
    const int32_t n = FListe->NumColParNom(ANom);
    return n > 0 ? LargeurColIdealeParNum(n) : 0;
}

int32_t TOvSkinListe::HauteurTotale() const {
    const InfosDessin i = FListe->CalculerInfosFixes();
    int32_t h = 1;
    for (int32_t r = 0; r < FListe->RowCount(); ++r)
        h += FListe->RowHeights(r) + (r + 1 < FListe->RowCount() ? i.LigneVert : 0);
    h += HauteurPanneauTri();
    h += FAscenseurH->Visible() ? FAscenseurH->Height() : 1;
    if (FListe->BorderStyle() == vcl::TBorderStyle::bsSingle)
        h += 4;
    return h;
}

int32_t TOvSkinListe::HauteurPourLignes(int32_t ANombre) const {
    const InfosDessin i = FListe->CalculerInfosFixes();
    int32_t h = 1;
    for (int32_t r = 0; r < ANombre; ++r)
        h += FListe->DefaultRowHeight() + (r + 1 < ANombre ? i.LigneVert : 0);
    h += HauteurPanneauTri();
    h += FAscenseurH->Visible() ? FAscenseurH->Height() : 1;
    if (FListe->BorderStyle() == vcl::TBorderStyle::bsSingle)
        h += 4;
    return h;
}

int32_t TOvSkinListe::LargeurHorsColonnes() const {
    const InfosDessin i = FListe->CalculerInfosFixes();
    int32_t w = 1;
    if (FListe->ColCount() > 0)
        w += (FListe->ColCount() - 1) * i.LigneHorz;
    w += FAscenseurV->Visible() ? FAscenseurV->Width() : 1;
    if (FListe->BorderStyle() == vcl::TBorderStyle::bsSingle)
        w += 4;
    return w;
}

int32_t TOvSkinListe::LargeurTotale() const {
    int32_t w = LargeurHorsColonnes();
    for (int32_t c = 0; c < FListe->ColCount(); ++c)
        w += FListe->ColWidths(c);
    return w;
}

int32_t TOvSkinListe::HauteurPanneauTri() const {
    return FPanneauTri->Visible() ? FPanneauTri->Height() + 1 : 0;
}

vcl::TRect TOvSkinListe::RectangleZoneLibre() const {
    const InfosDessin i = FListe->CalculerInfosDessin();
    return {i.LigneHorz, i.FinLignesVisibles + i.LigneVert, FListe->ClientWidth(), FListe->ClientHeight()};
}

namespace {
// Distance between the first scrollable column and the column shown first.
int32_t DecalageColonnes(const TTevStringList& L) {
    const InfosDessin i = L.CalculerInfosFixes();
    int32_t d = 0;
    for (int32_t c = L.FixedCols(); c < L.LeftCol() && c < L.ColCount(); ++c)
        d += L.ColWidths(c) + i.LigneHorz;
    return d;
}
} // namespace

int32_t TOvSkinListe::XAffichageVersListe(int32_t AX) const {
    if (AX < FListe->CalculerInfosFixes().LimiteFixeHorz)
        return AX;
    return AX + DecalageColonnes(*FListe);
}

int32_t TOvSkinListe::XListeVersAffichage(int32_t AX) const {
    if (AX < FListe->CalculerInfosFixes().LimiteFixeHorz)
        return AX;
    return AX - DecalageColonnes(*FListe);
}

vcl::TScrollStyle TOvSkinListe::ScrollBars() const {
    const bool v = FAscenseurV->Barre().Visible();
    const bool h = FAscenseurH->Barre().Visible();
    if (v && h)
        return vcl::TScrollStyle::ssBoth;
    if (v)
        return vcl::TScrollStyle::ssVertical;
    if (h)
        return vcl::TScrollStyle::ssHorizontal;
    return vcl::TScrollStyle::ssNone;
}

void TOvSkinListe::SetScrollBars(vcl::TScrollStyle AValeur) {
    FAscenseurV->Barre().SetVisible(AValeur == vcl::TScrollStyle::ssVertical || AValeur == vcl::TScrollStyle::ssBoth);
    FAscenseurH->Barre().SetVisible(AValeur == vcl::TScrollStyle::ssHorizontal ||
                                    AValeur == vcl::TScrollStyle::ssBoth);
    FAscenseurV->MettreAJour();
    FAscenseurH->MettreAJour();
}

// --------------------------------------------------------------- layout

void TOvSkinListe::DisposerControles() {
    if (FEnDestruction || !FAscenseurH || !FZoneLibre)
        return;
    const int32_t W = Width();
    const int32_t H = Height();
    const bool tri = FPanneauTri->Visible();
    const int32_t p = tri ? cHauteurPanneauTri : 0;
    const int32_t s = tri ? 1 : 0;
    const bool vv = FAscenseurV->Visible();
    const bool hv = FAscenseurH->Visible();
    const int32_t v = vv ? LargeurAscenseur : 0;
    const int32_t h = hv ? LargeurAscenseur : 0;
    FPanneauTri->SetBounds(1, 1, W - 2, p);
    FAscenseurV->SetBounds(W - v, p + s, v, H - h - HauteurPanneauTri());
    FAscenseurH->SetBounds(0, H - h, W - v, h);
    const int32_t haut = p + s + 1;
    FListe->SetBounds(1, haut, vv ? W - 18 : W - 2, hv ? H - haut - 17 : H - haut - 1);
    FZoneLibre->Actualiser();
    ReplacerCurseursTri();
}

void TOvSkinListe::AjusterCoinsArrondis() {
    FCoinArrondi = FAscenseurV->Visible() && FAscenseurH->Visible();
    Arrondi().SetCoinsArrondis(FCoinArrondi ? TCoinsArrondis{TCoinsArrondisKind::akBasDroit} : TCoinsArrondis{});
    Invalidate();
}

void TOvSkinListe::Resize() {
    TOvPanelArrondi::Resize();
    if (FEnDestruction || !FAscenseurH)
        return;
    DisposerControles();
    FAscenseurV->ActualiserPlage();
    FAscenseurH->ActualiserPlage();
}

void TOvSkinListe::Invalidate() {
    if (FEnDestruction)
        return;
    TOvPanelArrondi::Invalidate();
    if (FPanneauTri)
        FPanneauTri->Invalidate();
    for (auto& c : FCurseurs)
        if (c)
            c->Invalidate();
    if (FListe)
        FListe->Invalidate();
}

void TOvSkinListe::ActualiserLibelles() {
    if (FLibelleExtraction->Visible() && FLibelleExtraction->Automatique)
        FLibelleExtraction->SetCaption(QString::number(FListe->RowCount() - FListe->FixedRows()));
    if (FLibelleSelection->Visible() && FLibelleSelection->Automatique &&
        !FListe->TevOptions().Contient(TTevOption::SansSelection))
        FLibelleSelection->SetCaption(QString::number(FListe->NombreLignesSelectionnees()));
}

void TOvSkinListe::ChangeScale(int32_t AM, int32_t AD) {
    for (int32_t c = 0; c < FListe->ColCount(); ++c)
        FListe->SetColWidths(c, vcl::MulDiv(FListe->ColWidths(c), AM, AD));
    for (int32_t r = 0; r < FListe->RowCount(); ++r)
        FListe->SetRowHeights(r, vcl::MulDiv(FListe->RowHeights(r), AM, AD));
}

void TOvSkinListe::Paint() {
    // The skin is taken at the first paint, when the companion has none yet.
    if (FSkinnable && !FSkinnable->IsInitialized())
        FSkinnable->InitSiNecessaire();
    TOvPanelArrondi::Paint();
}

// ----------------------------------------------------------------- skin

void TOvSkinListe::AppliquerCouleurs(const TJeuxCouleurs& AJeu, TColor ACreation, TColor ATexteCreation) {
    SetColor(AJeu.CouleurMoyen1);
    TTevStringList& l = *FListe;
    l.SetFixedColor(AJeu.CouleurLight);
    l.SetCouleurTexteFixe(AJeu.CouleurFoncee);
    l.SetColor(clWhite);
    l.SetCouleurSelection(clHighlight);
    l.SetCouleurFond(AJeu.CouleurLight);
    l.SetCouleurLignes(AJeu.CouleurMoyen1);
    l.SetCouleurLignesFixes(AJeu.CouleurMoyen1);
    l.SetCreateColor(ACreation);
    l.SetCouleurTexteCreation(ATexteCreation);
    FAscenseurV->SetColor(AJeu.CouleurMoyen1);
    FAscenseurH->SetColor(AJeu.CouleurMoyen1);
    FAscenseurH->Etiquette1()->SetColor(AJeu.CouleurFoncee);
    FAscenseurH->Etiquette1()->Font().Color = clWhite;
    FAscenseurH->Etiquette2()->SetColor(clGray);
    FAscenseurH->Etiquette2()->Font().Color = clWhite;
    FPanneauTri->SetColor(AJeu.CouleurLight);
    if (FMenuTri) {
        FMenuTri->Color = AJeu.CouleurMoyen1;
        FMenuTri->BarColor = AJeu.CouleurMoyen1;
        FMenuTri->SelectedBorderColor = AJeu.CouleurMoyen1;
        FMenuTri->SelectedColor = AJeu.CouleurFoncee;
    }
    FZoneLibre->SetCouleurFond(AJeu.CouleurLight);
}

void TOvSkinListe::InitialiserSkin(TOvbsSkinData* ASkinData) {
    if (!ASkinData)
        return;
    AppliquerCouleurs(ASkinData->SkinJeuxCouleurs(), CouleurCreationSkin(), CouleurTexteSkin());
    auto recolorer = [&](TOvFlatBoutonImage* B) {
        if (!B || !B->Bande())
            return;
        vcl::TBitmap copie;
        copie.Assign(*B->Bande());
        AdapterImageAuSkin(copie);
        // A new strip resizes the button: the area's layout is kept.
        const vcl::TRect r{B->Left(), B->Top(), B->Left() + B->Width(), B->Top() + B->Height()};
        B->AffecterImage(&copie);
        B->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    };
    for (int b = 0; b < blNombre; ++b)
        recolorer(FAscenseurV->Bouton(TypeBoutonListe(b)).get());
    for (int n = 0; n < 6; ++n)
        recolorer(FAscenseurV->BoutonNiveau(n).get());
    for (auto& c : FCurseurs)
        if (c && c->Bitmap())
            AdapterImageAuSkin(*c->Bitmap());
}

bool TOvSkinListe::SkinInitialise() { return FSkinnable && FSkinnable->IsInitialized(); }

void TOvSkinListe::AdapterImageAuSkin(vcl::TBitmap& AImage) {
    if (Designing() || !SkinInitialise())
        return;
    if (TOvbsSkinData* s = FSkinnable->GetOvSkinData())
        s->AppliquerJeuDeCouleurs(AImage, JeuDeCouleurs(cJeuCouleursImages), false);
}

// -------------------------------------------------------- drag and drop

void TOvSkinListe::RedirigerGlisserDeposer(vcl::TCustomControl*) {
    // The control layer has no drag-and-drop events yet: nothing to redirect.
}

} // namespace vsm
