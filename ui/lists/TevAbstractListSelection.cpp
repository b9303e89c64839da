// The selection of the list control (lines, not cells), the current cell,
// the keyboard, the incremental search and the context menu.

#include "platform/rtl/DateTime.h"
#include "ui/controls/Saisies.h"
#include "ui/lists/TevAbstractList.h"

#include <algorithm>

namespace vsm {

using vcl::TRect;

uint16_t DerniereToucheListes = 0;
vcl::TShiftState DernierShiftListes = 0;

namespace {
const QString MsgHorsLimites = QStringLiteral("Indice de grille hors limites");
constexpr double UneSeconde = 1.0 / 86400.0;

bool Contient(const TRect& AExterieur, const TRect& AInterieur) {
    return AInterieur.Left >= AExterieur.Left && AInterieur.Top >= AExterieur.Top &&
           AInterieur.Right <= AExterieur.Right && AInterieur.Bottom <= AExterieur.Bottom;
}
} // namespace

// ------------------------------------------------------ permissions, actions

bool TTevCustomAbstractList::FaireCreation() { return SurCreation ? SurCreation(this) : false; }

void TTevCustomAbstractList::FaireModification() {
    if (SurModification)
        SurModification(this);
}

void TTevCustomAbstractList::FaireSuppression() {
    if (SurSuppression)
        SurSuppression(this);
}

void TTevCustomAbstractList::FaireDeplacement(vcl::TMouseButton AButton, vcl::TShiftState AShift, int32_t AX,
                                              int32_t AY) {
    if (SurDeplacement)
        SurDeplacement(this, AButton, AShift, AX, AY);
}

bool TTevCustomAbstractList::PeutSupprimer(TListCoord ACellule) {
    if (!FTevOptions.Contient(TTevOption::AvecSuppression) || ACellule.Y < FFixedRows)
        return false;
    return !SurRequeteSuppression || SurRequeteSuppression(this, ACellule);
}

bool TTevCustomAbstractList::PeutDeplacer(TListCoord ACellule) {
    if (!FTevOptions.Contient(TTevOption::AvecDeplacement) || ACellule.Y < FFixedRows || ACellule.X < FFixedCols ||
        ACellule.X >= FColCount - FRightFixedCols)
        return false;
    return !SurRequeteDeplacement || SurRequeteDeplacement(this, ACellule);
}

bool TTevCustomAbstractList::PeutSelectionner(TListCoord ACellule) {
    if (FEditionEnCours) {
        // The running entry is asked to end, keeping its value; the click
        // that asked selects nothing.
        SaisieEnCours(false);
        return false;
    }
    if (FTevOptions.Contient(TTevOption::SansSelection) || ACellule.Y < FFixedRows)
        return false;
    if (ACellule.X < FFixedCols && !FTevOptions.Contient(TTevOption::AvecSelectionFixedCol))
        return false;
    return !SurRequeteSelection || SurRequeteSelection(this, ACellule);
}

bool TTevCustomAbstractList::PeutCreer(TListCoord ACellule) {
    if (!FTevOptions.Contient(TTevOption::AvecCreation) || ACellule.Y != FFixedRows - 1)
        return false;
    return !SurRequeteCreation || SurRequeteCreation(this, ACellule);
}

bool TTevCustomAbstractList::PeutModifier(TListCoord ACellule) {
    if (!FTevOptions.Contient(TTevOption::AvecModification))
        return false;
    return !SurRequeteModification || SurRequeteModification(this, ACellule);
}

// --------------------------------------------------------------- selection

bool TTevCustomAbstractList::AjouterLigneSelectionnee(uint32_t ALigne) { return FLignesSelectionnees.Add(ALigne); }

bool TTevCustomAbstractList::RetirerLigneSelectionnee(uint32_t ALigne) { return FLignesSelectionnees.Remove(ALigne); }

void TTevCustomAbstractList::ViderSelection() { FLignesSelectionnees.Clear(); }

bool TTevCustomAbstractList::EstLigneSelectionnee(uint32_t ALigne) const {
    return FLignesSelectionnees.Contains(ALigne);
}

void TTevCustomAbstractList::FaireSelection() {
    if (SurSelection)
        SurSelection(this);
    if (SurAfficherInfos)
        SurAfficherInfos(this);
}

void TTevCustomAbstractList::DeselectionnerTout() {
    SetSelectionLignes(TypeEnsembleCardinal());
    FaireSelection();
}

void TTevCustomAbstractList::SetLignesSelectionnees(const TypeEnsembleCardinal& AValeurs) {
    FLignesSelectionnees.Clear();
    for (uint32_t v : AValeurs)
        FLignesSelectionnees.Add(v + uint32_t(FFixedRows));
    Invalidate();
}

void TTevCustomAbstractList::SetSelectionLignes(const TypeEnsembleCardinal& AEnsemble) {
    const TypeEnsembleCardinal reunion = FLignesSelectionnees + AEnsemble;
    FLignesSelectionnees = AEnsemble;
    InvaliderLignes(reunion);
}

void TTevCustomAbstractList::SelectionnerLigne(TListCoord ACellule) {
    if (ACellule.Y < FFixedRows || !PeutSelectionner(ACellule))
        return;
    SetSelectionLignes(TypeEnsembleCardinal{uint32_t(ACellule.Y - FFixedRows + 1)});
    FaireSelection();
}

void TTevCustomAbstractList::BasculerLigne(TListCoord ACellule) {
    if (ACellule.Y < FFixedRows)
        return;
    FModeInteraction = 0;
    TListOptions options = FOptions;
    options.Exclure(TListOption::goEditing);
    options.Inclure(TListOption::goRangeSelect);
    SetOptions(options);
    const uint32_t ligne = uint32_t(ACellule.Y - FFixedRows + 1);
    TypeEnsembleCardinal nouveau = FLignesSelectionnees;
    if (nouveau.Contains(ligne))
        nouveau.Remove(ligne);
    else if (PeutSelectionner(ACellule))
        nouveau.Add(ligne);
    SetSelectionLignes(nouveau);
    FaireSelection();
}

void TTevCustomAbstractList::EtendreSelection(TListCoord ACellule) {
    if (FLignesSelectionnees.Count() == 0 || ACellule.Y < FFixedRows)
        return;
    const uint32_t ligne = uint32_t(ACellule.Y - FFixedRows + 1);
    if (FLignesSelectionnees.Contains(ligne))
        return;
    const uint32_t min = LigneSelectionnee(1);
    const uint32_t max = LigneSelectionnee(FLignesSelectionnees.Count());
    const uint32_t de = ligne > max ? min : ligne;
    const uint32_t a = ligne > max ? ligne : max;
    TypeEnsembleCardinal nouveau;
    for (uint32_t l = de;; ++l) {
        if (PeutSelectionner({ACellule.X, int32_t(int64_t(l) + FFixedRows - 1)}))
            nouveau.Add(l);
        if (l == a)
            break;
    }
    SetSelectionLignes(nouveau);
    FaireSelection();
}

// ------------------------------------------------------------ current cell

void TTevCustomAbstractList::DeplacerCourant(int32_t ACol, int32_t ARow, bool ADeplacerAncre) {
    if (ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount)
        throw EInvalidListOperation(MsgHorsLimites);
    if (!SelectionnerCellule(ACol, ARow))
        return;
    const TListCoord ancienCourant = FCourant;
    const TListCoord ancienneAncre = FAncre;
    FCourant = {ACol, ARow};
    if (ADeplacerAncre || !FOptions.Contient(TListOption::goRangeSelect))
        FAncre = FCourant;
    SelectionDeplacee(ancienCourant, ancienneAncre);
    InvaliderCellule(ancienCourant.X, ancienCourant.Y);
    InvaliderCellule(FCourant.X, FCourant.Y);
}

void TTevCustomAbstractList::DeplacerCourantEtCliquer(int32_t ACol, int32_t ARow, bool ADeplacerAncre) {
    DeplacerCourant(ACol, ARow, ADeplacerAncre);
    Click();
}

void TTevCustomAbstractList::SelectionDeplacee(TListCoord AAncienCourant, TListCoord AAncienneAncre) {
    if (!HandleAllocated())
        return;
    auto zone = [this](TListCoord A, TListCoord B) {
        return RectangleZone(std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y), true);
    };
    const TRect ancienne = zone(AAncienCourant, AAncienneAncre);
    const TRect nouvelle = zone(FCourant, FAncre);
    const TRect commun{std::max(ancienne.Left, nouvelle.Left), std::max(ancienne.Top, nouvelle.Top),
                       std::min(ancienne.Right, nouvelle.Right), std::min(ancienne.Bottom, nouvelle.Bottom)};
    if (commun.Width() <= 0 || commun.Height() <= 0) {
        InvalidateRect(ancienne);
        InvalidateRect(nouvelle);
        return;
    }
    // The bands of each rectangle outside the common part.
    for (const TRect& r : {ancienne, nouvelle}) {
        if (Contient(commun, r))
            continue;
        InvalidateRect({r.Left, r.Top, r.Right, commun.Top});
        InvalidateRect({r.Left, commun.Bottom, r.Right, r.Bottom});
        InvalidateRect({r.Left, commun.Top, commun.Left, commun.Bottom});
        InvalidateRect({commun.Right, commun.Top, r.Right, commun.Bottom});
    }
}

// ------------------------------------------------------------ invalidation

void TTevCustomAbstractList::InvaliderZone(TListCoord AHautGauche, TListCoord ABasDroite) {
    if (!HandleAllocated())
        return;
    InvalidateRect(RectangleZone(AHautGauche.X, AHautGauche.Y, ABasDroite.X, ABasDroite.Y, true));
}

void TTevCustomAbstractList::InvaliderCellule(int32_t ACol, int32_t ARow) { InvaliderZone({ACol, ARow}, {ACol, ARow}); }

void TTevCustomAbstractList::InvaliderLigne(int32_t ARow) { InvaliderZone({0, ARow}, {FColCount - 1, ARow}); }

void TTevCustomAbstractList::InvaliderColonne(int32_t ACol) { InvaliderZone({ACol, 0}, {ACol, FRowCount - 1}); }

void TTevCustomAbstractList::InvaliderLignes(const TypeEnsembleCardinal& AEnsemble) {
    if (!HandleAllocated())
        return;
    const InfosDessin i = CalculerInfosDessin();
    for (uint32_t ligne : AEnsemble) {
        const int64_t row = int64_t(ligne) + FFixedRows - 1;
        // Lines past the view have nothing on screen.
        if (row > i.DerniereLigneVisible + 1)
            break;
        if (row >= FTopRow)
            InvaliderLigne(int32_t(row));
    }
}

void TTevCustomAbstractList::InvaliderListe() {
    if (FermerFenetreSurgissante)
        FermerFenetreSurgissante();
    Invalidate();
}

// ---------------------------------------------------------------- keyboard

uint32_t TTevCustomAbstractList::WMGetDlgCode() {
    uint32_t code = vcl::DLGC_WANTARROWS;
    if (FOptions.Contient(TListOption::goTabs))
        code |= vcl::DLGC_WANTTAB;
    if (FOptions.Contient(TListOption::goEditing))
        code |= vcl::DLGC_WANTCHARS;
    return code;
}

void TTevCustomAbstractList::SuivreNouvelleLigne(TListCoord ANouveau, TListCoord ANouveauHautGauche,
                                                 int32_t AHauteurPage, bool ADeplace, bool ADeplacerAncre) {
    if (ADeplace) {
        SelectionnerLigne(ANouveau);
        if (ANouveau.Y < ANouveauHautGauche.Y || int64_t(ANouveau.Y) > int64_t(ANouveauHautGauche.Y) + AHauteurPage - 1)
            ANouveauHautGauche.Y = ANouveau.Y;
    }
    const TListCoord max = CalculerHautGaucheMax({FColCount - 1, FRowCount - 1});
    ANouveauHautGauche.X = std::clamp(ANouveauHautGauche.X, FFixedCols, std::max(FFixedCols, max.X));
    ANouveauHautGauche.Y = std::clamp(ANouveauHautGauche.Y, FFixedRows, std::max(FFixedRows, max.Y));
    if (ANouveauHautGauche != HautGauche())
        DeplacerHautGauche(ANouveauHautGauche.X, ANouveauHautGauche.Y);
    ANouveau.X = std::clamp(ANouveau.X, FFixedCols, std::max(FFixedCols, FColCount - 1));
    ANouveau.Y = std::clamp(ANouveau.Y, FFixedRows, std::max(FFixedRows, FRowCount - 1));
    if (ANouveau.X != FCourant.X || (ANouveau.Y != FCourant.Y && !EstEnModeEdition()))
        DeplacerCourantEtCliquer(ANouveau.X, ANouveau.Y, ADeplacerAncre);
    if (CanFocus())
        SetFocus();
}

void TTevCustomAbstractList::KeyDown(uint16_t& AKey, vcl::TShiftState AShift) {
    vcl::TCustomControl::KeyDown(AKey, AShift);
    DerniereToucheListes = AKey;
    TListCoord nouveau = FCourant;
    TListCoord hautGauche = HautGauche();
    const InfosDessin i = CalculerInfosDessin();
    int32_t largeurPage = 0, hauteurPage = 0;
    CalculerEtenduesPage(largeurPage, hauteurPage);
    bool deplace = false;

    if (AShift & vcl::ssCtrl) {
        switch (AKey) {
        case vcl::VK_PRIOR:
            nouveau.Y = FTopRow;
            break;
        case vcl::VK_NEXT:
            nouveau.Y = i.DerniereLigneVisible;
            break;
        case vcl::VK_END:
            nouveau = {FColCount - 1, FRowCount - 1};
            break;
        case vcl::VK_HOME:
            nouveau = {FFixedCols, FFixedRows};
            break;
        case vcl::VK_UP:
            --hautGauche.Y;
            break;
        case vcl::VK_DOWN:
            ++hautGauche.Y;
            break;
        default:
            break;
        }
    } else {
        if (FLignesSelectionnees.Count() > 0)
            nouveau.Y = int32_t(std::min<int64_t>(int64_t(LigneSelectionnee(1)) + FFixedRows - 1, INT32_MAX));
        switch (AKey) {
        case vcl::VK_ESCAPE:
            if (EstEnModeEdition() && (FModeInteraction & cModeCreation))
                FaireSelection();
            break;
        case vcl::VK_PRIOR:
            nouveau.Y =
                int64_t(nouveau.Y) > int64_t(FFixedRows) + hauteurPage - 1 ? nouveau.Y - hauteurPage : FFixedRows;
            deplace = true;
            break;
        case vcl::VK_NEXT:
            nouveau.Y =
                int64_t(nouveau.Y) < int64_t(FRowCount) - 1 - hauteurPage ? nouveau.Y + hauteurPage : FRowCount - 1;
            deplace = true;
            break;
        case vcl::VK_END:
            nouveau.Y = FRowCount - 1;
            deplace = true;
            break;
        case vcl::VK_HOME:
            nouveau.Y = FFixedRows;
            deplace = true;
            break;
        case vcl::VK_UP:
            if (nouveau.Y > FFixedRows) {
                --nouveau.Y;
                deplace = true;
            }
            break;
        case vcl::VK_DOWN:
            if (nouveau.Y < FRowCount - 1) {
                // With nothing selected, Down selects the current cell's line.
                if (FLignesSelectionnees.Count() > 0)
                    ++nouveau.Y;
                deplace = true;
            }
            break;
        case vcl::VK_DELETE: {
            if (FLignesSelectionnees.Count() == 0)
                return;
            const TListCoord cellule{
                FFixedCols, int32_t(std::min<int64_t>(int64_t(LigneSelectionnee(1)) + FFixedRows - 1, INT32_MAX))};
            FSuppressionEnCours = true;
            struct Fin {
                bool& b;
                ~Fin() { b = false; }
            } fin{FSuppressionEnCours};
            if (PeutSupprimer(cellule))
                FaireSuppression();
            return;
        }
        default:
            break;
        }
    }
    if (FFixedRows >= FRowCount)
        return;
    if (deplace)
        FTexteRecherche.clear();
    SuivreNouvelleLigne(nouveau, hautGauche, hauteurPage, deplace, !(AShift & vcl::ssShift));
}

void TTevCustomAbstractList::KeyPress(QChar& AKey) {
    vcl::TCustomControl::KeyPress(AKey);
    if (AKey == QChar(vcl::VK_RETURN)) {
        if (EstEnModeEdition())
            AKey = QChar(0);
        return;
    }
    if (!SurParseur)
        return;
    const bool retour = AKey == QChar(vcl::VK_BACK);
    if (!(AKey.isLetterOrNumber() || AKey.isPunct() || retour || AKey == QChar(vcl::VK_SPACE)))
        return;
    TListCoord nouveau = FCourant;
    const TListCoord hautGauche = HautGauche();
    int32_t largeurPage = 0, hauteurPage = 0;
    CalculerEtenduesPage(largeurPage, hauteurPage);
    if (FLignesSelectionnees.Count() > 0)
        nouveau.Y = int32_t(std::min<int64_t>(int64_t(LigneSelectionnee(1)) + FFixedRows - 1, INT32_MAX));

    const double maintenant = Now();
    if (maintenant - FInstantRecherche > UneSeconde)
        FTexteRecherche.clear();
    if (retour) {
        if (!FTexteRecherche.isEmpty())
            FTexteRecherche.chop(1);
    } else {
        FTexteRecherche.append(AKey);
    }
    FInstantRecherche = maintenant;

    const int32_t n = SurParseur(this, FTexteRecherche);
    if (n < 0)
        return;
    const int32_t row =
        int32_t(std::clamp<int64_t>(int64_t(n) + FFixedRows - 1, FFixedRows, std::max(FFixedRows, FRowCount - 1)));
    bool selectionner;
    if (row != nouveau.Y) {
        nouveau.Y = row;
        selectionner = true;
    } else {
        selectionner = FLignesSelectionnees.Count() == 0;
    }
    if (!selectionner || FFixedRows >= FRowCount)
        return;
    SuivreNouvelleLigne(nouveau, hautGauche, hauteurPage, true, true);
}

// ------------------------------------------------------------------ focus

void TTevCustomAbstractList::DoEnter() {
    vcl::TCustomControl::DoEnter();
    InvaliderZone({std::min(FCourant.X, FAncre.X), std::min(FCourant.Y, FAncre.Y)},
                  {std::max(FCourant.X, FAncre.X), std::max(FCourant.Y, FAncre.Y)});
    Update();
}

void TTevCustomAbstractList::DoExit() {
    vcl::TCustomControl::DoExit();
    if (FermerFenetreSurgissante) {
        SetMouseCapture(false);
        FermerFenetreSurgissante();
    }
    InvaliderZone({std::min(FCourant.X, FAncre.X), std::min(FCourant.Y, FAncre.Y)},
                  {std::max(FCourant.X, FAncre.X), std::max(FCourant.Y, FAncre.Y)});
}

// ----------------------------------------------------------- context menu

void TTevCustomAbstractList::DoContextPopup(vcl::TPoint AMousePos, bool& AHandled) {
    const bool clavier = AMousePos == vcl::TPoint{-1, -1};
    if (Designing() || (!clavier && (AMousePos.X < 0 || AMousePos.Y < 0 || AMousePos.X >= ClientWidth() ||
                                     AMousePos.Y >= ClientHeight()))) {
        vcl::TCustomControl::DoContextPopup(AMousePos, AHandled);
        return;
    }
    if (OnContextPopup)
        OnContextPopup(this, AMousePos, AHandled);
    if (AHandled || clavier)
        return;
    const TListCoord cellule = CelluleDuPoint(AMousePos.X, AMousePos.Y);
    if (cellule.Y < FFixedRows || !EstLigneSelectionnee(uint32_t(cellule.Y - FFixedRows + 1)))
        return;
    if (!PopupMenu || !PopupMenu->AutoPopup)
        return;
    PopupMenu->CancelMode();
    PopupMenu->PopupComponent = this;
    const vcl::TPoint ecran = ClientToScreen(AMousePos);
    PopupMenu->Popup(ecran.X, ecran.Y);
    AHandled = true;
}

// ------------------------------------------------------- published events

bool TTevDrawAbstractList::SelectionnerCellule(int32_t ACol, int32_t ARow) {
    bool peut = true;
    if (OnSelectCell)
        OnSelectCell(this, ACol, ARow, peut);
    return peut;
}

} // namespace vsm
