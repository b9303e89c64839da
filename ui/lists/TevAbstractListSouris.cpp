// What the mouse does on the list control: selecting lines, starting a
// creation or a modification, sizing and moving columns and rows in the fixed
// areas, dragging lines out of the list (deletion) or elsewhere (move) with a
// small window that follows the mouse, and title hints.

#include "ui/controls/Saisies.h"
#include "ui/lists/TevAbstractList.h"

#include <algorithm>
#include <cstdlib>

namespace vsm {

using vcl::TPoint;
using vcl::TRect;

TListCoord CelluleAppuiListes = CelluleAucune;
TListCoord DerniereCelluleListes = CelluleAucune;

namespace {

constexpr uint32_t DelaiSuppression = 400;
constexpr uint32_t DelaiDeplacement = 10;
constexpr int SeuilGlisser = 5;
const QString TexteVide = QString(12, QLatin1Char(' '));

// The entry-in-progress test as installed, asked without ending the entry.
bool TesterSaisieEnCours() {
    TTestSaisieEnCours test = ChangerTestSaisieEnCours(nullptr);
    ChangerTestSaisieEnCours(test);
    return test && test();
}

// Moves entry AI of an extent array to position AJ, the entries between
// shifting by one towards AI.
void DeplacerEntree(std::vector<int32_t>& ATableau, int32_t AI, int32_t AJ) {
    if (ATableau.empty() || AI < 0 || AJ < 0 || AI >= ATableau[0] || AJ >= ATableau[0])
        return;
    const int32_t v = ATableau[size_t(AI) + 1];
    if (AI < AJ)
        std::copy(ATableau.begin() + AI + 2, ATableau.begin() + AJ + 2, ATableau.begin() + AI + 1);
    else
        std::copy_backward(ATableau.begin() + AJ + 1, ATableau.begin() + AI + 1, ATableau.begin() + AI + 2);
    ATableau[size_t(AJ) + 1] = v;
}

// Where a position goes when the entry at AOrigine moves to ACible.
int32_t Suivre(int32_t AValeur, int32_t AOrigine, int32_t ACible) {
    if (AValeur == AOrigine)
        return ACible;
    if (AOrigine < ACible && AValeur > AOrigine && AValeur <= ACible)
        return AValeur - 1;
    if (AOrigine > ACible && AValeur >= ACible && AValeur < AOrigine)
        return AValeur + 1;
    return AValeur;
}

bool Dans(TPoint APoint, int AW, int AH) { return APoint.X >= 0 && APoint.Y >= 0 && APoint.X < AW && APoint.Y < AH; }

} // namespace

// ------------------------------------------------------------- popup window

void TTevCustomAbstractList::ActiverBulles(bool AActif) {
    if (!AActif && !FBullesCoupees) {
        FBullesCoupees = true;
        FShowHintGarde = ShowHint;
        ShowHint = false;
        Hint.clear();
    } else if (AActif && FBullesCoupees) {
        FBullesCoupees = false;
        ShowHint = FShowHintGarde;
    }
}

void TTevCustomAbstractList::DetruireFenetreInfo() {
    LibererFantome(FFenetreInfo);
    FFantomeAffiche = false;
    FBulleAffichee = false;
    ActiverBulles(true);
}

void TTevCustomAbstractList::CreerFenetreGlisser() {
    CreerFantome(FFenetreInfo, DefaultRowHeight(), 0, GetCanvasDessin().Font(), FAvecCouleursSkin);
    TFantome& f = *FFenetreInfo;
    f.Caption = QStringLiteral("Sélection");
    f.Color = FModeInteraction == cModeGlisserSuppression ? TColor(0x0000FF) : TColor(0x008000);
    f.NouveauStyle = FAvecCouleursSkin;
    f.SansCadre = true;
    f.MultiLigne3D = false;
    f.Bulle = false;
    f.SetBounds(f.Left(), f.Top(), DefaultColWidth() + (f.NouveauStyle ? 16 : 0), DefaultRowHeight());
    f.Font().Color = clWhite;
}

void TTevCustomAbstractList::CreerFenetreBulle() {
    CreerFantome(FFenetreInfo, DefaultRowHeight(), 0, Font(), FAvecCouleursSkin);
    TFantome& f = *FFenetreInfo;
    f.AncreEnBas = true;
    f.NouveauStyle = FAvecCouleursSkin;
    f.SansCadre = true;
    f.Bulle = true;
    f.MultiLigne3D = false;
    if (f.NouveauStyle)
        f.SetBounds(f.Left(), f.Top(), DefaultColWidth() + 21, DefaultRowHeight() + 5);
    else
        f.SetBounds(f.Left(), f.Top(), DefaultColWidth(), DefaultRowHeight());
    f.Font().Name = QStringLiteral("Arial");
    f.Font().Style = {};
    f.Font().Color = clBlack;
    f.Color = f.NouveauStyle ? clWhite : TColor(0xE1FFFF);
}

QString TTevCustomAbstractList::TexteBulleTitre(int32_t ACol, int32_t ARow) {
    QString texte;
    if (OnTevHint)
        texte = OnTevHint(this, ACol, ARow);
    if (texte.isEmpty() && AvecBullesTitres())
        texte = HintColonneTitre(ACol);
    return texte;
}

void TTevCustomAbstractList::PlacerBulle(TListCoord ACellule) {
    TFantome& f = *FFenetreInfo;
    const TRect r = RectangleCellule(ACellule.X, ACellule.Y);
    TPoint point;
    if (FAvecCouleursSkin) {
        point = ClientToScreen({r.Left + r.Width() / 2, r.Top - f.Height()});
    } else if (Height() < (int64_t(FixedRows()) + 1) * DefaultRowHeight()) {
        point = ClientToScreen({r.Left, r.Top});
    } else {
        point = ClientToScreen({r.Left, r.Bottom});
    }
    PlacerFantome(f, point, true);
}

// ------------------------------------------------------------------ sizing

bool TTevCustomAbstractList::EtatRedimensionnementAuPoint(int32_t AX, int32_t AY, int32_t& AColonne, int32_t& APosition,
                                                          int32_t& ADecalage) const {
    if (!FOptions.Contient(TListOption::goColSizing) && !Designing())
        return false;
    const InfosDessin i = CalculerInfosDessin();
    if (AX <= i.LimiteFixeHorz || AX >= i.DebutFixesDroite || AY >= i.LimiteFixeVert)
        return false;
    int32_t bande = i.LigneHorz;
    int32_t recul = 0;
    if (bande < 7) {
        recul = (7 - i.LigneHorz) / 2;
        bande = 7;
    }
    int64_t x = i.LimiteFixeHorz;
    int32_t col = FLeftCol;
    for (; col < FColCount - FRightFixedCols; ++col) {
        x += ColWidths(col) + i.LigneHorz;
        if (x > i.DebutFixesDroite)
            break;
        if (x - recul <= AX && AX <= x - recul + bande) {
            AColonne = col;
            APosition = int32_t(x);
            ADecalage = int32_t(x - AX);
            return true;
        }
    }
    if (x > i.DebutFixesDroite && AX >= i.DebutFixesDroite - recul && col < FColCount) {
        AColonne = col;
        APosition = ClientWidth();
        ADecalage = ClientWidth() - AX;
        return true;
    }
    return false;
}

void TTevCustomAbstractList::CalculerEtatRedimensionnement(int32_t AX, int32_t AY) {
    int32_t col = 0, pos = 0, dec = 0;
    if (!EtatRedimensionnementAuPoint(AX, AY, col, pos, dec))
        return;
    FEtatGrille = TypeEtatGrille::egColSizing;
    FColonneRedimensionnee = col;
    FPositionRedimensionnement = pos;
    FDecalageRedimensionnement = dec;
}

void TTevCustomAbstractList::DessinerLigneRedimensionnement() {
    FLigneRedimensionnementVisible = !FLigneRedimensionnementVisible;
    InvalidateRect({FPositionRedimensionnement - 1, 0, FPositionRedimensionnement + 2, ClientHeight()});
}

TRect TTevCustomAbstractList::ZoneLigneDeplacement() const {
    const bool colonnes = FEtatGrille == TypeEtatGrille::egColMoving;
    if (colonnes) {
        const TRect r = RectangleZone(FCibleDeplacement, 0, FCibleDeplacement, 0, false);
        const int x = FCibleDeplacement > FOrigineDeplacement ? r.Right : r.Left;
        return {x - 2, 0, x + 3, ClientHeight()};
    }
    const TRect r = RectangleZone(0, FCibleDeplacement, 0, FCibleDeplacement, false);
    const int y = FCibleDeplacement > FOrigineDeplacement ? r.Bottom : r.Top;
    return {0, y - 2, ClientWidth(), y + 3};
}

void TTevCustomAbstractList::DessinerLigneDeplacement() {
    FLigneDeplacementVisible = !FLigneDeplacementVisible;
    InvalidateRect(ZoneLigneDeplacement());
}

void TTevCustomAbstractList::DessinerIndicateurs() {
    if (!FLigneRedimensionnementVisible && !FLigneDeplacementVisible)
        return;
    vcl::TCanvas& c = GetCanvasDessin();
    const vcl::TPen ancien = c.Pen();
    c.Pen().Mode = vcl::TPenMode::pmXor;
    c.Pen().Style = vcl::TPenStyle::psDot;
    c.Pen().Color = clWhite;
    if (FLigneRedimensionnementVisible) {
        const InfosDessin i = CalculerInfosDessin();
        c.Pen().Width = 1;
        c.MoveTo(FPositionRedimensionnement, 0);
        c.LineTo(FPositionRedimensionnement, i.LimiteGrilleVert);
    }
    if (FLigneDeplacementVisible) {
        const TRect z = ZoneLigneDeplacement();
        c.Pen().Width = 5;
        if (FEtatGrille == TypeEtatGrille::egColMoving) {
            c.MoveTo(z.Left + 2, 0);
            c.LineTo(z.Left + 2, z.Bottom);
        } else {
            c.MoveTo(0, z.Top + 2);
            c.LineTo(z.Right, z.Top + 2);
        }
    }
    c.Pen() = ancien;
}

// ---------------------------------------------------- creation, modification

void TTevCustomAbstractList::LancerCreation(TListCoord ACellule) {
    if (!PeutCreer(ACellule)) {
        Click();
        return;
    }
    DeselectionnerTout();
    FModeInteraction = cModeCreation;
    TListOptions options = FOptions;
    options.Exclure(TListOption::goRangeSelect);
    options.Inclure(TListOption::goEditing);
    SetOptions(options);
    DeplacerCourant(ACellule.X, ACellule.Y, true);
    Click();
}

void TTevCustomAbstractList::LancerModification(TListCoord ACellule) {
    if (!PeutModifier(ACellule))
        return;
    FaireModification();
    FModeInteraction = cModeModification;
    TListOptions options = FOptions;
    options.Exclure(TListOption::goRangeSelect);
    options.Inclure(TListOption::goEditing);
    SetOptions(options);
    SetSelectionLignes(TypeEnsembleCardinal{uint32_t(ACellule.Y - FFixedRows + 1)});
    DeplacerCourant(ACellule.X, ACellule.Y, true);
    RendreSelectionVisible();
    FaireSelection();
}

// ------------------------------------------------------------------- mouse

void TTevCustomAbstractList::MouseDown(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) {
    if (IControleDynamiqueSaisie* saisie = ControleDynamiqueSaisie()) {
        saisie->TerminerSaisie(true);
        return;
    }
    if (TesterSaisieEnCours() || FEditionEnCours) {
        if (!Designing() && CanFocus())
            SetFocus();
        return;
    }
    const bool gauche = AButton == vcl::TMouseButton::mbLeft;
    if (gauche && FBulleAffichee)
        return;
    FTexteRecherche.clear();
    DernierShiftListes = AShift;
    if (CanFocus()) {
        SetFocus();
        if (!Focused()) {
            SetMouseCapture(false);
            return;
        }
    }

    if (AButton == vcl::TMouseButton::mbRight) {
        const TListCoord cellule = CelluleDuPoint(AX, AY);
        const int32_t limite = FTevOptions.Contient(TTevOption::AvecCreation) ? FFixedRows - 1 : FFixedRows;
        if (ShowTevHint() && AvecBullesTitres() && cellule.Y >= 0 && (cellule.Y == 0 || cellule.Y < limite) &&
            !TexteBulleTitre(cellule.X, cellule.Y).isEmpty()) {
            ActiverBulles(false);
            CreerFenetreBulle();
            FFenetreInfo->Caption = TexteBulleTitre(cellule.X, cellule.Y);
            if (!FFenetreInfo->Caption.isEmpty()) {
                FFenetreInfo->BringToFront();
                PlacerBulle(cellule);
            }
            SetMouseCapture(true);
            FFenetreInfo->Show();
            FBulleAffichee = true;
        }
    } else if (gauche) {
        CalculerEtatRedimensionnement(AX, AY);
        if (FEtatGrille == TypeEtatGrille::egColSizing) {
            DessinerLigneRedimensionnement();
            return;
        }
        const InfosDessin i = CalculerInfosDessin();
        const TListCoord cellule = CelluleDuPoint(AX, AY);
        const bool modificateurs = (AShift & (vcl::ssShift | vcl::ssCtrl | vcl::ssAlt)) != 0;
        const bool colonneFixe = cellule.X < FFixedCols && !FTevOptions.Contient(TTevOption::AvecSelectionFixedCol);
        if (cellule.Y == -1 || AY > i.LimiteGrilleVert) {
            // Outside the cells: nothing.
        } else if ((AShift & vcl::ssDouble) && cellule.Y >= FFixedRows &&
                   FTevOptions.Contient(TTevOption::AvecModification) && Editable && !modificateurs) {
            if (!EstLigneSelectionnee(uint32_t(cellule.Y - FFixedRows + 1)))
                SelectionnerLigne(cellule);
            LancerModification(cellule);
        } else if (colonneFixe || cellule.Y < FFixedRows) {
            if (FTevOptions.Contient(TTevOption::AvecCreation) && cellule.Y == FFixedRows - 1 && Editable) {
                LancerCreation(cellule);
            } else if (cellule.X < FFixedCols && cellule.Y >= FFixedRows &&
                       FOptions.Contient(TListOption::goRowMoving)) {
                FEtatGrille = TypeEtatGrille::egRowMoving;
                FOrigineDeplacement = FCibleDeplacement = cellule.Y;
                Update();
                DessinerLigneDeplacement();
            } else if (cellule.Y < FFixedRows && cellule.X >= FFixedCols &&
                       FOptions.Contient(TListOption::goColMoving)) {
                FEtatGrille = TypeEtatGrille::egColMoving;
                FOrigineDeplacement = FCibleDeplacement = cellule.X;
                Update();
                DessinerLigneDeplacement();
            }
        } else {
            FModeInteraction = 0;
            TListOptions options = FOptions;
            options.Exclure(TListOption::goEditing);
            options.Inclure(TListOption::goRangeSelect);
            SetOptions(options);
            const bool ligneChoisie = EstLigneSelectionnee(uint32_t(cellule.Y - FFixedRows + 1));
            auto armer = [&](uint32_t ADelai) {
                FTimerGlisser = std::make_unique<TListTimer>();
                FTimerGlisser->SetEnabled(false);
                FTimerGlisser->PointAppui = ClientToScreen({AX, AY});
                FTimerGlisser->CelluleAppui = cellule;
                FTimerGlisser->OnTimer = [this](vcl::TTimer*) { DemarrerGlisser(); };
                FTimerGlisser->SetInterval(ADelai);
                FTimerGlisser->SetEnabled(true);
                FPointAppuiClient = {AX, AY};
                CelluleAppuiListes = cellule;
            };
            if ((AShift & vcl::ssCtrl) && (AShift & vcl::ssAlt)) {
                // Ctrl+Alt is the move gesture; without moves it selects nothing.
                if (FTevOptions.Contient(TTevOption::AvecDeplacement)) {
                    FModeInteraction = cModeGlisserDeplacement;
                    armer(DelaiDeplacement);
                }
            } else if ((AShift & vcl::ssShift) && FTevOptions.Contient(TTevOption::AvecMultiSelec)) {
                EtendreSelection(cellule);
            } else if (((AShift & vcl::ssCtrl) || FTevOptions.Contient(TTevOption::AvecToggle)) &&
                       (FTevOptions.Contient(TTevOption::AvecMultiSelec) || ligneChoisie)) {
                BasculerLigne(cellule);
            } else {
                SelectionnerLigne(cellule);
                if (!Designing() && Editable && FTevOptions.Contient(TTevOption::AvecSuppression)) {
                    FModeInteraction = cModeGlisserSuppression;
                    armer(DelaiSuppression);
                }
            }
            Click();
        }
    }

    if (CanFocus() && !FBulleAffichee)
        SetFocus();
    try {
        vcl::TCustomControl::MouseDown(AButton, AShift, AX, AY);
    } catch (...) {
        // The owner's handler failed: the gesture in progress is given up.
        if (FLigneDeplacementVisible)
            DessinerLigneDeplacement();
        vcl::GererExceptionCourante();
    }
}

void TTevCustomAbstractList::DblClick() { vcl::TCustomControl::DblClick(); }

void TTevCustomAbstractList::DemarrerGlisser() {
    std::unique_ptr<TListTimer> timer = std::move(FTimerGlisser);
    if (!timer)
        return;
    timer->SetEnabled(false);
    const TListCoord cellule = timer->CelluleAppui;
    const TPoint appui = timer->PointAppui;
    const bool accepte = (FModeInteraction == cModeGlisserSuppression && PeutSupprimer(cellule)) ||
                         (FModeInteraction == cModeGlisserDeplacement && PeutDeplacer(cellule));
    if (!accepte)
        return;
    ActiverBulles(false);
    FFantomeAffiche = true;
    CreerFenetreGlisser();
    TFantome& f = *FFenetreInfo;
    QString texte = SurAccederInfoFantome ? SurAccederInfoFantome(this, cellule.X, cellule.Y) : QString();
    f.Caption = texte.isEmpty() ? TexteVide : texte;
    f.BringToFront();
    if (ShowTevLigne() && SurAccederInfoFantome) {
        DeplacerFantome(f, appui, FPointAppuiClient, Width(), Height());
        DerniereCelluleListes = cellule;
    } else {
        TColor fond = f.Color, forme = f.Font().Color;
        if (SurAccederCouleursFantome) {
            SurAccederCouleursFantome(this, fond, forme);
        } else {
            const TPoint curseur = vcl::PositionCurseur();
            const TPoint client0 = ClientToScreen({0, 0});
            const bool dedans = Dans({curseur.X - client0.X, curseur.Y - client0.Y}, ClientWidth(), ClientHeight());
            fond = dedans ? TColor(0x800000)
                          : (FModeInteraction == cModeGlisserSuppression ? TColor(0x0000FF) : TColor(0x008000));
            forme = 0xFFFFFF;
        }
        f.Color = fond;
        f.Font().Color = forme;
        PlacerFantome(f, appui, false);
    }
    f.Show();
}

void TTevCustomAbstractList::MouseMove(vcl::TShiftState AShift, int AX, int AY) {
    DernierShiftListes = AShift;
    const TListCoord cellule = CelluleDuPoint(AX, AY);
    if (cellule == CelluleAucune && !FTimerGlisser && !FFantomeAffiche && !FBulleAffichee &&
        FEtatGrille == TypeEtatGrille::egAucun)
        SetMouseCapture(false);
    const TPoint ecran = ClientToScreen({AX, AY});

    if (FFantomeAffiche && FFenetreInfo) {
        TFantome& f = *FFenetreInfo;
        if (ShowTevLigne() && SurAccederInfoFantome) {
            if (cellule != DerniereCelluleListes) {
                DerniereCelluleListes = cellule;
                f.Hide();
                const QString texte = SurAccederInfoFantome(this, cellule.X, cellule.Y);
                f.Caption = texte.isEmpty() ? TexteVide : texte;
                f.Show();
            }
            DeplacerFantome(f, ecran, {AX, AY}, Width(), Height());
        } else if (!f.Caption.isEmpty()) {
            TColor fond = f.Color, forme = f.Font().Color;
            if (SurAccederCouleursFantome) {
                SurAccederCouleursFantome(this, fond, forme);
            } else {
                fond = Dans({AX, AY}, ClientWidth(), ClientHeight())
                           ? TColor(0x800000)
                           : (FModeInteraction == cModeGlisserSuppression ? TColor(0x0000FF) : TColor(0x008000));
                forme = 0xFFFFFF;
            }
            f.Color = fond;
            f.Font().Color = forme;
            f.Invalidate();
            PlacerFantome(f, ecran, false);
        }
        return;
    }
    if (FTimerGlisser && (std::abs(ecran.X - FTimerGlisser->PointAppui.X) > SeuilGlisser ||
                          std::abs(ecran.Y - FTimerGlisser->PointAppui.Y) > SeuilGlisser)) {
        DemarrerGlisser();
        return;
    }
    if (FEtatGrille == TypeEtatGrille::egRowSizing || FEtatGrille == TypeEtatGrille::egColSizing) {
        DessinerLigneRedimensionnement();
        FPositionRedimensionnement = AX + FDecalageRedimensionnement;
        DessinerLigneRedimensionnement();
    } else if (FEtatGrille == TypeEtatGrille::egRowMoving || FEtatGrille == TypeEtatGrille::egColMoving) {
        const int x = std::clamp(AX, 0, std::max(0, ClientWidth() - 1));
        const int y = std::clamp(AY, 0, std::max(0, ClientHeight() - 1));
        const TListCoord c = CelluleDuPoint(x, y);
        const bool lignes = FEtatGrille == TypeEtatGrille::egRowMoving;
        const int32_t cible = lignes ? c.Y : c.X;
        if (cible >= (lignes ? FFixedRows : FFixedCols) && cible != FCibleDeplacement) {
            DessinerLigneDeplacement();
            FCibleDeplacement = cible;
            DessinerLigneDeplacement();
        }
    } else if (ShowTevHint() && AvecBullesTitres()) {
        const QString texte =
            cellule.Y >= 0 && cellule.Y < FFixedRows ? TexteBulleTitre(cellule.X, cellule.Y) : QString();
        if (!texte.isEmpty()) {
            if (Cursor() != HintCursor) {
                NormalCursor = Cursor();
                SetCursor(HintCursor);
            }
            if (FBulleAffichee && FFenetreInfo && FFenetreInfo->Caption != texte) {
                FFenetreInfo->Caption = texte;
                PlacerBulle(cellule);
                FFenetreInfo->BringToFront();
                SetMouseCapture(true);
                FFenetreInfo->Show();
                FFenetreInfo->Invalidate();
            }
        } else {
            if (FBulleAffichee && FFenetreInfo && (cellule.Y < 0 || cellule.Y >= FFixedRows)) {
                FFenetreInfo->Hide();
                FFenetreInfo->Caption.clear();
                SetMouseCapture(false);
                if (!Dans({AX, AY}, ClientWidth(), ClientHeight()))
                    DetruireFenetreInfo();
            }
            SetCursor(NormalCursor);
        }
    } else {
        int32_t col = 0, pos = 0, dec = 0;
        SetCursor(EtatRedimensionnementAuPoint(AX, AY, col, pos, dec) ? vcl::crHSplit : NormalCursor);
    }
    vcl::TCustomControl::MouseMove(AShift, AX, AY);
}

void TTevCustomAbstractList::MouseUp(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) {
    DernierShiftListes = AShift;
    FTimerGlisser.reset();
    if (AButton == vcl::TMouseButton::mbRight && FBulleAffichee) {
        SetMouseCapture(false);
        DetruireFenetreInfo();
        return;
    }
    if (!FFantomeAffiche) {
        struct Fin {
            TypeEtatGrille& e;
            ~Fin() { e = TypeEtatGrille::egAucun; }
        } fin{FEtatGrille};
        if (FEtatGrille == TypeEtatGrille::egRowSizing || FEtatGrille == TypeEtatGrille::egColSizing) {
            if (FLigneRedimensionnementVisible)
                DessinerLigneRedimensionnement();
            const InfosDessin i = CalculerInfosDessin();
            int64_t debut = i.LimiteFixeHorz;
            for (int32_t c = FLeftCol; c < FColonneRedimensionnee; ++c)
                debut += ColWidths(c) + i.LigneHorz;
            // The sizing position lies after the column's grid line: the line
            // is not part of the width (a click that does not move keeps it).
            const int64_t taille = int64_t(FPositionRedimensionnement) - debut - i.LigneHorz;
            if (taille > 1 && FColonneRedimensionnee >= 0 && FColonneRedimensionnee < FColCount)
                SetColWidths(FColonneRedimensionnee, int32_t(std::min<int64_t>(taille, INT32_MAX)));
        } else if (FEtatGrille == TypeEtatGrille::egRowMoving || FEtatGrille == TypeEtatGrille::egColMoving) {
            if (FLigneDeplacementVisible)
                DessinerLigneDeplacement();
            const int32_t origine = FOrigineDeplacement, cible = FCibleDeplacement;
            if (cible != origine) {
                if (FEtatGrille == TypeEtatGrille::egColMoving) {
                    DeplacerEntree(FLargeurs, origine, cible);
                    DeplacerEntree(FTabStops, origine, cible);
                    FCourant.X = Suivre(FCourant.X, origine, cible);
                    FAncre.X = Suivre(FAncre.X, origine, cible);
                    Invalidate();
                    ColonneDeplacee(origine, cible);
                    LargeursColonnesChangees();
                } else {
                    if (!FHauteurs.empty()) {
                        DeplacerEntree(FHauteurs, origine, cible);
                        HauteursLignesChangees();
                    }
                    FCourant.Y = Suivre(FCourant.Y, origine, cible);
                    FAncre.Y = Suivre(FAncre.Y, origine, cible);
                    Invalidate();
                    LigneDeplacee(origine, cible);
                }
            }
        }
        vcl::TCustomControl::MouseUp(AButton, AShift, AX, AY);
        return;
    }
    const int32_t mode = FModeInteraction;
    DetruireFenetreInfo();
    if (mode == cModeGlisserSuppression && !Dans({AX, AY}, Width(), Height()))
        FaireSuppression();
    else if (mode == cModeGlisserDeplacement)
        FaireDeplacement(AButton, AShift, AX, AY);
    FModeInteraction = 0;
    vcl::TCustomControl::MouseUp(AButton, AShift, AX, AY);
}

void TTevCustomAbstractList::MouseLeave() {
    if (FermerFenetreSurgissante)
        FermerFenetreSurgissante();
    vcl::TCustomControl::MouseLeave();
}

// ------------------------------------------------------- published events

void TTevDrawAbstractList::ColonneDeplacee(int32_t AAncienne, int32_t ANouvelle) {
    if (OnColumnMoved)
        OnColumnMoved(this, AAncienne, ANouvelle);
}

void TTevDrawAbstractList::LigneDeplacee(int32_t AAncienne, int32_t ANouvelle) {
    if (OnRowMoved)
        OnRowMoved(this, AAncienne, ANouvelle);
}

} // namespace vsm
