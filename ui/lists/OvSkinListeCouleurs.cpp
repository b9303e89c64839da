// The skinned list's colours for the screens that draw their own cells, its
// cell hints, the drag ghost's default colours, its popup menu and context
// menu request, and the drivers that click its lines for the built-in tests.

#include "ui/lists/OvSkinListe.h"

#include "ui/controls/OvbsSkinData.h"

#include "platform/vcl/FenetreHint.h"

#include <QtCore/QPoint>
#include <QtGui/QCursor>
#include <QtWidgets/QWidget>

namespace vsm {

namespace {

constexpr TColor cBlanc = TColor(0xFFFFFF);
constexpr TColor cGris = TColor(0x808080);

TAfficheurHint& AfficheurHint() {
    static TAfficheurHint afficheur;
    return afficheur;
}

void ActiverHintListe(vcl::TCustomControl* AControle, vcl::TPoint APoint) {
    if (const auto& a = AfficheurHint().Activer) {
        a(AControle, APoint);
        return;
    }
    vcl::ActiverHint(AControle, APoint);
}

void AnnulerHintListe() {
    if (const auto& a = AfficheurHint().Annuler) {
        a();
        return;
    }
    vcl::AnnulerHint();
}

// The skin colour set of the owning list: 1 with skin data, 0 without, -1
// without an owning skinned list.
int JeuDe(const vcl::TCustomControl* ASender, const TJeuxCouleurs*& AJeu) {
    AJeu = nullptr;
    TOvSkinListe* liste = TOvSkinListe::ListeSkinneeDe(ASender);
    if (!liste)
        return -1;
    TOvbsSkinData* skin = liste->OvSkinInformations().GetOvSkinData();
    if (!skin)
        return 0;
    AJeu = &skin->SkinJeuxCouleurs();
    return 1;
}

// The colour of the table: from the set, grey without skin data, AHorsListe
// outside a skinned list.
template <typename F>
TColor Couleur(const vcl::TCustomControl* ASender, F AChoix, TColor AHorsListe = cBlanc) {
    const TJeuxCouleurs* jeu = nullptr;
    switch (JeuDe(ASender, jeu)) {
    case 1:
        return AChoix(*jeu);
    case 0:
        return cGris;
    default:
        return AHorsListe;
    }
}

} // namespace

TAfficheurHint PoserAfficheurHint(TAfficheurHint AAfficheur) {
    TAfficheurHint ancien = std::move(AfficheurHint());
    AfficheurHint() = std::move(AAfficheur);
    return ancien;
}

// --------------------------------------------------------------- colours

TOvSkinListe* TOvSkinListe::ListeSkinneeDe(const vcl::TCustomControl* ASender) {
    const auto* liste = dynamic_cast<const TTevStringList*>(ASender);
    if (!liste || !liste->AvecCouleursSkin())
        return nullptr;
    return dynamic_cast<TOvSkinListe*>(liste->Owner());
}

TColor TOvSkinListe::CouleurFondNiveau(const vcl::TCustomControl* ASender, int32_t ANiveau,
                                       int32_t ANombreNiveaux) {
    return Couleur(ASender, [&](const TJeuxCouleurs& J) {
        int32_t nombre = ANombreNiveaux;
        if (nombre == -1)
            nombre = ListeSkinneeDe(ASender)->NombreNiveaux();
        switch (int64_t(nombre) - ANiveau) {
        case -1:
        case 0:
            return J.CouleurLight;
        case 1:
            return J.CouleurClaire;
        case 2:
            return J.CouleurMoyen2;
        case 3:
            return J.CouleurFoncee;
        case 4:
            return J.CouleurSombre;
        default:
            return cBlanc;
        }
    });
}

TColor TOvSkinListe::CouleurFondTitre(const vcl::TCustomControl* ASender) {
    return Couleur(ASender, [](const TJeuxCouleurs& J) { return J.CouleurLegere; });
}

TColor TOvSkinListe::CouleurFondSkin(const vcl::TCustomControl* ASender, bool ASombre) {
    return Couleur(ASender, [&](const TJeuxCouleurs& J) { return ASombre ? J.CouleurMoyen2 : J.CouleurLegere; });
}

TColor TOvSkinListe::CouleurPoliceSkin(const vcl::TCustomControl* ASender, bool ASombre) {
    return Couleur(ASender, [&](const TJeuxCouleurs&) { return ASombre ? cBlanc : TColor(0x000000); });
}

TColor TOvSkinListe::CouleurFondCelluleTitre(const vcl::TCustomControl* ASender) {
    return Couleur(ASender, [](const TJeuxCouleurs& J) { return J.CouleurLight; });
}

TColor TOvSkinListe::CouleurPoliceCelluleTitre(const vcl::TCustomControl* ASender) {
    return Couleur(ASender, [](const TJeuxCouleurs& J) { return J.CouleurFoncee; });
}

TColor TOvSkinListe::CouleurFonceeSkin(const vcl::TCustomControl* ASender) {
    return Couleur(ASender, [](const TJeuxCouleurs& J) { return J.CouleurFoncee; });
}

TColor TOvSkinListe::CouleurBlancheSkin(const vcl::TCustomControl* ASender) {
    return Couleur(ASender, [](const TJeuxCouleurs&) { return cBlanc; });
}

TColor TOvSkinListe::CouleurMoyenneSkin(const vcl::TCustomControl* ASender) {
    return Couleur(ASender, [](const TJeuxCouleurs& J) { return J.CouleurMoyen1; }, cGris);
}

void TOvSkinListe::JeuCouleursListe(const vcl::TCustomControl* ASender, TJeuxCouleurs& AJeu) {
    const TJeuxCouleurs* jeu = nullptr;
    AJeu = JeuDe(ASender, jeu) == 1 ? *jeu : JeuDeCouleurs(cJeuCouleursParDefaut);
}

// ----------------------------------------------------------- popup menus

TOvSkinPopupMenu* TOvSkinListe::GetPopupMenuSkin() {
    if (!FPopupMenuSkin) {
        // A menu replaced by nothing comes back rather than a second one
        // being made over it: the panel may still point to the first.
        if (!FPopupMenuSkinPossede)
            FPopupMenuSkinPossede = std::make_unique<TOvSkinPopupMenu>(this);
        FPopupMenuSkin = FPopupMenuSkinPossede.get();
        PopupMenu = FPopupMenuSkin;
    }
    return FPopupMenuSkin;
}

TMenuContextuel* TOvSkinListe::GetMenuContextuel() {
    if (!FMenuContextuel)
        FMenuContextuel.reset(Creer<TMenuContextuel>(GetPopupMenuSkin()));
    return FMenuContextuel.get();
}

void TOvSkinListe::PasserMenuAuParent(vcl::TPoint AMousePos) {
    vcl::TCustomControl* parent = Parent();
    if (!parent)
        return;
    if (AMousePos == vcl::TPoint{-1, -1}) {
        parent->PerformContextPopup(AMousePos);
        return;
    }
    parent->PerformContextPopup({AMousePos.X + Left(), AMousePos.Y + Top()});
}

void TOvSkinListe::DoContextPopup(vcl::TPoint AMousePos, bool& AHandled) {
    if (AHandled)
        return;
    if (Designing()) {
        TOvPanelArrondi::DoContextPopup(AMousePos, AHandled);
        return;
    }
    const bool clavier = AMousePos == vcl::TPoint{-1, -1};
    if (!clavier && (AMousePos.X < 0 || AMousePos.Y < 0 || AMousePos.X >= ClientWidth() ||
                     AMousePos.Y >= ClientHeight())) {
        PasserMenuAuParent(AMousePos);
        return;
    }
    if (OnContextPopup) {
        OnContextPopup(this, AMousePos, AHandled);
        if (AHandled)
            return;
    }
    const vcl::TPoint dansListe{AMousePos.X - FListe->Left(), AMousePos.Y - FListe->Top()};
    const bool dansLaListe = !clavier && dansListe.X >= 0 && dansListe.Y >= 0 &&
                             dansListe.X < FListe->ClientWidth() && dansListe.Y < FListe->ClientHeight();
    if (PopupMenu && PopupMenu->AutoPopup) {
        bool surSelection = false;
        if (dansLaListe) {
            const TListCoord cellule = FListe->CelluleDuPoint(dansListe.X, dansListe.Y);
            const int64_t ligne = int64_t(cellule.Y) - FListe->FixedRows() + 1;
            surSelection = cellule.Y >= 0 && ligne > 0 && FListe->EstLigneSelectionnee(uint32_t(ligne));
        }
        if (clavier || surSelection) {
            PopupMenu->CancelMode();
            PopupMenu->PopupComponent = this;
            const vcl::TPoint ecran = ClientToScreen(clavier ? vcl::TPoint{0, 0} : AMousePos);
            PopupMenu->Popup(ecran.X, ecran.Y);
        }
        AHandled = true;
        return;
    }
    if (dansLaListe) {
        PasserMenuAuParent(AMousePos);
        AHandled = true;
    }
}

// ----------------------------------------------------------------- hints

void TOvSkinListe::OublierHint() {
    FListe->Hint.clear();
    AnnulerHintListe();
    FMemoireHint = {-1, -1};
}

void TOvSkinListe::ActualiserHint(int AX, int AY) {
    const TListCoord cellule = FListe->CelluleDuPoint(AX, AY);
    const int32_t ligne = cellule.Y < 0 ? 0 : cellule.Y - FListe->FixedRows() + 1;
    if (!FListe->ShowHint || cellule.X < 0 || cellule.Y < 0 || (ligne <= 0 && !HintSurTitres)) {
        OublierHint();
        return;
    }
    const QString precedent = FListe->Hint;
    const int32_t rang = cellule.X + 1;
    const bool deplace = vcl::TPoint{rang, ligne} != FMemoireHint;
    if (!deplace && !HintDynamique)
        return;
    QString nom = NomColParRangAffiche(rang);
    int32_t supplement = 0;
    if (SurAccederHint)
        FListe->Hint = SurAccederHint(this, rang, ligne, nom, supplement);
    if (!(SurAutoriserHint && SurAutoriserHint(this, ligne, nom))) {
        const int64_t largeurTexte = int64_t(FListe->GetCanvasDessin().TextWidth(FListe->Hint)) + supplement;
        if (int64_t(LargeurColParNom(nom)) - 4 >= largeurTexte) {
            OublierHint();
            return;
        }
    }
    if (deplace || (HintDynamique && FListe->Hint != precedent))
        ActiverHintListe(FListe.get(), vcl::PositionCurseur());
    FMemoireHint = {rang, ligne};
}

void TOvSkinListe::CouleursFantomeParDefaut(TColor& ACouleurForme, TColor& ACouleurFond) {
    ACouleurForme = cBlanc;
    const vcl::TPoint curseur = vcl::PositionCurseur();
    const vcl::TPoint origine = ClientToScreen({0, 0});
    const int x = curseur.X - origine.X, y = curseur.Y - origine.Y;
    const bool dedans = x >= 0 && y >= 0 && x < FListe->ClientWidth() && y < FListe->ClientHeight();
    if (dedans)
        ACouleurFond = FListe->CouleurSelection();
    else
        ACouleurFond = FListe->ModeInteraction() == cModeGlisserSuppression ? TColor(0x0000FF) : TColor(0x008000);
}

// ---------------------------------------------------------- test drivers

bool TOvSkinListe::CliquerLigneAvec(int32_t ALigne, vcl::TShiftState AShift) {
    TTevStringList& L = *FListe;
    const int64_t rangee = int64_t(L.FixedRows()) + ALigne - 1;
    if (rangee >= L.RowCount() || rangee < 0)
        return false;
    const InfosDessin i = L.CalculerInfosDessin();
    if (rangee > i.DerniereLigneVisible || rangee < L.TopRow() || L.LeftCol() > i.DerniereColonneVisible)
        return false;
    const vcl::TRect r = L.RectangleCellule(L.LeftCol(), int32_t(rangee));
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    const vcl::TPoint ecran = L.ClientToScreen({x, y});
    QCursor::setPos(ecran.X, ecran.Y);
    L.PerformMouseDown(vcl::TMouseButton::mbLeft, vcl::TShiftState(AShift | vcl::ssLeft), x, y);
    L.PerformMouseUp(vcl::TMouseButton::mbLeft, AShift, x, y);
    return true;
}

void TOvSkinListe::CliquerLigne(int32_t ALigne) { CliquerLigneAvec(ALigne, 0); }

void TOvSkinListe::CliquerLignes(const std::vector<int32_t>& ALignes) {
    const vcl::TShiftState etat = ALignes.size() > 1 ? vcl::ssCtrl : vcl::TShiftState(0);
    for (int32_t ligne : ALignes)
        CliquerLigneAvec(ligne, etat);
}

} // namespace vsm
