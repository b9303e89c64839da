// The sort keys of the skinned list: up to two cursors on the sort panel,
// each over the column it sorts on. The list reports which keys changed; the
// screen sorts.

#include "ui/lists/OvSkinListe.h"

#include "platform/vcl/Images.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvGraphicType.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/controls/Saisies.h"

#include <algorithm>

namespace vsm {

namespace {
constexpr int32_t cEcart = 3;
}

// ---------------------------------------------------------------- cursor

TCurseurTri::TCurseurTri(TOvSkinListe* AListe, TypeTris ANumero)
    : TPanneauListe(AListe), FListe(AListe), FNumero(ANumero) {
    SetParent(AListe->FPanneauTri.get());
    SetColor(AListe->FPanneauTri->Color());
    FBitmap = ChargerGraphiqueRessource<vcl::TBitmap>(QStringLiteral("TriCurseur"));
    FLargeurImage = FBitmap->Width();
    FHauteurImage = FBitmap->Height();
    FImage = std::make_unique<TPanneauListe>(this);
    FImage->SetParent(this);
    FEtiquette = std::make_unique<TEtiquetteListe>(this);
    FEtiquette->SetParent(this);
    FEtiquette->AutoSize = true;
    FEtiquette->SetVisible(false);
    FEtiquette->SetWidth(0);
    FImage->OnMouseDown = [this](vcl::TCustomControl*, vcl::TMouseButton B, vcl::TShiftState, int X, int) {
        Appui(B, X, false);
    };
    FImage->OnMouseMove = [this](vcl::TCustomControl*, vcl::TShiftState, int X, int) { Deplacement(X, false); };
    FImage->OnMouseUp = [this](vcl::TCustomControl*, vcl::TMouseButton, vcl::TShiftState, int X, int) {
        Relachement(X, false);
    };
    FImage->OnDblClick = [this](vcl::TCustomControl*) { DoubleClic(); };
    FEtiquette->OnMouseDown = [this](vcl::TCustomControl*, vcl::TMouseButton B, vcl::TShiftState, int X, int) {
        Appui(B, X, true);
    };
    FEtiquette->OnMouseMove = [this](vcl::TCustomControl*, vcl::TShiftState, int X, int) { Deplacement(X, true); };
    FEtiquette->OnMouseUp = [this](vcl::TCustomControl*, vcl::TMouseButton, vcl::TShiftState, int X, int) {
        Relachement(X, true);
    };
    const int32_t h = AListe->FPanneauTri->Height() - 2;
    SetBounds(0, 1, FLargeurImage + cEcart, std::max(0, h));
    Disposer();
}

TCurseurTri::~TCurseurTri() {
    FEtiquette.reset();
    FImage.reset();
}

void TCurseurTri::Disposer() {
    FImage->SetBounds(0, (Height() - FHauteurImage) / 2, FLargeurImage, FHauteurImage);
    FEtiquette->SetBounds(FLargeurImage + cEcart, (Height() - FEtiquette->Height()) / 2, FEtiquette->Width(),
                          FEtiquette->Height());
}

void TCurseurTri::SetLibelle(const QString& AValeur) {
    FEtiquette->SetCaption(AValeur);
    if (FEtiquette->AutoSize)
        FEtiquette->SetWidth(AValeur.isEmpty() ? 0 : FEtiquette->Canvas().TextWidth(AValeur));
    FEtiquette->SetVisible(!AValeur.isEmpty());
    Placer();
    Disposer();
}

QString TCurseurTri::GetNomCol() const { return FColonne > 0 ? FListe->Liste().NomColParNum(FColonne) : QString(); }

void TCurseurTri::SetNumCol(int32_t ACol) {
    TTevStringList& L = FListe->Liste();
    if (ACol <= 0 || ACol > L.NombreColonnes())
        return;
    const int32_t precedente = FColonne;
    auto convient = [&](int32_t C) { return C > 0 && C != ColonneEvitee && L.ColVisibleParNum(C); };
    int32_t choisie = 0;
    if (convient(ACol)) {
        choisie = ACol;
    } else {
        const int32_t r = L.RangColParNum(ACol);
        for (int32_t k = r; k >= 1 && !choisie; --k)
            if (convient(L.NumColParRang(k)))
                choisie = L.NumColParRang(k);
        // Ranks count every column, hidden ones included: the walk to the
        // right goes up to the last of them, not to the grid's column count.
        for (int32_t k = r; k <= L.NombreColonnes() && !choisie; ++k)
            if (convient(L.NumColParRang(k)))
                choisie = L.NumColParRang(k);
        if (!choisie)
            choisie = L.NumColParRang(L.NombreColonnes());
    }
    if (choisie <= 0)
        return; // no column at all
    FColonne = choisie;
    Placer();
    if (!FListe->TriUtilisateur && choisie == precedente)
        return;
    FListe->TrisChanges.Inclure(FNumero);
    FListe->SignalerChangementTri(this, false, choisie, precedente);
}

void TCurseurTri::SetNomCol(const QString& ANom) {
    if (FColonne > 0)
        FListe->TrisChanges = {};
    const int32_t n = FListe->Liste().NumColParNom(ANom);
    if (n > 0)
        SetNumCol(n);
}

void TCurseurTri::Placer() {
    if (FColonne <= 0)
        return;
    TTevStringList& L = FListe->Liste();
    const int32_t gauche = FListe->XListeVersAffichage(L.PositionColonneParNom(L.NomColParNum(FColonne))) +
                           (L.LargeurColParNum(FColonne) - FLargeurImage) / 2;
    const int32_t largeur = FLargeurImage + cEcart + (FEtiquette->Visible() ? FEtiquette->Width() : 0);
    if (gauche != Left() || largeur != Width())
        SetBounds(gauche, Top(), largeur, Height());
}

int32_t TCurseurTri::XDepuis(int AX, bool ASurEtiquette) const {
    (void)ASurEtiquette;
    return AX + Left() + FDecalagePrise;
}

void TCurseurTri::Appui(vcl::TMouseButton AButton, int AX, bool ASurEtiquette) {
    if (SaisieEnCours(false) || AButton != vcl::TMouseButton::mbLeft)
        return;
    FDecalagePrise = FLargeurImage / 2 - AX - (ASurEtiquette ? cEcart : 0);
    BringToFront();
    FGlissement = true;
}

void TCurseurTri::Deplacement(int AX, bool ASurEtiquette) {
    if (!FGlissement)
        return;
    const int32_t c = FLargeurImage / 2;
    const int32_t place = FListe->FPanneauTri->Width() - Width();
    const bool barre = FListe->ScrollBars() == vcl::TScrollStyle::ssHorizontal ||
                       FListe->ScrollBars() == vcl::TScrollStyle::ssBoth;
    int32_t x = XDepuis(AX, ASurEtiquette);
    if (x <= c) {
        x = c + 1;
        if (barre)
            FListe->AscenseurH().Defiler(0);
    }
    if (x - c > place) {
        x = place + c - 1;
        if (barre)
            FListe->AscenseurH().Defiler(1);
    }
    if (x - c != Left())
        SetBounds(x - c, Top(), Width(), Height());
}

void TCurseurTri::Relachement(int AX, bool ASurEtiquette) {
    if (!FGlissement)
        return;
    FGlissement = false;
    const int32_t c = FLargeurImage / 2;
    const int32_t place = FListe->FPanneauTri->Width() - Width();
    const int32_t x = std::clamp(XDepuis(AX, ASurEtiquette), c + 1, std::max(c + 1, place + c));
    FListe->TriUtilisateur = true;
    SetNomCol(FListe->Liste().NomColonneALaPosition(FListe->XAffichageVersListe(x)));
    FListe->TriUtilisateur = false;
}

void TCurseurTri::DoubleClic() {
    FListe->TrisChanges = {};
    FListe->TrisChanges.Inclure(FNumero);
    FListe->SignalerChangementTri(this, true, FColonne, FColonne);
}

// ------------------------------------------------------------ the list

TCurseurTri* TOvSkinListe::CurseurTri(TypeTris ANumero) {
    std::unique_ptr<TCurseurTri>& c = FCurseurs[size_t(ANumero - 1)];
    if (!c) {
        c = std::make_unique<TCurseurTri>(this, ANumero);
        AdapterImageAuSkin(*c->Bitmap());
    }
    return c.get();
}

void TOvSkinListe::SetNombreTris(int32_t AValeur) {
    AValeur = std::clamp(AValeur, 0, 2);
    if (AValeur != FNombreTris) {
        for (int32_t n = 1; n <= 2; ++n) {
            if (n > AValeur) {
                if (FCurseurs[size_t(n - 1)])
                    FCurseurs[size_t(n - 1)]->SetVisible(false);
            } else {
                CurseurTri(n)->SetVisible(true);
            }
        }
        FNombreTris = AValeur;
        FPanneauTri->SetVisible(AValeur > 0);
        DisposerControles();
    }
    ConstruireMenuTri();
}

QString TOvSkinListe::LibelleTri(int32_t ANumero) const {
    if (ANumero < 1 || ANumero > 2 || !FCurseurs[size_t(ANumero - 1)])
        return {};
    return FCurseurs[size_t(ANumero - 1)]->GetLibelle();
}

void TOvSkinListe::SetLibelleTri(int32_t ANumero, const QString& AValeur) {
    if (ANumero < 1 || ANumero > 2)
        return;
    CurseurTri(ANumero)->SetLibelle(AValeur);
    ConstruireMenuTri();
}

QString TOvSkinListe::NomColTri(int32_t ANumero) const {
    if (ANumero < 1 || ANumero > 2 || !FCurseurs[size_t(ANumero - 1)])
        return {};
    return FCurseurs[size_t(ANumero - 1)]->GetNomCol();
}

void TOvSkinListe::SetNomColTri(int32_t ANumero, const QString& AValeur) {
    if (ANumero < 1 || ANumero > 2)
        return;
    CurseurTri(ANumero)->SetNomCol(AValeur);
}

void TOvSkinListe::SignalerChangementTri(TCurseurTri* ACurseur, bool ARelancer, int32_t ANouvelle,
                                         int32_t AAncienne) {
    if (FNombreTris == 0 || (ACurseur->Numero() == 2 && FNombreTris == 1))
        return;
    const bool meme = !ARelancer && ANouvelle == AAncienne;
    bool valide;
    if (FNombreTris == 2) {
        TCurseurTri* c1 = CurseurTri(1);
        TCurseurTri* c2 = CurseurTri(2);
        valide = c1->NumCol() > 0 && c2->NumCol() > 0;
        TCurseurTri* autre = ACurseur->Numero() == 2 ? c1 : c2;
        if (!meme && autre->NumCol() == ANouvelle && AAncienne > 0) {
            // Two keys never sort on the same column: they swap.
            autre->ColonneEvitee = ANouvelle;
            autre->SetNumCol(AAncienne);
            autre->ColonneEvitee = 0;
            valide = false;
        }
    } else {
        valide = CurseurTri(1)->NumCol() > 0;
    }
    if (!valide && !meme)
        return;
    if (meme && TriUtilisateur) {
        if (SurInverserTri)
            SurInverserTri(this, TrisChanges);
    } else if (SurTrierColonnes) {
        SurTrierColonnes(this, TrisChanges);
    }
    TriUtilisateur = false;
    Invalidate();
    FListe->RendreSelectionVisible();
}

void TOvSkinListe::ReplacerCurseursTri() {
    if (FEnDestruction)
        return;
    TCurseurTri* c1 = FCurseurs[0].get();
    TCurseurTri* c2 = FCurseurs[1].get();
    if (FNombreTris == 2 && c1 && c2) {
        c1->ColonneEvitee = c2->NumCol();
        c2->ColonneEvitee = c1->NumCol();
    }
    for (TCurseurTri* c : {c1, c2})
        if (c && c->NumCol() > 0)
            c->SetNumCol(c->NumCol());
    for (TCurseurTri* c : {c1, c2})
        if (c)
            c->ColonneEvitee = 0;
}

void TOvSkinListe::ConstruireMenuTri() {
    if (!FMenuTri) {
        if (FNombreTris < 2)
            return;
        FMenuTri = std::make_unique<TOvSkinPopupMenu>(this);
        FMenuTri->AutoPopup = false;
        FMenuTri->Degrade = false;
        FMenuTri->BarWidth = 10;
        const TJeuxCouleurs& jeu = (SkinInitialise() && !Designing() && FSkinnable->GetOvSkinData())
                                       ? FSkinnable->GetOvSkinData()->SkinJeuxCouleurs()
                                       : JeuDeCouleurs(cJeuCouleursImages);
        FMenuTri->Color = jeu.CouleurMoyen1;
        FMenuTri->BarColor = jeu.CouleurMoyen1;
        FMenuTri->SelectedBorderColor = jeu.CouleurMoyen1;
        FMenuTri->SelectedColor = jeu.CouleurFoncee;
        FPanneauTri->PopupMenu = FMenuTri.get();
    }
    vcl::TMenuItem& racine = FMenuTri->Items();
    racine.Clear();
    for (int32_t n = 1; n <= FNombreTris; ++n) {
        vcl::TMenuItem* e = racine.Add(QString());
        const QString libelle = LibelleTri(n);
        e->Caption = libelle.isEmpty() ? QStringLiteral("Trier") : libelle;
        e->Tag = n;
        e->OnClick = [this](vcl::TMenuItem* AItem) {
            TriUtilisateur = true;
            CurseurTri(AItem->Tag)->SetNomCol(NomColonneClicTri);
            TriUtilisateur = false;
        };
    }
}

void TOvSkinListe::CliquerPanneauTri(vcl::TMouseButton AButton, int AX, int AY) {
    if (AButton != vcl::TMouseButton::mbLeft)
        return;
    NomColonneClicTri = FListe->NomColonneALaPosition(XAffichageVersListe(AX));
    if (FNombreTris == 1) {
        TriUtilisateur = true;
        CurseurTri(1)->SetNomCol(NomColonneClicTri);
        TriUtilisateur = false;
    } else if (FNombreTris == 2 && FMenuTri) {
        const vcl::TPoint p = ClientToScreen({AX + FPanneauTri->Left() + 1, AY + FPanneauTri->Top() + 1});
        FMenuTri->Popup(p.X, p.Y);
    }
}

} // namespace vsm
