// How the list control paints itself: grid lines, cell backgrounds, the
// owner's cell contents (with its record cursor moved row by row) and the
// creation line's caption.

#include "core/translation/OutilsCanvas.h"
#include "ui/lists/TevAbstractList.h"

#include <algorithm>

namespace vsm {

using vcl::TCanvas;
using vcl::TRect;

// ------------------------------------------------------------ colour set

void TTevCustomAbstractList::SetAvecCouleursSkin(bool AValeur) {
    if (AValeur == FAvecCouleursSkin)
        return;
    FAvecCouleursSkin = AValeur;
    Invalidate();
}

TColor TTevCustomAbstractList::CouleurSelection() const { return FAvecCouleursSkin ? FCouleurSelection : clHighlight; }
TColor TTevCustomAbstractList::CouleurFond() const { return FAvecCouleursSkin ? FCouleurFond : FColor; }
TColor TTevCustomAbstractList::CouleurLignes() const { return FAvecCouleursSkin ? FCouleurLignes : 0xC0C0C0; }
TColor TTevCustomAbstractList::CouleurLignesFixes() const { return FAvecCouleursSkin ? FCouleurLignesFixes : clBlack; }
TColor TTevCustomAbstractList::CouleurTexteFixe() const {
    return FAvecCouleursSkin ? FCouleurTexteFixe : const_cast<TTevCustomAbstractList*>(this)->Font().Color;
}
TColor TTevCustomAbstractList::CouleurTexteCreation() const {
    return FAvecCouleursSkin ? FCouleurTexteCreation : const_cast<TTevCustomAbstractList*>(this)->Font().Color;
}

namespace {
void Stocker(bool AActif, TColor& AStockee, TColor AValeur, vcl::TCustomControl& AControle) {
    if (!AActif || AStockee == AValeur)
        return;
    AStockee = AValeur;
    AControle.Invalidate();
}
} // namespace

void TTevCustomAbstractList::SetCouleurSelection(TColor AValeur) {
    Stocker(FAvecCouleursSkin, FCouleurSelection, AValeur, *this);
}
void TTevCustomAbstractList::SetCouleurFond(TColor AValeur) {
    Stocker(FAvecCouleursSkin, FCouleurFond, AValeur, *this);
}
void TTevCustomAbstractList::SetCouleurLignes(TColor AValeur) {
    Stocker(FAvecCouleursSkin, FCouleurLignes, AValeur, *this);
}
void TTevCustomAbstractList::SetCouleurLignesFixes(TColor AValeur) {
    Stocker(FAvecCouleursSkin, FCouleurLignesFixes, AValeur, *this);
}
void TTevCustomAbstractList::SetCouleurTexteFixe(TColor AValeur) {
    Stocker(FAvecCouleursSkin, FCouleurTexteFixe, AValeur, *this);
}
void TTevCustomAbstractList::SetCouleurTexteCreation(TColor AValeur) {
    Stocker(FAvecCouleursSkin, FCouleurTexteCreation, AValeur, *this);
}

TCanvas& TTevCustomAbstractList::GetCanvasDessin() { return FCanvasCapture ? *FCanvasCapture : Canvas(); }

// ------------------------------------------------------------------ paint

void TTevCustomAbstractList::Paint() {
    if (SurAfficherInfos)
        SurAfficherInfos(this);
    const InfosDessin i = CalculerInfosDessin();
    const TColor ligne = ColorToRGB(FColor) == 0xC0C0C0 ? TColor(0x808080) : CouleurLignes();
    const bool fixeVert = FOptions.Contient(TListOption::goFixedVertLine);
    const bool fixeHorz = FOptions.Contient(TListOption::goFixedHorzLine);
    const bool vert = FOptions.Contient(TListOption::goVertLine);
    const bool horz = FOptions.Contient(TListOption::goHorzLine);
    const TColor lignesFixes = CouleurLignesFixes();
    const int32_t droite = FColCount - FRightFixedCols;

    DessinerLignes(0, 0, i.LimiteFixeHorz, i.LimiteFixeVert, 0, 0, fixeVert, fixeHorz, lignesFixes, FFixedColor, i);
    DessinerLignes(i.LimiteFixeHorz, 0, i.DebutFixesDroite, i.LimiteFixeVert, FLeftCol, 0, fixeVert, fixeHorz,
                   lignesFixes, FFixedColor, i);
    DessinerLignes(0, i.LimiteFixeVert, i.LimiteFixeHorz, i.LimiteGrilleVert, 0, FTopRow, fixeVert, fixeHorz,
                   lignesFixes, FFixedColor, i);
    DessinerLignes(i.LimiteFixeHorz, i.LimiteFixeVert, i.DebutFixesDroite, i.LimiteGrilleVert, FLeftCol, FTopRow, vert,
                   horz, ligne, FColor, i);
    DessinerLignes(i.DebutFixesDroite, 0, i.EtendueHorz, i.LimiteFixeVert, droite, 0, fixeVert, fixeHorz, lignesFixes,
                   FFixedColor, i);
    DessinerLignes(i.DebutFixesDroite, i.LimiteFixeVert, i.EtendueHorz, i.LimiteGrilleVert, droite, FTopRow, fixeVert,
                   fixeHorz, lignesFixes, FFixedColor, i);

    const TListTevDrawState fixe{TListTevDrawStateValeur::gdFixed};
    const int32_t debutDefilant = i.LimiteFixeHorz - FDecalageColonne;
    DessinerCellules(0, 0, 0, i.LimiteFixeHorz, 0, i.LimiteFixeVert, FFixedColor, fixe, i);
    DessinerCellules(FLeftCol, 0, debutDefilant, i.DebutFixesDroite, 0, i.LimiteFixeVert, FFixedColor, fixe, i);
    DessinerCellules(0, FTopRow, 0, i.LimiteFixeHorz, i.LimiteFixeVert, i.LimiteGrilleVert, FFixedColor, fixe, i);
    DessinerCellules(FLeftCol, FTopRow, debutDefilant, i.DebutFixesDroite, i.LimiteFixeVert, i.LimiteGrilleVert, FColor,
                     {}, i);
    DessinerCellules(droite, 0, i.DebutFixesDroite, i.EtendueHorz, 0, i.LimiteFixeVert, FFixedColor, fixe, i);
    DessinerCellules(droite, FTopRow, i.DebutFixesDroite, i.EtendueHorz, i.LimiteFixeVert, i.LimiteGrilleVert,
                     FFixedColor, fixe, i);

    TCanvas& c = GetCanvasDessin();
    c.Brush().Color = CouleurFond();
    c.Brush().Style = vcl::TBrushStyle::bsSolid;
    if (i.LimiteGrilleHorz < i.DebutFixesDroite)
        c.FillRect({i.LimiteGrilleHorz, 0, i.DebutFixesDroite, i.LimiteGrilleVert});
    if (i.LimiteGrilleVert < i.EtendueVert)
        c.FillRect({0, i.LimiteGrilleVert, i.EtendueHorz, i.EtendueVert});

    if (FAvecCouleursSkin && FTevOptions.Contient(TTevOption::AvecCreation) && (FModeInteraction & cModeCreation) == 0)
        DessinerTexteCreation(i);
    DessinerIndicateurs();
}

void TTevCustomAbstractList::DessinerLignes(int32_t AStartX, int32_t AStartY, int32_t AStopX, int32_t AStopY,
                                            int32_t ACol0, int32_t ARow0, bool AVert, bool AHorz, TColor ACouleurOn,
                                            TColor ACouleurOff, const InfosDessin& AInfos) {
    if ((AInfos.LigneHorz == 0 && AInfos.LigneVert == 0) || AStartX == AStopX || AStartY == AStopY)
        return;
    TCanvas& c = GetCanvasDessin();
    c.Pen().Width = AInfos.LigneHorz;

    auto verticales = [&] {
        if (AInfos.LigneHorz == 0)
            return;
        c.Pen().Color = AVert ? ACouleurOn : ACouleurOff;
        int32_t col = ACol0;
        int64_t x = int64_t(AStartX) + ColWidths(col) + AInfos.LigneHorz / 2;
        do {
            c.MoveTo(int32_t(x), AStartY);
            c.LineTo(int32_t(x), AStopY);
            ++col;
            x += ColWidths(col) + AInfos.LigneHorz;
        } while (x <= AStopX);
    };
    auto horizontales = [&] {
        if (AInfos.LigneVert == 0)
            return;
        c.Pen().Color = AHorz ? ACouleurOn : ACouleurOff;
        int32_t row = ARow0;
        int64_t y = int64_t(AStartY) + RowHeights(row) + AInfos.LigneVert / 2;
        do {
            c.MoveTo(AStartX, int32_t(y));
            c.LineTo(AStopX, int32_t(y));
            ++row;
            y += RowHeights(row) + AInfos.LigneVert;
        } while (y <= AStopY);
    };
    // The lines in the "on" colour end up on top.
    if (!AVert) {
        verticales();
        horizontales();
    } else {
        horizontales();
        verticales();
    }
}

void TTevCustomAbstractList::DessinerCellules(int32_t ACol0, int32_t ARow0, int32_t AStartX, int32_t AStopX,
                                              int32_t AStartY, int32_t AStopY, TColor ACouleurZone,
                                              TListTevDrawState AEtatInclus, const InfosDessin& AInfos) {
    if (ACol0 >= FColCount || ACol0 < 0)
        return;
    TCanvas& c = GetCanvasDessin();
    const bool sansSelection = FTevOptions.Contient(TTevOption::SansSelection);
    const bool avecCreation = FTevOptions.Contient(TTevOption::AvecCreation);
    const bool dessinParDefaut = DefaulTTevDrawing || Designing();
    bool donneesVisitees = false;

    int64_t y = AStartY;
    for (int32_t row = ARow0; y < AStopY && row < FRowCount; ++row) {
        const bool donnee = FFixedRows == 0 || row >= FFixedRows;
        if (donnee) {
            const TListCoord cellule{ACol0, row};
            if (!donneesVisitees) {
                donneesVisitees = true;
                if (SurSauverPointeurs)
                    SurSauverPointeurs(this);
                if (SurAccederAuPremier)
                    SurAccederAuPremier(this, cellule);
            } else if (SurAvancer) {
                SurAvancer(this, cellule);
            }
        }
        const bool ligneCreation = avecCreation && row == FFixedRows - 1;
        const int64_t ligne = int64_t(row) - FFixedRows + 1;
        const bool selectionnee =
            !sansSelection && ligne >= 1 && ligne <= UINT32_MAX && FLignesSelectionnees.Contains(uint32_t(ligne));
        const int32_t hauteur = RowHeights(row);

        int64_t x = AStartX;
        for (int32_t col = ACol0; x < AStopX; ++col) {
            const TRect r{int32_t(x), int32_t(y), int32_t(x + ColWidths(col)), int32_t(y + hauteur)};
            if (c.RectVisible(r)) {
                TListTevDrawState etat = AEtatInclus;
                if (selectionnee)
                    etat.Inclure(TListTevDrawStateValeur::gdSelected);
                TColor fond = CouleurSelection();
                TColor texte = clHighlightText;
                const bool colonneDefilante = col >= FFixedCols && col < FColCount - FRightFixedCols;
                if (dessinParDefaut) {
                    c.SetFont(Font());
                    texte = colonneDefilante && (donnee || ligneCreation) ? Font().Color : CouleurTexteFixe();
                    if (selectionnee && colonneDefilante) {
                        fond = CouleurSelection();
                        texte = clHighlightText;
                    } else if (ligneCreation) {
                        fond = FCreateColor;
                        texte = CouleurTexteCreation();
                    } else {
                        fond = ACouleurZone;
                    }
                    c.Brush().Color = fond;
                    c.Brush().Style = vcl::TBrushStyle::bsSolid;
                    c.Font().Color = texte;
                    if (!SansFillRectImpose)
                        c.FillRect(r);
                }
                DessinerContenuCellule(col, row, r, etat);
                if (DefaulTTevDrawing && Ctl3D && etat.Contient(TListTevDrawStateValeur::gdFixed) && !ligneCreation) {
                    c.Pen().Color = clBtnHighlight;
                    if (FOptions.Contient(TListOption::goFixedVertLine) || col == ACol0) {
                        c.MoveTo(r.Left, r.Bottom - 1);
                        c.LineTo(r.Left, r.Top);
                        c.LineTo(r.Right, r.Top);
                    } else {
                        c.MoveTo(r.Left - 1, r.Top);
                        c.LineTo(r.Right, r.Top);
                    }
                }
                if (dessinParDefaut) {
                    c.Brush().Color = fond;
                    c.Font().Color = texte;
                }
            }
            x = int64_t(r.Right) + AInfos.LigneHorz;
            if (col >= FColCount - 1)
                break;
        }
        y += int64_t(hauteur) + AInfos.LigneVert;
    }
    if (donneesVisitees && SurRestaurerPointeurs)
        SurRestaurerPointeurs(this);
}

void TTevCustomAbstractList::DessinerTexteCreation(const InfosDessin& AInfos) {
    if (LibelleCreationLong.isEmpty() && LibelleCreationCourt.isEmpty())
        return;
    const int32_t row = FFixedRows - 1;
    if (row < 0)
        return;
    int32_t haut = 0;
    for (int32_t r = 0; r < row; ++r)
        haut += RowHeights(r) + AInfos.LigneVert;
    const bool toutesVisibles = AInfos.DerniereColonneVisible >= FColCount - FRightFixedCols - 1;
    const TRect r{0, haut, (toutesVisibles ? AInfos.FinColonnesVisibles : AInfos.EtendueHorz) - 1,
                  haut + RowHeights(row)};

    TCanvas& c = GetCanvasDessin();
    c.Brush().Color = FCreateColor;
    c.Brush().Style = vcl::TBrushStyle::bsSolid;
    c.SetFont(Font());
    c.Font().Color = CouleurTexteCreation();
    const vcl::TFontStyles ancienStyle = c.Font().Style;
    c.Font().Style.Inclure(vcl::TFontStyle::fsBold);
    QString texte;
    if (!LibelleCreationLong.isEmpty()) {
        texte = QStringLiteral("< %1 >").arg(LibelleCreationLong);
        if (c.TextWidth(texte) >= r.Width())
            texte.clear();
    }
    if (texte.isEmpty())
        texte = QStringLiteral("< %1 >").arg(LibelleCreationCourt);
    EcrireTexteDansCellule(c, r, 3, vcl::DT_LEFT, texte, 2);
    c.Font().Style = ancienStyle;
}

// ------------------------------------------------------- published events

void TTevDrawAbstractList::NombreLignesChange() {
    if (OnRowCountChanged)
        OnRowCountChanged(this);
}

void TTevDrawAbstractList::DessinerContenuCellule(int32_t ACol, int32_t ARow, const TRect& ARect,
                                                  TListTevDrawState AState) {
    if (!OnDrawCell)
        return;
    TRect r = ARect;
    OnDrawCell(this, ACol, ARow, r, AState);
}

void TTevDrawAbstractList::AvantChangementHautGauche(TListCoord AAncien, TListCoord ANouveau) {
    if (OnPreTopLeftChanged)
        OnPreTopLeftChanged(this, AAncien, ANouveau);
}

void TTevDrawAbstractList::HautGaucheChange() {
    if (OnTopLeftChanged)
        OnTopLeftChanged(this);
}

} // namespace vsm
