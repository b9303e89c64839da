#include "ui/lists/TevAbstractList.h"

#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <limits>

namespace vsm {

using vcl::TRect;

namespace {

const QString MsgTropSupprimees = QStringLiteral("Trop de lignes ou colonnes supprimées");
const QString MsgTropGrande = QStringLiteral("Grille trop grande pour l'opération");
const QString MsgHorsLimites = QStringLiteral("Indice de grille hors limites");
const QString MsgColonnesFixes =
    QStringLiteral("Le nombre de colonnes fixes doit être inférieur au nombre de colonnes");
const QString MsgLignesFixes = QStringLiteral("Le nombre de lignes fixes doit être inférieur au nombre de lignes");

constexpr int32_t MaxEtendues = 0x7FFFFFE;

// --- extent arrays: element 0 the count, element i + 1 position i; empty: absent

int32_t NombreEtendues(const std::vector<int32_t>& ATableau) { return ATableau.empty() ? 0 : ATableau[0]; }

void RedimensionnerEtendues(std::vector<int32_t>& ATableau, int64_t ANombre, int32_t ADefaut) {
    const int32_t ancien = NombreEtendues(ATableau);
    if (ANombre == ancien)
        return;
    if (ANombre < 0)
        throw EInvalidListOperation(MsgTropSupprimees);
    if (ANombre >= MaxEtendues)
        throw EInvalidListOperation(MsgTropGrande);
    if (ANombre == 0) {
        std::vector<int32_t>().swap(ATableau);
        return;
    }
    const int32_t n = int32_t(ANombre);
    ATableau.resize(size_t(n) + 1);
    for (int32_t i = ancien; i < n; ++i)
        ATableau[size_t(i) + 1] = ADefaut;
    ATableau[0] = n;
}

int32_t LireEtendue(const std::vector<int32_t>& ATableau, int32_t AIndex, int32_t ALimite, int32_t ADefaut) {
    if (AIndex < 0 || AIndex >= ALimite || AIndex >= NombreEtendues(ATableau))
        return ADefaut;
    return ATableau[size_t(AIndex) + 1];
}

QList<int32_t> EtenduesAEcrire(const std::vector<int32_t>& ATableau, const std::vector<int32_t>* AAncetre,
                               int32_t ANombre, int32_t ADefaut) {
    if (ATableau.empty())
        return {};
    if (AAncetre && *AAncetre == ATableau)
        return {};
    QList<int32_t> valeurs;
    valeurs.reserve(ANombre);
    for (int32_t i = 0; i < ANombre; ++i)
        valeurs.append(LireEtendue(ATableau, i, ANombre, ADefaut));
    return valeurs;
}

} // namespace

// --------------------------------------------------------------- creation

TTevCustomAbstractList::TTevCustomAbstractList(vcl::TCustomControl* AOwner) : vcl::TCustomControl(AOwner) {
    FOptions = {TListOption::goFixedVertLine, TListOption::goFixedHorzLine, TListOption::goVertLine,
                TListOption::goHorzLine,      TListOption::goRangeSelect,   TListOption::goThumbTracking};
    FTevOptions = {TTevOption::AvecMultiSelec};
    SetTabStop(true);
    SetBounds(Left(), Top(), FColCount * FDefaultColWidth, FRowCount * FDefaultRowHeight);
    Initialiser();
}

TTevCustomAbstractList::~TTevCustomAbstractList() = default;

void TTevCustomAbstractList::Initialiser() {
    FLeftCol = FFixedCols;
    FTopRow = FFixedRows;
    FCourant = {FFixedCols, FFixedRows};
    FAncre = FCourant;
    FTexteRecherche.clear();
    FInstantRecherche = Now();
}

bool TTevCustomAbstractList::EstEnModeEdition() {
    return FTevOptions.Contient(TTevOption::AvecCreation) || FTevOptions.Contient(TTevOption::AvecModification);
}

void TTevCustomAbstractList::LargeursColonnesChangees() { MettreAJourEtendueAscenseurs(); }

void TTevCustomAbstractList::HauteursLignesChangees() { MettreAJourEtendueAscenseurs(); }

// ----------------------------------------------------------------- counts

void TTevCustomAbstractList::AppliquerTaille(int32_t ACols, int32_t ARows, int32_t AAncienCols, int32_t AAncienRows) {
    FColCount = ACols;
    FRowCount = ARows;
    if (ACols < FFixedCols + FRightFixedCols) {
        FFixedCols = ACols;
        FRightFixedCols = 0;
    }
    if (ARows < FFixedRows)
        FFixedRows = ARows;
    if (!FLargeurs.empty())
        RedimensionnerEtendues(FLargeurs, ACols, FDefaultColWidth);
    if (!FTabStops.empty())
        RedimensionnerEtendues(FTabStops, ACols, 1);
    if (!FHauteurs.empty())
        RedimensionnerEtendues(FHauteurs, ARows, FDefaultRowHeight);
    Invalidate();
    if (FermerFenetreSurgissante)
        FermerFenetreSurgissante();
    MettreAJourEtendueAscenseurs();
    TailleChangee(AAncienCols, AAncienRows);
}

void TTevCustomAbstractList::ChangerTaille(int32_t ANewColCount, int32_t ANewRowCount) {
    const int32_t ancienCols = FColCount;
    const int32_t ancienRows = FRowCount;
    const int32_t ancienFixedCols = FFixedCols;
    const int32_t ancienRightFixedCols = FRightFixedCols;
    const int32_t ancienFixedRows = FFixedRows;
    try {
        AppliquerTaille(ANewColCount, ANewRowCount, ancienCols, ancienRows);
    } catch (...) {
        // The previous counts come back, fixed ones included, before the
        // failure goes on.
        FFixedCols = ancienFixedCols;
        FRightFixedCols = ancienRightFixedCols;
        FFixedRows = ancienFixedRows;
        try {
            AppliquerTaille(ancienCols, ancienRows, ancienCols, ancienRows);
        } catch (...) {
        }
        Invalidate();
        throw;
    }
    Invalidate();
}

void TTevCustomAbstractList::SetColCount(int32_t AValeur) {
    if (AValeur == FColCount)
        return;
    const int32_t fixes = FFixedCols;
    const int32_t fixesDroite = FRightFixedCols;
    if (AValeur == 0) {
        FFixedCols = 0;
        FRightFixedCols = 0;
    } else {
        if (AValeur < 0)
            AValeur = 1;
        if (FFixedCols >= AValeur)
            FFixedCols = AValeur - 1;
        if (FRightFixedCols + FFixedCols >= AValeur)
            FRightFixedCols = 0;
    }
    try {
        ChangerTaille(AValeur, FRowCount);
    } catch (...) {
        FFixedCols = fixes;
        FRightFixedCols = fixesDroite;
        throw;
    }
}

void TTevCustomAbstractList::SetRowCount(int32_t AValeur) {
    if (AValeur != FRowCount) {
        if (AValeur <= 0)
            AValeur = 1;
        const int32_t fixes = FFixedRows;
        if (FFixedRows > AValeur)
            FFixedRows = AValeur;
        try {
            ChangerTaille(FColCount, AValeur);
        } catch (...) {
            FFixedRows = fixes;
            throw;
        }
    }
    NombreLignesChange();
}

void TTevCustomAbstractList::SetFixedCols(int32_t AValeur) {
    if (AValeur == FFixedCols)
        return;
    if (AValeur < 0)
        throw EInvalidListOperation(MsgHorsLimites);
    if (int64_t(AValeur) + FRightFixedCols >= FColCount)
        throw EInvalidListOperation(MsgColonnesFixes);
    FFixedCols = AValeur;
    Initialiser();
    Invalidate();
}

void TTevCustomAbstractList::SetRightFixedCols(int32_t AValeur) {
    if (AValeur == FRightFixedCols)
        return;
    if (AValeur < 0)
        throw EInvalidListOperation(MsgHorsLimites);
    if (int64_t(FFixedCols) + AValeur > FColCount)
        throw EInvalidListOperation(MsgColonnesFixes);
    FRightFixedCols = AValeur;
    Initialiser();
    Invalidate();
}

void TTevCustomAbstractList::SetFixedRows(int32_t AValeur) {
    if (AValeur == FFixedRows)
        return;
    if (AValeur < 0)
        throw EInvalidListOperation(MsgHorsLimites);
    if (AValeur > FRowCount)
        throw EInvalidListOperation(MsgLignesFixes);
    FFixedRows = AValeur;
    Initialiser();
    Invalidate();
}

void TTevCustomAbstractList::SetNombreLignes(int32_t ANombreLignes, int32_t AMode, int32_t APremiereLigne) {
    // A negative count is no line at all; a count that would not fit the row
    // numbers is refused like any other grid too large.
    const int64_t lignes = std::max<int64_t>(0, ANombreLignes) + FFixedRows;
    if (lignes > std::numeric_limits<int32_t>::max())
        throw EInvalidListOperation(MsgTropGrande);
    ChangerTaille(FColCount, std::max<int32_t>(1, int32_t(lignes)));
    NombreLignesChange();
    if (APremiereLigne > 0)
        SetTopRow(
            int32_t(std::min<int64_t>(int64_t(APremiereLigne) + FFixedRows - 1, std::numeric_limits<int32_t>::max())));
    if (Loading() || (Designing() && !HandleAllocated()))
        return;
    HandleNeeded();
    if (AMode == 2)
        RendreSelectionVisible();
}

// ------------------------------------------------------------------ sizes

int32_t TTevCustomAbstractList::ColWidths(int32_t AIndex) const {
    return LireEtendue(FLargeurs, AIndex, FColCount, FDefaultColWidth);
}

int32_t TTevCustomAbstractList::RowHeights(int32_t AIndex) const {
    return LireEtendue(FHauteurs, AIndex, FRowCount, FDefaultRowHeight);
}

bool TTevCustomAbstractList::TabStops(int32_t AIndex) const {
    return LireEtendue(FTabStops, AIndex, FColCount, 1) != 0;
}

void TTevCustomAbstractList::SetColWidths(int32_t AIndex, int32_t AValeur) {
    if (AIndex < 0 || AIndex >= FColCount)
        throw EInvalidListOperation(MsgHorsLimites);
    if (FLargeurs.empty())
        RedimensionnerEtendues(FLargeurs, FColCount, FDefaultColWidth);
    FLargeurs[size_t(AIndex) + 1] = std::max(AValeur, FDefaultMinColWidth);
    Invalidate();
    LargeursColonnesChangees();
}

void TTevCustomAbstractList::SetRowHeights(int32_t AIndex, int32_t AValeur) {
    if (AIndex < 0 || AIndex >= FRowCount)
        throw EInvalidListOperation(MsgHorsLimites);
    if (FHauteurs.empty())
        RedimensionnerEtendues(FHauteurs, FRowCount, FDefaultRowHeight);
    FHauteurs[size_t(AIndex) + 1] = AValeur;
    Invalidate();
    HauteursLignesChangees();
}

void TTevCustomAbstractList::SetTabStops(int32_t AIndex, bool AValeur) {
    if (AIndex < 0 || AIndex >= FColCount)
        throw EInvalidListOperation(MsgHorsLimites);
    if (FTabStops.empty())
        RedimensionnerEtendues(FTabStops, FColCount, 1);
    FTabStops[size_t(AIndex) + 1] = AValeur ? 1 : 0;
}

void TTevCustomAbstractList::SetDefaultColWidth(int32_t AValeur) {
    std::vector<int32_t>().swap(FLargeurs);
    FDefaultColWidth = std::max(AValeur, FDefaultMinColWidth);
    LargeursColonnesChangees();
    Invalidate();
}

void TTevCustomAbstractList::SetDefaultRowHeight(int32_t AValeur) {
    std::vector<int32_t>().swap(FHauteurs);
    FDefaultRowHeight = AValeur;
    HauteursLignesChangees();
    Invalidate();
}

void TTevCustomAbstractList::SetDefaultMinColWidth(int32_t AValeur) {
    if (AValeur == FDefaultMinColWidth)
        return;
    if (FDefaultColWidth < FDefaultMinColWidth)
        FDefaultColWidth = FDefaultMinColWidth;
    if (FLargeurs.empty())
        RedimensionnerEtendues(FLargeurs, FColCount, FDefaultColWidth);
    FDefaultMinColWidth = AValeur;
    for (size_t i = 1; i < FLargeurs.size(); ++i)
        FLargeurs[i] = std::max(FLargeurs[i], AValeur);
    LargeursColonnesChangees();
    Invalidate();
}

void TTevCustomAbstractList::SetListLineWidth(int32_t AValeur) {
    if (AValeur == FListLineWidth)
        return;
    FListLineWidth = AValeur;
    Invalidate();
}

// ---------------------------------------------------------------- options

void TTevCustomAbstractList::SetOptions(TListOptions AValeur) {
    if (AValeur == FOptions)
        return;
    FOptions = AValeur;
    Invalidate();
}

void TTevCustomAbstractList::SetTevOptions(TTevOptions AValeur) {
    if (AValeur.Contient(TTevOption::SansSelection))
        AValeur.Exclure(TTevOption::AvecMultiSelec);
    if (AValeur.Contient(TTevOption::AvecCreation) && FFixedRows == 0)
        SetFixedRows(1);
    FTevOptions = AValeur;
}

void TTevCustomAbstractList::SetFixedColor(TColor AValeur) {
    if (AValeur == FFixedColor)
        return;
    FFixedColor = AValeur;
    Invalidate();
}

void TTevCustomAbstractList::SetColor(TColor AValeur) {
    if (AValeur == FColor)
        return;
    FColor = AValeur;
    Invalidate();
}

void TTevCustomAbstractList::SetCreateColor(TColor AValeur) {
    if (AValeur == FCreateColor)
        return;
    FCreateColor = AValeur;
    Invalidate();
}

void TTevCustomAbstractList::SetBorderStyle(vcl::TBorderStyle AValeur) {
    if (AValeur == FBorderStyle)
        return;
    FBorderStyle = AValeur;
    RecreateWnd();
}

void TTevCustomAbstractList::SetScrollBars(vcl::TScrollStyle AValeur) {
    if (AValeur == FScrollBars)
        return;
    FScrollBars = AValeur;
    RecreateWnd();
}

// ------------------------------------------------------------------ state

int32_t TTevCustomAbstractList::VisibleColCount() const {
    const InfosDessin i = CalculerInfosDessin();
    return i.DerniereColonneVisible - FLeftCol + 1;
}

int32_t TTevCustomAbstractList::VisibleRowCount() const {
    const InfosDessin i = CalculerInfosDessin();
    return i.DerniereLigneVisible - FTopRow + 1;
}

uint32_t TTevCustomAbstractList::LigneSelectionnee(int32_t AIndex) const {
    if (AIndex <= 0 || AIndex > FLignesSelectionnees.Count())
        return 0;
    return FLignesSelectionnees.GetItems(AIndex - 1, AIndex)[0];
}

// --------------------------------------------------------------- geometry

InfosDessin TTevCustomAbstractList::CalculerInfosFixes() const {
    InfosDessin i;
    const bool vert = FOptions.Contient(TListOption::goFixedVertLine) || FOptions.Contient(TListOption::goVertLine);
    const bool horz = FOptions.Contient(TListOption::goFixedHorzLine) || FOptions.Contient(TListOption::goHorzLine);
    i.LigneHorz = vert ? FListLineWidth : 0;
    i.LigneVert = horz ? FListLineWidth : 0;
    for (int32_t c = 0; c < FFixedCols; ++c)
        i.LimiteFixeHorz += ColWidths(c) + i.LigneHorz;
    for (int32_t r = 0; r < FFixedRows; ++r)
        i.LimiteFixeVert += RowHeights(r) + i.LigneVert;
    i.LimiteFixeVert2 = i.LimiteFixeVert;
    int32_t debut = Width();
    if (FBorderStyle == vcl::TBorderStyle::bsSingle)
        debut -= 4;
    if (FAvecCouleursSkin)
        debut += i.LigneHorz;
    if (HandleAllocated() && ScrollBarShown(vcl::SB_VERT))
        debut -= vcl::GetSystemMetrics(vcl::SM_CXVSCROLL);
    for (int32_t c = FColCount - FRightFixedCols; c < FColCount; ++c) {
        const int32_t w = ColWidths(c) + i.LigneHorz;
        if (w >= debut)
            break;
        debut -= w;
    }
    i.DebutFixesDroite = debut;
    return i;
}

InfosDessin TTevCustomAbstractList::CalculerInfosDessin() const {
    return CalculerInfosDessinXY(ClientWidth(), ClientHeight());
}

InfosDessin TTevCustomAbstractList::CalculerInfosDessinXY(int32_t AWidth, int32_t AHeight) const {
    InfosDessin i = CalculerInfosFixes();
    i.EtendueVert = AHeight;
    i.EtendueHorz = AWidth;

    int64_t x = i.LimiteFixeHorz;
    i.DerniereColonneVisible = FLeftCol;
    i.FinColonnesVisibles = i.LimiteFixeHorz;
    bool arrete = false;
    for (int32_t c = FLeftCol; c < FColCount; ++c) {
        x += ColWidths(c) + i.LigneHorz;
        if (x > i.DebutFixesDroite) {
            i.LimiteGrilleHorz = AWidth;
            arrete = true;
            break;
        }
        i.DerniereColonneVisible = c;
        i.FinColonnesVisibles = int32_t(x);
    }
    if (!arrete)
        i.LimiteGrilleHorz = int32_t(x);

    int64_t y = i.LimiteFixeVert;
    i.DerniereLigneVisible = FTopRow;
    i.FinLignesVisibles = i.LimiteFixeVert;
    arrete = false;
    for (int32_t r = FTopRow; r < FRowCount; ++r) {
        y += RowHeights(r) + i.LigneVert;
        if (y > int64_t(AHeight) + i.LigneVert) {
            i.LimiteGrilleVert = AHeight;
            arrete = true;
            break;
        }
        i.DerniereLigneVisible = r;
        i.FinLignesVisibles = int32_t(y);
    }
    if (!arrete)
        i.LimiteGrilleVert = int32_t(y);
    return i;
}

TListCoord TTevCustomAbstractList::CelluleDuPoint(int32_t AX, int32_t AY) const {
    const InfosDessin i = CalculerInfosDessin();
    if (AX < 0 || AY < 0 || AX > i.EtendueHorz || AY > i.EtendueVert)
        return CelluleAucune;

    // The first position of [ADe, AA[ whose end, accumulated from ADebut, passes AV.
    auto chercher = [](int32_t AV, int64_t ADebut, int32_t ADe, int32_t AA, int32_t ALigne, auto ATaille) {
        int64_t fin = ADebut;
        for (int32_t n = ADe; n < AA; ++n) {
            fin += ATaille(n) + ALigne;
            if (fin > AV)
                return n;
        }
        return int32_t(-1);
    };
    auto largeur = [this](int32_t c) { return ColWidths(c); };
    auto hauteur = [this](int32_t r) { return RowHeights(r); };

    int32_t col;
    if (AX < i.LimiteFixeHorz)
        col = chercher(AX, 0, 0, FFixedCols, i.LigneHorz, largeur);
    else if (AX > i.DebutFixesDroite)
        col = chercher(AX, i.DebutFixesDroite, FColCount - FRightFixedCols, FColCount, i.LigneHorz, largeur);
    else
        col = chercher(AX, i.LimiteFixeHorz, FLeftCol, FColCount - FRightFixedCols, i.LigneHorz, largeur);

    int32_t row;
    if (AY < i.LimiteFixeVert)
        row = chercher(AY, 0, 0, FFixedRows, i.LigneVert, hauteur);
    else
        row = chercher(AY, i.LimiteFixeVert, FTopRow, FRowCount, i.LigneVert, hauteur);

    if (col < 0 || row < 0)
        return CelluleAucune;
    return {col, row};
}

void TTevCustomAbstractList::PointVersCellule(int32_t AX, int32_t AY, int32_t& ACol, int32_t& ARow) const {
    const TListCoord c = CelluleDuPoint(AX, AY);
    ACol = c.X;
    ARow = c.Y;
}

int32_t TTevCustomAbstractList::PositionColonne(const InfosDessin& AInfos, int32_t ACol) const {
    int64_t pos;
    int32_t de;
    // The right fixed columns lie between their start and the client's right
    // edge: adding the ones before a column is bounded by the client width.
    int64_t borne = AInfos.DebutFixesDroite;
    if (ACol < FFixedCols) {
        pos = 0;
        de = 0;
    } else if (ACol >= FColCount - FRightFixedCols) {
        pos = AInfos.DebutFixesDroite;
        de = FColCount - FRightFixedCols;
        borne = AInfos.EtendueHorz;
    } else {
        if (ACol < FLeftCol)
            return 0;
        pos = AInfos.LimiteFixeHorz;
        de = FLeftCol;
    }
    for (int32_t c = de; c < ACol; ++c) {
        pos += ColWidths(c) + AInfos.LigneHorz;
        if (pos > borne)
            return 0;
    }
    return int32_t(pos);
}

int32_t TTevCustomAbstractList::PositionLigne(const InfosDessin& AInfos, int32_t ARow) const {
    int64_t pos;
    int32_t de;
    if (ARow < FFixedRows) {
        pos = 0;
        de = 0;
    } else {
        if (ARow < FTopRow)
            return 0;
        pos = AInfos.LimiteFixeVert;
        de = FTopRow;
    }
    for (int32_t r = de; r < ARow; ++r) {
        pos += RowHeights(r) + AInfos.LigneVert;
        if (pos > AInfos.EtendueVert)
            return 0;
    }
    return int32_t(pos);
}

TRect TTevCustomAbstractList::RectangleZone(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom,
                                            bool AAvecLigne) const {
    return RectangleZone(CalculerInfosDessin(), ALeft, ATop, ARight, ABottom, AAvecLigne);
}

TRect TTevCustomAbstractList::RectangleZone(const InfosDessin& AInfos, int32_t ALeft, int32_t ATop, int32_t ARight,
                                            int32_t ABottom, bool AAvecLigne) const {
    const TRect vide;
    if (ARight < ALeft || ABottom < ATop)
        return vide;
    if (int64_t(ALeft) > int64_t(AInfos.DerniereColonneVisible) + 1 ||
        int64_t(ATop) > int64_t(AInfos.DerniereLigneVisible) + 1)
        return vide;

    if (ALeft >= FFixedCols && ALeft < FLeftCol) {
        if (ARight < FLeftCol)
            return vide;
        ALeft = FLeftCol;
    }
    if (ATop >= FFixedRows && ATop < FTopRow) {
        if (ABottom < FTopRow)
            return vide;
        ATop = FTopRow;
    }
    if (ARight > AInfos.DerniereColonneVisible) {
        ARight = AInfos.DerniereColonneVisible;
        if (ARight < FColCount - 1)
            ++ARight;
        if (PositionColonne(AInfos, ARight) == 0)
            --ARight;
    }
    if (ABottom > AInfos.DerniereLigneVisible) {
        ABottom = AInfos.DerniereLigneVisible;
        if (ABottom < FRowCount - 1)
            ++ABottom;
        if (PositionLigne(AInfos, ABottom) == 0)
            --ABottom;
    }

    TRect r;
    r.Left = PositionColonne(AInfos, ALeft);
    int32_t droite = PositionColonne(AInfos, ARight);
    r.Right = droite == 0 ? r.Left + ColWidths(ALeft) : droite + ColWidths(ARight);
    if (r.Right > AInfos.EtendueHorz)
        r.Right = AInfos.EtendueHorz;
    if (AAvecLigne)
        r.Right += AInfos.LigneHorz;

    r.Top = PositionLigne(AInfos, ATop);
    int32_t bas = PositionLigne(AInfos, ABottom);
    r.Bottom = bas == 0 ? r.Top + RowHeights(ATop) : bas + RowHeights(ABottom);
    if (AAvecLigne)
        r.Bottom += AInfos.LigneVert;
    if (r.Bottom > AInfos.EtendueVert)
        r.Bottom = AInfos.EtendueVert;
    return r;
}

TRect TTevCustomAbstractList::RectangleCellule(int32_t ACol, int32_t ARow) const {
    return RectangleZone(ACol, ARow, ACol, ARow, false);
}

TRect TTevCustomAbstractList::RectangleCelluleEcran(int32_t ACol, int32_t ARow) const {
    const TRect r = RectangleCellule(ACol, ARow);
    const vcl::TPoint hg = ClientToScreen({r.Left, r.Top});
    const vcl::TPoint bd = ClientToScreen({r.Right, r.Bottom});
    return {hg.X, hg.Y, bd.X, bd.Y};
}

TListCoord TTevCustomAbstractList::CalculerHautGaucheMax(TListCoord ACible) const {
    return CalculerHautGaucheMax(CalculerInfosDessin(), ACible);
}

TListCoord TTevCustomAbstractList::CalculerHautGaucheMax(const InfosDessin& AInfos, TListCoord ACible) const {
    TListCoord r;

    int64_t dispo = int64_t(AInfos.EtendueHorz) - AInfos.LigneHorz;
    for (int32_t c = FColCount - FRightFixedCols; c < FColCount; ++c) {
        const int32_t w = ColWidths(c) + AInfos.LigneHorz;
        if (w > dispo)
            break;
        dispo -= w;
    }
    const int32_t cibleX = std::min(ACible.X, FColCount - FRightFixedCols - 1);
    r.X = cibleX;
    for (int32_t c = cibleX; c >= FFixedCols; --c) {
        dispo -= ColWidths(c) + AInfos.LigneHorz;
        if (dispo < AInfos.LimiteFixeHorz)
            break;
        r.X = c;
    }
    r.X = std::max(r.X, FFixedCols);

    int64_t dispoV = int64_t(AInfos.EtendueVert) + AInfos.LigneVert;
    r.Y = ACible.Y;
    for (int32_t l = ACible.Y; l >= FFixedRows; --l) {
        dispoV -= RowHeights(l) + AInfos.LigneVert;
        if (dispoV < AInfos.LimiteFixeVert)
            break;
        r.Y = l;
    }
    r.Y = std::max(r.Y, FFixedRows);
    return r;
}

void TTevCustomAbstractList::CalculerEtenduesPage(int32_t& ALargeur, int32_t& AHauteur) const {
    const InfosDessin i = CalculerInfosDessin();
    ALargeur = std::max(1, i.DerniereColonneVisible - FLeftCol);
    AHauteur = i.DerniereLigneVisible - FTopRow + 1;
    if (i.DerniereLigneVisible - FTopRow < 0)
        AHauteur = 1;
}

// ------------------------------------------------------------ persistence

QList<int32_t> TTevCustomAbstractList::LargeursAEcrire(const TTevCustomAbstractList* AAncetre) const {
    return EtenduesAEcrire(FLargeurs, AAncetre ? &AAncetre->FLargeurs : nullptr, FColCount, FDefaultColWidth);
}

QList<int32_t> TTevCustomAbstractList::HauteursAEcrire(const TTevCustomAbstractList* AAncetre) const {
    return EtenduesAEcrire(FHauteurs, AAncetre ? &AAncetre->FHauteurs : nullptr, FRowCount, FDefaultRowHeight);
}

void TTevCustomAbstractList::LireLargeurs(const QList<int32_t>& AValeurs) {
    const int32_t n = std::min<int32_t>(int32_t(std::min<qsizetype>(AValeurs.size(), INT32_MAX)), FColCount);
    for (int32_t c = 0; c < n; ++c)
        SetColWidths(c, AValeurs[c]);
}

void TTevCustomAbstractList::LireHauteurs(const QList<int32_t>& AValeurs) {
    const int32_t n = std::min<int32_t>(int32_t(std::min<qsizetype>(AValeurs.size(), INT32_MAX)), FRowCount);
    for (int32_t r = 0; r < n; ++r)
        SetRowHeights(r, AValeurs[r]);
}

} // namespace vsm
