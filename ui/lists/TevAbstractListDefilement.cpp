// How the list control moves its view and keeps its scroll bars in step.

#include "ui/lists/TevAbstractList.h"

#include <algorithm>

namespace vsm {

using vcl::TRect;

namespace {
constexpr int32_t PositionMaxAscenseur = 32767;

bool AvecBarreHorz(vcl::TScrollStyle A) {
    return A == vcl::TScrollStyle::ssHorizontal || A == vcl::TScrollStyle::ssBoth;
}
bool AvecBarreVert(vcl::TScrollStyle A) { return A == vcl::TScrollStyle::ssVertical || A == vcl::TScrollStyle::ssBoth; }

int32_t Borner(int32_t AValeur, int32_t AMin, int32_t AMax) { return std::max(AMin, std::min(AValeur, AMax)); }
} // namespace

void TTevCustomAbstractList::SetLeftCol(int32_t AValeur) {
    if (AValeur != FLeftCol)
        DeplacerHautGauche(AValeur, FTopRow);
}

void TTevCustomAbstractList::SetTopRow(int32_t AValeur) {
    if (AValeur != FTopRow)
        DeplacerHautGauche(FLeftCol, AValeur);
}

void TTevCustomAbstractList::DeplacerHautGauche(int32_t AX, int32_t AY) {
    if (AX == FLeftCol && AY == FTopRow)
        return;
    Update();
    const TListCoord ancien = HautGauche();
    FLeftCol = AX;
    FTopRow = AY;
    HautGaucheDeplace(ancien);
}

int64_t TTevCustomAbstractList::Distance(bool AColonnes, int32_t ADe, int32_t AVers, int32_t ALigne,
                                         int64_t ALimite) const {
    const int32_t bas = std::min(ADe, AVers);
    const int32_t haut = std::max(ADe, AVers);
    int64_t d = 0;
    // Past the limit the exact sum no longer matters (everything is redrawn).
    for (int32_t n = bas; n < haut && d <= ALimite; ++n)
        d += (AColonnes ? ColWidths(n) : RowHeights(n)) + ALigne;
    return d;
}

void TTevCustomAbstractList::HautGaucheDeplace(TListCoord AAncien) {
    AvantChangementHautGauche(AAncien, HautGauche());
    MettreAJourPositionAscenseurs();
    const InfosDessin i = CalculerInfosDessin();
    if (!HasChildWindows()) {
        const int64_t limiteH = int64_t(i.DebutFixesDroite) - i.LimiteFixeHorz;
        const int64_t dx = Distance(true, AAncien.X, FLeftCol, i.LigneHorz, limiteH);
        if (dx > limiteH) {
            Invalidate();
            HautGaucheChange();
            return;
        }
        const int64_t limiteV = int64_t(i.LimiteGrilleVert) - i.LimiteFixeVert;
        const int64_t dy = Distance(false, AAncien.Y, FTopRow, i.LigneVert, limiteV);
        if (dy > limiteV) {
            Invalidate();
            HautGaucheChange();
            return;
        }
        DefilerZone(int32_t(FLeftCol > AAncien.X ? -dx : dx), int32_t(FTopRow > AAncien.Y ? -dy : dy), i);
    } else {
        Invalidate();
    }
    HautGaucheChange();
}

void TTevCustomAbstractList::Defiler(int32_t ADX, int32_t ADY) { DefilerZone(ADX, ADY, CalculerInfosDessin()); }

void TTevCustomAbstractList::DefilerZone(int32_t ADX, int32_t ADY, const InfosDessin& AInfos) {
    auto defiler = [this](int32_t dx, int32_t dy, const TRect& r) { ScrollWindow(dx, dy, &r, &r); };
    if (ADY == 0) {
        defiler(ADX, 0, {AInfos.LimiteFixeHorz, 0, AInfos.DebutFixesDroite, AInfos.EtendueVert});
    } else if (ADX == 0) {
        defiler(0, ADY, {0, AInfos.LimiteFixeVert, AInfos.DebutFixesDroite, AInfos.EtendueVert});
    } else {
        defiler(ADX, 0, {AInfos.LimiteFixeHorz, 0, AInfos.DebutFixesDroite, AInfos.LimiteFixeVert});
        defiler(0, ADY, {0, AInfos.LimiteFixeVert, AInfos.LimiteFixeHorz, AInfos.EtendueVert});
        defiler(ADX, ADY, {AInfos.LimiteFixeHorz, AInfos.LimiteFixeVert, AInfos.DebutFixesDroite, AInfos.EtendueVert});
    }
}

void TTevCustomAbstractList::AmenerDansVue(TListCoord ACellule) { AmenerDansVueInterne(ACellule, true); }

void TTevCustomAbstractList::AmenerDansVueInterne(TListCoord ACellule, bool AVecRegleCreation) {
    if (!HandleAllocated())
        return;
    const InfosDessin i = CalculerInfosDessin();
    const TListCoord max = CalculerHautGaucheMax(i, ACellule);
    const TListCoord c{std::max(ACellule.X, FFixedCols), std::max(ACellule.Y, FFixedRows)};
    if (c.X >= FLeftCol && c.X <= i.DerniereColonneVisible && c.Y >= FTopRow && c.Y <= i.DerniereLigneVisible)
        return;
    Update();
    const TListCoord ancien = HautGauche();
    if (c.X < FLeftCol)
        FLeftCol = c.X;
    else if (c.X > i.DerniereColonneVisible)
        FLeftCol = max.X;
    const bool creation = AVecRegleCreation && FTevOptions.Contient(TTevOption::AvecCreation);
    if (creation ? int64_t(c.Y) < int64_t(FTopRow) - 1 : c.Y < FTopRow)
        FTopRow = c.Y;
    else if (c.Y > i.DerniereLigneVisible)
        FTopRow = max.Y;
    // Nothing moved (the row just above the view under a creation line): no
    // notification of a move that did not happen.
    if (HautGauche() != ancien)
        HautGaucheDeplace(ancien);
}

void TTevCustomAbstractList::RendreSelectionVisible() {
    if (FLignesSelectionnees.Count() == 0)
        return;
    const InfosDessin i = CalculerInfosDessin();
    for (uint32_t ligne : FLignesSelectionnees) {
        const int64_t row = int64_t(ligne) + FFixedRows - 1;
        if (row > i.DerniereLigneVisible)
            break;
        if (row >= FTopRow)
            return;
    }
    const int64_t premiere = int64_t(LigneSelectionnee(1)) + FFixedRows - 1;
    const int32_t row = int32_t(std::min<int64_t>(premiere, INT32_MAX));
    AmenerDansVueInterne({FLeftCol, row}, false);
}

void TTevCustomAbstractList::CalculerEtendueHorz(int32_t AW, int32_t AH, TListCoord AAncien, bool& APeintureFaite) {
    if (FColCount == 1) {
        SetScrollRange(vcl::SB_HORZ, 0, std::max(0, ColWidths(0) - ClientWidth()), true);
        return;
    }
    const InfosDessin i = CalculerInfosDessinXY(AW, AH);
    TListCoord max = CalculerHautGaucheMax(i, {FColCount - FRightFixedCols - 1, FRowCount - 1});
    max.Y = std::max(max.Y, FFixedRows);
    SetScrollRange(vcl::SB_HORZ, 0, FFixedCols < max.X ? PositionMaxAscenseur : 0, true);
    if (AAncien.X > max.X) {
        if (!APeintureFaite) {
            Update();
            APeintureFaite = true;
        }
        FLeftCol = max.X;
    }
}

void TTevCustomAbstractList::CalculerEtendueVert(int32_t AW, int32_t AH, TListCoord AAncien, bool& APeintureFaite) {
    const InfosDessin i = CalculerInfosDessinXY(AW, AH);
    TListCoord max = CalculerHautGaucheMax(i, {FColCount - FRightFixedCols - 1, FRowCount - 1});
    max.Y = std::max(max.Y, FFixedRows);
    SetScrollRange(vcl::SB_VERT, 0, FFixedRows < max.Y ? PositionMaxAscenseur : 0, true);
    if (AAncien.Y > max.Y) {
        if (!APeintureFaite) {
            Update();
            APeintureFaite = true;
        }
        FTopRow = max.Y;
    }
}

void TTevCustomAbstractList::MettreAJourEtendueAscenseurs() {
    if (FScrollBars == vcl::TScrollStyle::ssNone || !HandleAllocated())
        return;
    int32_t w = ClientWidth();
    int32_t h = ClientHeight();
    if (ScrollBarShown(vcl::SB_HORZ))
        h += vcl::GetSystemMetrics(vcl::SM_CYHSCROLL);
    if (ScrollBarShown(vcl::SB_VERT))
        w += vcl::GetSystemMetrics(vcl::SM_CXVSCROLL);
    const TListCoord ancien = HautGauche();
    const vcl::TScrollStyle barres = FScrollBars;
    // No recursion through the size changes the new ranges cause.
    FScrollBars = vcl::TScrollStyle::ssNone;
    struct Remettre {
        TTevCustomAbstractList* l;
        vcl::TScrollStyle b;
        ~Remettre() { l->FScrollBars = b; }
    } remettre{this, barres};
    bool peintureFaite = false;
    if (AvecBarreHorz(barres))
        CalculerEtendueHorz(w, h, ancien, peintureFaite);
    h = ClientHeight();
    if (AvecBarreVert(barres))
        CalculerEtendueVert(w, h, ancien, peintureFaite);
    const InfosDessin i = CalculerInfosDessinXY(w, h);
    if (AvecBarreHorz(barres) && i.DebutFixesDroite - i.LimiteFixeHorz != ClientWidth())
        CalculerEtendueHorz(i.DebutFixesDroite, h, ancien, peintureFaite);
    FScrollBars = barres;
    MettreAJourPositionAscenseurs();
    if (HautGauche() != ancien)
        HautGaucheDeplace(ancien);
    FScrollBarsVisibles = (AscenseurVisible(vcl::SB_HORZ) ? 1 : 0) + (AscenseurVisible(vcl::SB_VERT) ? 2 : 0);
}

void TTevCustomAbstractList::MettreAJourPositionAscenseurs() {
    if (!HandleAllocated() || FScrollBars == vcl::TScrollStyle::ssNone)
        return;
    const InfosDessin i = CalculerInfosDessin();
    const TListCoord max = CalculerHautGaucheMax(i, {FColCount - FRightFixedCols - 1, FRowCount - 1});
    if (AvecBarreHorz(FScrollBars)) {
        const int32_t pos = FColCount == 1
                                ? FDecalageColonne
                                : vcl::MulDiv(FLeftCol - FFixedCols, PositionMaxAscenseur, max.X - FFixedCols);
        if (pos != GetScrollPos(vcl::SB_HORZ))
            SetScrollPos(vcl::SB_HORZ, pos, true);
    }
    if (AvecBarreVert(FScrollBars)) {
        const int32_t pos = Borner(vcl::MulDiv(FTopRow - FFixedRows, PositionMaxAscenseur, max.Y - FFixedRows),
                                   -PositionMaxAscenseur, PositionMaxAscenseur);
        if (pos != GetScrollPos(vcl::SB_VERT))
            SetScrollPos(vcl::SB_VERT, pos, true);
    }
}

bool TTevCustomAbstractList::AscenseurVisible(int ABar) const {
    if (!HandleAllocated())
        return false;
    const uint32_t style = ABar == vcl::SB_HORZ ? vcl::WS_HSCROLL : vcl::WS_VSCROLL;
    if (!(ParametresFenetre().Style & style))
        return false;
    int min = 0, max = 0;
    GetScrollRange(ABar, min, max);
    return min != max;
}

void TTevCustomAbstractList::SetDecalageColonne(int32_t AValeur) {
    FDecalageColonne = AValeur;
    if (SurDecalageColonne)
        SurDecalageColonne(Owner(), AValeur);
}

void TTevCustomAbstractList::ModifierAscenseur(int ABar, int ACode, int APosition) {
    if (CanFocus() && TabStop() && !Designing() && !FTevOptions.Contient(TTevOption::AvecModification))
        SetFocus();
    const bool suivi = FOptions.Contient(TListOption::goThumbTracking);

    if (ABar == vcl::SB_HORZ && FColCount == 1) {
        const int32_t largeur = ColWidths(0);
        const int32_t client = ClientWidth();
        int64_t n = FDecalageColonne;
        switch (ACode) {
        case vcl::SB_LINEUP:
            n -= Canvas().TextWidth(QStringLiteral("0"));
            break;
        case vcl::SB_LINEDOWN:
            n += Canvas().TextWidth(QStringLiteral("0"));
            break;
        case vcl::SB_PAGEUP:
            n -= client;
            break;
        case vcl::SB_PAGEDOWN:
            n += client;
            break;
        case vcl::SB_THUMBPOSITION:
            n = APosition;
            break;
        case vcl::SB_THUMBTRACK:
            if (suivi)
                n = APosition;
            break;
        case vcl::SB_TOP:
            n = 0;
            break;
        case vcl::SB_BOTTOM:
            n = int64_t(largeur) - client;
            break;
        default:
            break;
        }
        const int64_t maxi = std::max<int64_t>(0, int64_t(largeur) - client);
        n = std::max<int64_t>(0, std::min(n, maxi));
        if (n != FDecalageColonne) {
            const int32_t ancien = FDecalageColonne;
            SetDecalageColonne(int32_t(n));
            ScrollWindow(ancien - int32_t(n), 0, nullptr, nullptr);
            InvalidateRect(RectangleZone(0, 0, 0, FFixedRows, true));
            Update();
            MettreAJourPositionAscenseurs();
        }
        return;
    }

    const InfosDessin i = CalculerInfosDessin();
    const TListCoord max =
        CalculerHautGaucheMax(i, {FColCount - FRightFixedCols - 1, FRowCount > FFixedRows ? FRowCount - 1 : FRowCount});
    const bool horz = ABar == vcl::SB_HORZ;
    const int32_t minimum = horz ? FFixedCols : FFixedRows;
    const int32_t maximum = horz ? max.X : max.Y;
    const int32_t present = horz ? FLeftCol : FTopRow;
    int64_t v = present;
    switch (ACode) {
    case vcl::SB_LINEUP:
        v -= 1;
        break;
    case vcl::SB_LINEDOWN:
        v += 1;
        break;
    case vcl::SB_PAGEUP: {
        const TListCoord page = CalculerHautGaucheMax(i, HautGauche());
        v -= std::max(1, present - (horz ? page.X : page.Y));
        break;
    }
    case vcl::SB_PAGEDOWN:
        v += std::max(1, (horz ? i.DerniereColonneVisible : i.DerniereLigneVisible) - present);
        break;
    case vcl::SB_THUMBTRACK:
        if (!suivi)
            break;
        [[fallthrough]];
    case vcl::SB_THUMBPOSITION:
        v = int64_t(minimum) + vcl::MulDiv(APosition, maximum - minimum, PositionMaxAscenseur);
        break;
    case vcl::SB_TOP:
        v = minimum;
        break;
    case vcl::SB_BOTTOM:
        v = maximum;
        break;
    default:
        break;
    }
    TListCoord nouveau = HautGauche();
    (horz ? nouveau.X : nouveau.Y) = int32_t(std::max<int64_t>(INT32_MIN, std::min<int64_t>(v, INT32_MAX)));
    nouveau.X = Borner(nouveau.X, FFixedCols, std::max(FFixedCols, max.X));
    nouveau.Y = Borner(nouveau.Y, FFixedRows, std::max(FFixedRows, max.Y));
    if (nouveau != HautGauche())
        DeplacerHautGauche(nouveau.X, nouveau.Y);
}

// --------------------------------------------------------------- platform

void TTevCustomAbstractList::CreateParams(vcl::TCreateParams& AParams) {
    vcl::TCustomControl::CreateParams(AParams);
    AParams.Style |= vcl::WS_TABSTOP;
    if (AvecBarreVert(FScrollBars))
        AParams.Style |= vcl::WS_VSCROLL;
    if (AvecBarreHorz(FScrollBars))
        AParams.Style |= vcl::WS_HSCROLL;
    AParams.WindowClassStyle |= vcl::CS_DBLCLKS;
    if (FBorderStyle == vcl::TBorderStyle::bsSingle)
        AParams.ExStyle |= vcl::WS_EX_CLIENTEDGE;
}

void TTevCustomAbstractList::CreateWnd() { MettreAJourEtendueAscenseurs(); }

void TTevCustomAbstractList::Resize() { MettreAJourEtendueAscenseurs(); }

void TTevCustomAbstractList::WMHScroll(int ACode, int APosition) {
    if (FEditionEnCours)
        return;
    ModifierAscenseur(vcl::SB_HORZ, ACode, APosition);
    Invalidate();
}

void TTevCustomAbstractList::WMVScroll(int ACode, int APosition) {
    if (FEditionEnCours)
        return;
    ModifierAscenseur(vcl::SB_VERT, ACode, APosition);
    Invalidate();
}

bool TTevCustomAbstractList::DoMouseWheelDown(vcl::TShiftState AShift, vcl::TPoint APoint) {
    bool traite = vcl::TCustomControl::DoMouseWheelDown(AShift, APoint);
    if (!traite && !FEditionEnCours) {
        const TListCoord max = CalculerHautGaucheMax({FColCount - 1, FRowCount - 1});
        if (FTopRow < max.Y)
            SetTopRow(FTopRow + 1);
        traite = true;
    }
    return traite;
}

bool TTevCustomAbstractList::DoMouseWheelUp(vcl::TShiftState AShift, vcl::TPoint APoint) {
    bool traite = vcl::TCustomControl::DoMouseWheelUp(AShift, APoint);
    if (!traite && !FEditionEnCours) {
        if (FTopRow > FFixedRows)
            SetTopRow(FTopRow - 1);
        traite = true;
    }
    return traite;
}

} // namespace vsm
