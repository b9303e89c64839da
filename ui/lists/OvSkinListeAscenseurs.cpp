// The scroll areas of the skinned list: their bars kept in step with the
// list in both directions, their command buttons and the level buttons.

#include "ui/lists/OvSkinListe.h"

#include "platform/vcl/Images.h"
#include "ui/controls/OvGraphicType.h"
#include "ui/controls/Saisies.h"

#include <algorithm>

namespace vsm {

namespace {

void Placer(vcl::TCustomControl* AControle, bool AVisible, bool ADesign, int X, int Y, int W, int H) {
    if (AVisible)
        AControle->SetBounds(X, Y, W, H);
    else if (ADesign)
        AControle->SetBounds(-1000, AControle->Top(), AControle->Width(), AControle->Height());
}

// Sum of (size + line) over [ADe, AVers[, without the line after the last of all.
int32_t Somme(const TTevStringList& L, bool AColonnes, int32_t ADe, int32_t AVers, bool ASansDerniereLigne) {
    const InfosDessin i = L.CalculerInfosFixes();
    const int32_t ligne = AColonnes ? i.LigneHorz : i.LigneVert;
    const int32_t total = AColonnes ? L.ColCount() : L.RowCount();
    int32_t s = 0;
    for (int32_t k = ADe; k < AVers; ++k) {
        s += AColonnes ? L.ColWidths(k) : L.RowHeights(k);
        if (!(ASansDerniereLigne && k == total - 1))
            s += ligne;
    }
    return s;
}

const char* const cImagesNiveaux[] = {"CumulLight", "CumulClair", "CumulMoyen", "CumulFonce", "CumulSombre"};

} // namespace

// ------------------------------------------------------------ base area

TOvAscenseurListe::TOvAscenseurListe(TOvSkinListe* AListe, bool AVertical) : TPanneauListe(AListe), FListe(AListe) {
    SetParent(AListe);
    FBarre = std::make_unique<TOvbsSkinScrollBar>(this);
    FBarre->SetVertical(AVertical);
    FBarre->SetParent(this);
    FBarre->SetTabStop(false);
    // A bar never moves while a cell is being edited.
    FBarre->SurRequeteChangementPosition = [this](TOvbsSkinScrollBar*) { return !ListeInterne().EditionEnCours(); };
    FBarre->OnScroll = [this](TOvbsSkinScrollBar*, int ACode) {
        FGlissement = false;
        Defiler(ACode);
    };
    FBarre->OnChange = [this](vcl::TCustomControl*) {
        if (FGlissement)
            GlisserPouce();
    };
    FBarre->OnMouseDown = [this](vcl::TCustomControl*, vcl::TMouseButton, vcl::TShiftState, int, int) {
        AppuiBarre(true);
    };
    FBarre->OnMouseUp = [this](vcl::TCustomControl*, vcl::TMouseButton, vcl::TShiftState, int, int) {
        RelachementBarre();
    };
}

TOvAscenseurListe::~TOvAscenseurListe() {
    FBoutonsAjoutes.clear();
    FBarre.reset();
}

TTevStringList& TOvAscenseurListe::ListeInterne() const { return FListe->Liste(); }

int32_t TOvAscenseurListe::LargeurColonnesDefilables() const {
    const TTevStringList& L = ListeInterne();
    return Somme(L, true, L.FixedCols(), L.ColCount(), true);
}

int32_t TOvAscenseurListe::HauteurLignesDefilables() const {
    const TTevStringList& L = ListeInterne();
    return Somme(L, false, L.FixedRows(), L.RowCount(), true);
}

int32_t TOvAscenseurListe::LargeurVisibleDefilable() const {
    const TTevStringList& L = ListeInterne();
    return std::max(0, L.Width() - Somme(L, true, 0, L.FixedCols(), false));
}

int32_t TOvAscenseurListe::HauteurVisibleDefilable() const {
    const TTevStringList& L = ListeInterne();
    return std::max(0, L.Height() - Somme(L, false, 0, L.FixedRows(), false));
}

void TOvAscenseurListe::Resize() {
    TPanneauListe::Resize();
    if (!FListe->EnDestruction())
        Disposer();
}

void TOvAscenseurListe::MettreAJour() {
    const bool v = ContenuVisible();
    SetVisible(v);
    Disposer();
    FListe->AjusterCoinsArrondis();
    FListe->DisposerControles();
}

void TOvAscenseurListe::ActualiserPlage() {}

void TOvSkinListe::RecalerDebutAffichage() {
    // The start of display is pulled back so that no empty space is left
    // after the last column or row while the list is scrolled.
    TTevStringList& L = *FListe;
    const TListCoord max =
        L.CalculerHautGaucheMax(TListCoord{L.ColCount() - L.RightFixedCols() - 1, L.RowCount() - 1});
    if (max.X < L.LeftCol() && max.X >= L.FixedCols())
        L.SetLeftCol(max.X);
    if (max.Y < L.TopRow() && max.Y >= L.FixedRows())
        L.SetTopRow(max.Y);
}

void TOvAscenseurListe::Defiler(int ACode) {
    TOvbsSkinScrollBar& b = *FBarre;
    if (b.Max <= b.PageSize)
        return;
    if (ACode != 0 && b.Position + b.PageSize - 1 >= b.Max)
        return;
    const bool vertical = b.Vertical();
    int32_t haut;
    if (!vertical && ListeInterne().ColCount() == 1)
        haut = b.Position;
    else
        haut = std::min(32767, vcl::MulDiv(b.Position, 32767, b.Max - b.PageSize));
    ListeInterne().PerformScroll(vertical ? vcl::SB_VERT : vcl::SB_HORZ, ACode, haut);
}

void TOvAscenseurListe::AppuiBarre(bool ASurLaBarre) {
    FGlissement = true;
    if (ASurLaBarre && FListe->SurDebutNavigation)
        FListe->SurDebutNavigation(this);
}

void TOvAscenseurListe::RelachementBarre() {
    FGlissement = false;
    ActualiserPosition();
    if (FListe->SurFinNavigation)
        FListe->SurFinNavigation(this);
}

TOvFlatBoutonImage* TOvAscenseurListe::AjouterBouton(int32_t APosition) {
    auto b = std::make_unique<TOvFlatBoutonImage>(this);
    b->SetParent(this);
    TOvFlatBoutonImage* r = b.get();
    if (APosition < 0 || APosition > int32_t(FBoutonsAjoutes.size()))
        FBoutonsAjoutes.push_back(std::move(b));
    else
        FBoutonsAjoutes.insert(FBoutonsAjoutes.begin() + APosition, std::move(b));
    Disposer();
    return r;
}

void TOvAscenseurListe::RetirerBouton(TOvFlatBoutonImage* ABouton) {
    std::erase_if(FBoutonsAjoutes, [&](const auto& B) { return B.get() == ABouton; });
    Disposer();
}

// ------------------------------------------------------- horizontal area

TOvAscenseurHListe::TOvAscenseurHListe(TOvSkinListe* AListe) : TOvAscenseurListe(AListe, false) {
    FEtiquette1 = std::make_unique<TEtiquetteListe>(this);
    FEtiquette2 = std::make_unique<TEtiquetteListe>(this);
    for (auto* e : {FEtiquette1.get(), FEtiquette2.get()}) {
        e->SetParent(this);
        e->AutoSize = false;
        e->Alignment = TAlignment::taCenter;
        e->Layout = TTextLayout::tlCenter;
    }
    FEtiquette1->SetWidth(50);
    FEtiquette2->SetWidth(20);
}

TOvAscenseurHListe::~TOvAscenseurHListe() {
    FEtiquette1.reset();
    FEtiquette2.reset();
}

bool TOvAscenseurHListe::ContenuVisible() const {
    return FBarre->Visible() || FEtiquette1->Visible() || FEtiquette2->Visible();
}

void TOvAscenseurHListe::Disposer() {
    const bool design = FListe->Designing();
    const int a = Height() - 2;
    int x = 1;
    // The selection counter comes first, then the extraction counter.
    TEtiquetteListe* sel = FEtiquette2.get();
    TEtiquetteListe* ext = FEtiquette1.get();
    Placer(sel, sel->Visible(), design, x, 1, sel->Width(), a);
    if (sel->Visible())
        x = sel->Width() + 2;
    Placer(ext, ext->Visible(), design, x, 1, ext->Width(), a);
    if (ext->Visible())
        x += ext->Width() + 1;
    for (auto& b : FBoutonsAjoutes) {
        b->SetBounds(x, 1, a, a);
        x += b->Width() + 1;
    }
    Placer(FBarre.get(), FBarre->Visible(), design, x - 1, 0, Width() - x, Height() - 1);
}

void TOvAscenseurHListe::ActualiserPlage() {
    if (FListe->Loading() || !FListe->HandleAllocated())
        return;
    FListe->RecalerDebutAffichage();
    const int32_t mx = std::max(1, LargeurColonnesDefilables());
    const int32_t page = std::max(1, std::min(LargeurVisibleDefilable(), mx));
    FBarre->SetRange(1, mx, page);
    FBarre->SetEnabled(FBarre->Max - FBarre->Min >= FBarre->PageSize);
}

void TOvAscenseurHListe::ActualiserPosition() {
    if (FGlissement)
        return;
    TTevStringList& L = ListeInterne();
    if (L.ColCount() == 1)
        return;
    FBarre->SetPosition(1 + Somme(L, true, L.FixedCols(), L.LeftCol(), false));
}

void TOvAscenseurHListe::Defiler(int ACode) { TOvAscenseurListe::Defiler(ACode); }

void TOvAscenseurHListe::GlisserPouce() {
    TTevStringList& L = ListeInterne();
    if (L.ColCount() == 1) {
        FGlissement = false;
        L.PerformScroll(vcl::SB_HORZ, vcl::SB_THUMBTRACK, FBarre->Position);
        FGlissement = true;
        return;
    }
    const InfosDessin i = L.CalculerInfosFixes();
    const int32_t fin = FBarre->Max - FBarre->PageSize + 1;
    int32_t total = 1;
    for (int32_t c = L.FixedCols(); c < L.ColCount(); ++c) {
        total += L.ColWidths(c) + i.LigneHorz;
        if (total >= FBarre->Position) {
            L.SetLeftCol(FBarre->Position == fin ? std::min(c + 1, L.ColCount() - 1) : c);
            return;
        }
    }
    L.SetLeftCol(L.ColCount());
}

// --------------------------------------------------------- vertical area

TOvAscenseurVListe::TOvAscenseurVListe(TOvSkinListe* AListe) : TOvAscenseurListe(AListe, true) {}

TOvAscenseurVListe::~TOvAscenseurVListe() {
    for (auto& b : FBoutons)
        b.reset();
    for (auto& b : FNiveaux)
        b.reset();
}

bool TOvAscenseurVListe::ContenuVisible() const {
    if (FBarre->Visible() || FListe->NombreNiveaux() > 0)
        return true;
    for (const auto& b : FBoutons)
        if (b && b->Visible())
            return true;
    return false;
}

void TOvAscenseurVListe::Disposer() {
    const bool design = FListe->Designing();
    const int a = Width() - 2;
    int y = 1;
    auto visible = [](const std::unique_ptr<TOvFlatBoutonImage>& B) { return B && B->Visible(); };
    if (FBoutons[blCle]) {
        Placer(FBoutons[blCle].get(), visible(FBoutons[blCle]), design, 1, 1, a, a);
        if (visible(FBoutons[blCle]))
            y = FBoutons[blCle]->Height() + 5;
    }
    for (TypeBoutonListe t : {blCrayon, blPoubelle, blDeploiement, blStat}) {
        if (!FBoutons[t])
            continue;
        Placer(FBoutons[t].get(), visible(FBoutons[t]), design, 1, y, a, a);
        if (visible(FBoutons[t]))
            y += FBoutons[t]->Height() + 4;
    }
    bool niveau = false;
    for (int s = 5; s >= 0; --s) {
        if (!FNiveaux[size_t(s)])
            continue;
        Placer(FNiveaux[size_t(s)].get(), visible(FNiveaux[size_t(s)]), design, 1, y, a, a);
        if (visible(FNiveaux[size_t(s)])) {
            y += FNiveaux[size_t(s)]->Height() + 1;
            niveau = true;
        }
    }
    if (niveau)
        y += 3;
    for (auto& b : FBoutonsAjoutes) {
        b->SetBounds(1, y, a, a);
        y += b->Height() + 1;
    }
    if (FBoutons[blCopie]) {
        Placer(FBoutons[blCopie].get(), visible(FBoutons[blCopie]), design, 1, y, a, a);
        if (visible(FBoutons[blCopie]))
            y += FBoutons[blCopie]->Height() + 4;
    }
    Placer(FBarre.get(), FBarre->Visible(), design, 0, y - 1, Width() - 1, Height() - y);
}

void TOvAscenseurVListe::ActualiserPlage() {
    if (FListe->Loading() || !FListe->HandleAllocated())
        return;
    FListe->RecalerDebutAffichage();
    const int32_t mx = std::max(1, HauteurLignesDefilables());
    const int32_t page = std::max(1, std::min(HauteurVisibleDefilable(), mx));
    FBarre->SetRange(1, mx, page);
    FBarre->SetEnabled(FBarre->Max - FBarre->Min >= FBarre->PageSize);
}

void TOvAscenseurVListe::ActualiserPosition() {
    if (FGlissement)
        return;
    TTevStringList& L = ListeInterne();
    FBarre->SetPosition(1 + Somme(L, false, L.FixedRows(), L.TopRow(), false));
}

void TOvAscenseurVListe::GlisserPouce() {
    TTevStringList& L = ListeInterne();
    const InfosDessin i = L.CalculerInfosFixes();
    const int32_t fin = FBarre->Max - FBarre->PageSize + 1;
    int32_t total = 1;
    for (int32_t r = L.FixedRows(); r < L.RowCount(); ++r) {
        total += L.RowHeights(r) + i.LigneVert;
        if (total >= FBarre->Position) {
            L.SetTopRow(FBarre->Position == fin ? std::min(r + 1, L.RowCount() - 1) : r);
            return;
        }
    }
    L.SetTopRow(L.RowCount());
}

// ------------------------------------------------------ buttons of the list

std::unique_ptr<TOvFlatBoutonImage> TOvSkinListe::CreerBouton(const QString& AImage) {
    auto b = std::make_unique<TOvFlatBoutonImage>(FAscenseurV.get());
    b->SetParent(FAscenseurV.get());
    b->ShowHint = true;
    b->SetBounds(1, 1, 15, 15);
    std::unique_ptr<vcl::TBitmap> image = ChargerGraphiqueRessource<vcl::TBitmap>(AImage);
    if (SkinInitialise())
        AdapterImageAuSkin(*image);
    b->AffecterImage(image.get());
    // The picture sets the button's size; the list's buttons are 15 by 15.
    b->SetBounds(1, 1, 15, 15);
    return b;
}

bool TOvSkinListe::AvecBouton(TypeBoutonListe AType) const {
    const auto& b = FAscenseurV->Bouton(AType);
    return b && b->Visible();
}

void TOvSkinListe::SetAvecBouton(TypeBoutonListe AType, bool AValeur) {
    std::unique_ptr<TOvFlatBoutonImage>& b = FAscenseurV->Bouton(AType);
    if (!AValeur) {
        b.reset();
    } else {
        static const char* const images[] = {"ClefPourListe",     "CrayonPourListe", "PoubellePourListe",
                                             "DeployerPourListe", "BtnListeVide",    "CopierPourListe"};
        b = CreerBouton(QString::fromLatin1(images[AType]));
        TOvFlatBoutonImage* bouton = b.get();
        auto relais = [this](const TEvenement& E) {
            return [this, &E](vcl::TCustomControl*) {
                if (E)
                    E(this);
            };
        };
        switch (AType) {
        case blCle:
            b->OnClick = relais(OnBoutonCleClick);
            break;
        case blCrayon:
            b->SetGroupIndex(1);
            b->OnClick = [this, bouton](vcl::TCustomControl*) {
                if (SaisieEnCours(false))
                    return;
                if (OnBoutonCrayonClick)
                    OnBoutonCrayonClick(this);
                bouton->SetDown(false);
            };
            break;
        case blPoubelle:
            b->OnClick = relais(OnBoutonPoubelleClick);
            break;
        case blDeploiement:
            b->SetGroupIndex(2);
            b->SetAllowAllUp(true);
            b->OnClick = [this](vcl::TCustomControl*) {
                if (!OnBoutonDeploiementClick)
                    return;
                SaisieEnCours(false);
                OnBoutonDeploiementClick(this);
            };
            break;
        case blStat:
            b->SetGroupIndex(3);
            b->SetAllowAllUp(true);
            b->SetCaption(QStringLiteral("%"));
            b->Font().Name = QStringLiteral("Arial");
            b->Font().Height = -12;
            b->Font().Style = vcl::TFontStyles{vcl::TFontStyle::fsBold};
            b->Font().Color = clBlack;
            b->OnClick = relais(OnBoutonStatClick);
            break;
        case blCopie:
            b->Hint = QStringLiteral("Copier la liste");
            b->Font().Name = QStringLiteral("Arial");
            b->Font().Height = -11;
            b->Font().Style = vcl::TFontStyles{vcl::TFontStyle::fsBold};
            b->Font().Color = clBlack;
            b->OnClick = [this](vcl::TCustomControl*) {
                if (SurCopierListe)
                    SurCopierListe(this);
                else
                    CopierListe(nullptr);
            };
            break;
        default:
            break;
        }
        b->SetVisible(true);
    }
    FAscenseurV->MettreAJour();
}

bool TOvSkinListe::EstDeployee() const {
    const auto& b = FAscenseurV->Bouton(blDeploiement);
    return b && b->EstEnfonce();
}

void TOvSkinListe::SetEstDeployee(bool AValeur) {
    if (auto& b = FAscenseurV->Bouton(blDeploiement))
        b->SetDown(AValeur);
}

bool TOvSkinListe::EstStatistique() const {
    const auto& b = FAscenseurV->Bouton(blStat);
    return b && b->EstEnfonce();
}

void TOvSkinListe::SetEstStatistique(bool AValeur) {
    if (auto& b = FAscenseurV->Bouton(blStat))
        b->SetDown(AValeur);
}

void TOvSkinListe::SetHintBoutonCle(const QString& ATexte) {
    if (auto& b = FAscenseurV->Bouton(blCle))
        b->Hint = ATexte;
}

void TOvSkinListe::SetHintBoutonPoubelle(const QString& ATexte) {
    if (auto& b = FAscenseurV->Bouton(blPoubelle)) {
        b->Hint = ATexte;
        b->ShowHint = !ATexte.isEmpty();
    }
}

QString TOvSkinListe::GetHintBoutonPoubelle() const {
    const auto& b = FAscenseurV->Bouton(blPoubelle);
    return b ? b->Hint : QString();
}

void TOvSkinListe::SetHintBoutonDeploiement(const QString& ATexte) {
    if (auto& b = FAscenseurV->Bouton(blDeploiement))
        b->Hint = ATexte;
}

bool TOvSkinListe::BoutonPoubelleActif() const {
    const auto& b = FAscenseurV->Bouton(blPoubelle);
    return b && b->Enabled();
}

void TOvSkinListe::SetBoutonPoubelleActif(bool AValeur) {
    if (auto& b = FAscenseurV->Bouton(blPoubelle))
        b->SetEnabled(AValeur);
    FAscenseurV->MettreAJour();
}

void TOvSkinListe::SetBoutonCrayonActif(bool AValeur) {
    if (auto& b = FAscenseurV->Bouton(blCrayon))
        b->SetEnabled(AValeur);
    FAscenseurV->MettreAJour();
}

TOvFlatBoutonImage* TOvSkinListe::AjouterBoutonAscenseur(bool AVertical, int32_t APosition) {
    return AVertical ? FAscenseurV->AjouterBouton(APosition) : FAscenseurH->AjouterBouton(APosition);
}

void TOvSkinListe::RetirerBoutonAscenseur(bool AVertical, TOvFlatBoutonImage* ABouton) {
    if (AVertical)
        FAscenseurV->RetirerBouton(ABouton);
    else
        FAscenseurH->RetirerBouton(ABouton);
}

// --------------------------------------------------------------- levels

void TOvSkinListe::CliquerNiveau(TOvFlatBoutonImage* ABouton) {
    if (ABouton->Tag == 5)
        SetNiveauCourant(0);
    else
        SetNiveauCourant(FNombreNiveaux - ABouton->Tag);
    if (OnBoutonNiveauClick)
        OnBoutonNiveauClick(this);
}

void TOvSkinListe::SetNombreNiveaux(int32_t AValeur) {
    if (AValeur < 0 || AValeur > 5 || AValeur == FNombreNiveaux)
        return;
    for (int s = 0; s < 5; ++s)
        FAscenseurV->BoutonNiveau(s).reset();
    FNombreNiveaux = AValeur;
    if (AValeur == 0) {
        FAscenseurV->BoutonNiveau(5).reset();
        FAscenseurV->MettreAJour();
    } else {
        for (int s = 0; s < AValeur; ++s) {
            auto b = CreerBouton(QString::fromLatin1(cImagesNiveaux[s]));
            b->Tag = s;
            b->Font().Name = QStringLiteral("Arial");
            b->Font().Height = -11;
            b->Font().Style = vcl::TFontStyles{vcl::TFontStyle::fsBold};
            b->Font().Color = clBlack;
            TOvFlatBoutonImage* bouton = b.get();
            b->OnClick = [this, bouton](vcl::TCustomControl*) { CliquerNiveau(bouton); };
            FAscenseurV->BoutonNiveau(s) = std::move(b);
        }
        ActualiserBoutonsNiveau();
        FAscenseurV->MettreAJour();
    }
    FNiveauCourant = -1; // so that the next write is taken
    SetNiveauCourant(AValeur < 2 ? AValeur : 1);
    if (FNiveauCourant == -1)
        FNiveauCourant = 0;
}

void TOvSkinListe::ActualiserBoutonsNiveau() {
    for (int s = 0; s < 5; ++s)
        if (auto& b = FAscenseurV->BoutonNiveau(s); b && b->Visible())
            b->SetCaption(QString::number(FNombreNiveaux - s));
}

void TOvSkinListe::SetNiveauCourant(int32_t AValeur) {
    if (AValeur < 0 || AValeur > FNombreNiveaux || AValeur == FNiveauCourant)
        return;
    if (AValeur == 0 && !AvecBoutonSansCumul())
        return;
    FNiveauCourant = AValeur;
}

bool TOvSkinListe::AvecBoutonSansCumul() const {
    const auto& b = FAscenseurV->BoutonNiveau(5);
    return b && b->Visible();
}

void TOvSkinListe::SetAvecBoutonSansCumul(bool AValeur) {
    if (FNombreNiveaux <= 0)
        return;
    auto& b = FAscenseurV->BoutonNiveau(5);
    if (b) {
        b->SetVisible(AValeur);
    } else {
        b = CreerBouton(QStringLiteral("CumulSans"));
        b->Tag = 5;
        TOvFlatBoutonImage* bouton = b.get();
        b->OnClick = [this, bouton](vcl::TCustomControl*) { CliquerNiveau(bouton); };
        b->SetVisible(AValeur);
    }
    FAscenseurV->MettreAJour();
}

QString TOvSkinListe::HintBoutonNiveau(int32_t AK) const {
    if (AK < 0 || AK > FNombreNiveaux)
        return {};
    const auto& b = FAscenseurV->BoutonNiveau(AK == 0 ? 5 : FNombreNiveaux - AK);
    return b ? b->Hint : QString();
}

void TOvSkinListe::SetHintBoutonNiveau(int32_t AK, const QString& ATexte) {
    if (AK < 0 || AK > FNombreNiveaux)
        return;
    if (auto& b = FAscenseurV->BoutonNiveau(AK == 0 ? 5 : FNombreNiveaux - AK))
        b->Hint = ATexte;
}

} // namespace vsm
