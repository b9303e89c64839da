#pragma once
// The engine of the in-house list control: a windowed control that holds no
// cell data. The owner states the number of lines and draws the cells; the
// control keeps the geometry (columns, rows, fixed ones, widths and heights),
// the current cell, the selected lines, the view's top-left and its scroll
// bars, and answers where each cell lies and which cell lies under a point.
//
// Rows and columns are counted from 0, fixed ones included. A line is a data
// row: line n (from 1) is row n + FixedRows - 1.

#include "core/containers/EnsembleCardinal.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Controles.h"

#include <QtCore/QList>

#include <cstdint>
#include <functional>
#include <vector>

namespace vsm {

VSM_EXCEPTION(EInvalidListOperation, Exception)

struct TListCoord {
    int32_t X = 0; // column
    int32_t Y = 0; // row
    bool operator==(const TListCoord&) const = default;
};
inline constexpr TListCoord CelluleAucune{-1, -1};

// A set of enumeration values kept in the bits of an unsigned integer.
template <class E, class Stockage>
class TEnsembleOptions {
public:
    constexpr TEnsembleOptions() = default;
    constexpr TEnsembleOptions(std::initializer_list<E> AValeurs) {
        for (E v : AValeurs)
            FBits = Stockage(FBits | Bit(v));
    }
    static constexpr TEnsembleOptions DepuisValeur(Stockage AValeur) {
        TEnsembleOptions r;
        r.FBits = AValeur;
        return r;
    }
    constexpr bool Contient(E AValeur) const { return (FBits & Bit(AValeur)) != 0; }
    constexpr void Inclure(E AValeur) { FBits = Stockage(FBits | Bit(AValeur)); }
    constexpr void Exclure(E AValeur) { FBits = Stockage(FBits & ~Bit(AValeur)); }
    constexpr Stockage Valeur() const { return FBits; }
    constexpr bool operator==(const TEnsembleOptions&) const = default;

private:
    static constexpr Stockage Bit(E AValeur) { return Stockage(Stockage(1) << unsigned(AValeur)); }
    Stockage FBits = 0;
};

enum class TListOption : uint8_t {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goThumbTracking
};
using TListOptions = TEnsembleOptions<TListOption, uint16_t>;

enum class TTevOption : uint8_t {
    AvecMultiSelec,
    AvecCreation,
    AvecSuppression,
    AvecModification,
    SansSelection,
    AvecToggle,
    AvecDeplacement,
    AvecSelectionFixedCol
};
using TTevOptions = TEnsembleOptions<TTevOption, uint8_t>;

enum class TListTevDrawStateValeur : uint8_t { gdSelected, gdFixed };
using TListTevDrawState = TEnsembleOptions<TListTevDrawStateValeur, uint8_t>;

// Interaction states.
enum class TypeEtatGrille : uint8_t { egAucun = 0, egRowSizing = 2, egColSizing = 3, egRowMoving = 4, egColMoving = 5 };

// The geometry of the view for a client size, rebuilt on demand.
struct InfosDessin {
    int32_t LigneHorz = 0;
    int32_t LigneVert = 0;
    int32_t LimiteFixeHorz = 0;
    int32_t LimiteFixeVert = 0;
    int32_t LimiteGrilleHorz = 0;
    int32_t LimiteGrilleVert = 0;
    int32_t DebutFixesDroite = 0;
    int32_t LimiteFixeVert2 = 0;
    int32_t EtendueVert = 0;
    int32_t EtendueHorz = 0;
    int32_t DerniereColonneVisible = 0;
    int32_t DerniereLigneVisible = 0;
    int32_t FinColonnesVisibles = 0;
    int32_t FinLignesVisibles = 0;
};

class TTevCustomAbstractList : public vcl::TCustomControl {
public:
    explicit TTevCustomAbstractList(vcl::TCustomControl* AOwner = nullptr);
    ~TTevCustomAbstractList() override;

    // Back to the first cell: top-left and current cell at the first
    // scrollable column and row, the search text emptied.
    void Initialiser();

    // ------------------------------------------------------------ counts
    int32_t ColCount() const { return FColCount; }
    int32_t RowCount() const { return FRowCount; }
    int32_t FixedCols() const { return FFixedCols; }
    int32_t RightFixedCols() const { return FRightFixedCols; }
    int32_t FixedRows() const { return FFixedRows; }
    void SetColCount(int32_t AValeur);
    void SetRowCount(int32_t AValeur);
    void SetFixedCols(int32_t AValeur);
    void SetRightFixedCols(int32_t AValeur);
    void SetFixedRows(int32_t AValeur);
    void ChangerTaille(int32_t ANewColCount, int32_t ANewRowCount);
    // NombreLignes data lines; with PremiereLigne > 0 that line comes to the
    // top; with Mode 2 the selection is brought into view.
    void SetNombreLignes(int32_t ANombreLignes, int32_t AMode, int32_t APremiereLigne);

    // ------------------------------------------------------------- sizes
    int32_t DefaultColWidth() const { return FDefaultColWidth; }
    int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
    int32_t DefaultMinColWidth() const { return FDefaultMinColWidth; }
    int32_t ListLineWidth() const { return FListLineWidth; }
    void SetDefaultColWidth(int32_t AValeur);
    void SetDefaultRowHeight(int32_t AValeur);
    void SetDefaultMinColWidth(int32_t AValeur);
    void SetListLineWidth(int32_t AValeur);
    int32_t ColWidths(int32_t AIndex) const;
    int32_t RowHeights(int32_t AIndex) const;
    bool TabStops(int32_t AIndex) const;
    void SetColWidths(int32_t AIndex, int32_t AValeur);
    void SetRowHeights(int32_t AIndex, int32_t AValeur);
    void SetTabStops(int32_t AIndex, bool AValeur);
    // Whether a width (height) array exists, so that sizes were set one by one.
    bool AvecLargeurs() const { return !FLargeurs.empty(); }
    bool AvecHauteurs() const { return !FHauteurs.empty(); }

    // ----------------------------------------------------------- options
    TListOptions Options() const { return FOptions; }
    void SetOptions(TListOptions AValeur);
    TTevOptions TevOptions() const { return FTevOptions; }
    void SetTevOptions(TTevOptions AValeur);
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor AValeur);
    TColor Color() const { return FColor; }
    void SetColor(TColor AValeur);
    TColor CreateColor() const { return FCreateColor; }
    void SetCreateColor(TColor AValeur);
    vcl::TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(vcl::TBorderStyle AValeur);
    vcl::TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(vcl::TScrollStyle AValeur);
    bool DefaulTTevDrawing = true;
    bool SansFillRectImpose = false;
    bool Editable = true;
    bool ShowTevHint() const { return FShowTevHint; }
    void SetShowTevHint(bool AValeur) { FShowTevHint = AValeur; }
    bool ShowTevLigne() const { return FShowTevLigne; }
    void SetShowTevLigne(bool AValeur) { FShowTevLigne = AValeur; }

    // ------------------------------------------------------------- state
    TListCoord Courant() const { return FCourant; }
    TListCoord Ancre() const { return FAncre; }
    int32_t LeftCol() const { return FLeftCol; }
    int32_t TopRow() const { return FTopRow; }
    void SetLeftCol(int32_t AValeur);
    void SetTopRow(int32_t AValeur);
    TListCoord HautGauche() const { return {FLeftCol, FTopRow}; }
    int32_t VisibleColCount() const;
    int32_t VisibleRowCount() const;
    // The i-th selected line (from 1) in increasing order; 0 when i is 0 or
    // beyond the count.
    uint32_t LigneSelectionnee(int32_t AIndex) const;
    int32_t NombreLignesSelectionnees() const { return FLignesSelectionnees.Count(); }
    const TypeEnsembleCardinal& LignesSelectionnees() const { return FLignesSelectionnees; }
    bool EditionEnCours() const { return FEditionEnCours; }
    TypeEtatGrille EtatGrille() const { return FEtatGrille; }
    int32_t ModeInteraction() const { return FModeInteraction; }
    bool AvecCouleursSkin() const { return FAvecCouleursSkin; }

    // ---------------------------------------------------------- geometry
    InfosDessin CalculerInfosFixes() const;
    InfosDessin CalculerInfosDessin() const;
    InfosDessin CalculerInfosDessinXY(int32_t AWidth, int32_t AHeight) const;
    TListCoord CelluleDuPoint(int32_t AX, int32_t AY) const;
    void PointVersCellule(int32_t AX, int32_t AY, int32_t& ACol, int32_t& ARow) const;
    // The client rectangle of a block of cells, clipped to the visible area;
    // with AAvecLigne, the grid line after the block is included.
    vcl::TRect RectangleZone(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom,
                             bool AAvecLigne = false) const;
    vcl::TRect RectangleZone(const InfosDessin& AInfos, int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom,
                             bool AAvecLigne) const;
    vcl::TRect RectangleCellule(int32_t ACol, int32_t ARow) const;
    vcl::TRect RectangleCelluleEcran(int32_t ACol, int32_t ARow) const;
    TListCoord CalculerHautGaucheMax(TListCoord ACible) const;
    TListCoord CalculerHautGaucheMax(const InfosDessin& AInfos, TListCoord ACible) const;
    // Page width and height, in columns and rows.
    void CalculerEtenduesPage(int32_t& ALargeur, int32_t& AHauteur) const;

    // ------------------------------------------------------------ scrolling
    int32_t DecalageColonne() const { return FDecalageColonne; }
    // (owner, new offset)
    std::function<void(vcl::TCustomControl* AOwner, int32_t ADecalage)> SurDecalageColonne;
    void DeplacerHautGauche(int32_t AX, int32_t AY);
    void Defiler(int32_t ADX, int32_t ADY);
    void DefilerZone(int32_t ADX, int32_t ADY, const InfosDessin& AInfos);
    void AmenerDansVue(TListCoord ACellule);
    void RendreSelectionVisible();
    void MettreAJourEtendueAscenseurs();
    void MettreAJourPositionAscenseurs();
    bool AscenseurVisible(int ABar) const;
    void ModifierAscenseur(int ABar, int ACode, int APosition);
    // 0 none, 1 horizontal only, 2 vertical only, 3 both, as last shown.
    int32_t ScrollBarsVisibles() const { return FScrollBarsVisibles; }

    // --------------------------------------------------------- persistence
    // The widths (heights) a form file keeps: one per column (row), or
    // nothing when the array does not exist or equals the ancestor's.
    QList<int32_t> LargeursAEcrire(const TTevCustomAbstractList* AAncetre) const;
    QList<int32_t> HauteursAEcrire(const TTevCustomAbstractList* AAncetre) const;
    void LireLargeurs(const QList<int32_t>& AValeurs);
    void LireHauteurs(const QList<int32_t>& AValeurs);

protected:
    // The engine's virtual operations.
    virtual bool EstEnModeEdition();
    virtual void NombreLignesChange() = 0;
    virtual void AvantChangementHautGauche(TListCoord, TListCoord) {}
    virtual void DessinerContenuCellule(int32_t ACol, int32_t ARow, const vcl::TRect& ARect,
                                        TListTevDrawState AState) = 0;
    virtual bool SelectionnerCellule(int32_t, int32_t) { return true; }
    virtual void TailleChangee(int32_t, int32_t) {}
    virtual void HautGaucheChange() {}
    virtual void LargeursColonnesChangees();
    virtual void HauteursLignesChangees();

    // The view moved from AAncien to the present top-left.
    void HautGaucheDeplace(TListCoord AAncien);
    void SetDecalageColonne(int32_t AValeur);

    // Platform overrides.
    void CreateParams(vcl::TCreateParams& AParams) override;
    void CreateWnd() override;
    void Resize() override;
    void WMHScroll(int ACode, int APosition) override;
    void WMVScroll(int ACode, int APosition) override;
    bool DoMouseWheelDown(vcl::TShiftState AShift, vcl::TPoint APoint) override;
    bool DoMouseWheelUp(vcl::TShiftState AShift, vcl::TPoint APoint) override;

    // State the later layers (selection, editing, painting) work on.
    TListCoord FCourant;
    TListCoord FAncre;
    TypeEnsembleCardinal FLignesSelectionnees;
    TypeEtatGrille FEtatGrille = TypeEtatGrille::egAucun;
    int32_t FModeInteraction = 0;
    bool FEditionEnCours = false;
    bool FAvecCouleursSkin = false;
    QString FTexteRecherche;
    double FInstantRecherche = 0;
    // Closes the popup window of the drag, when there is one.
    std::function<void()> FermerFenetreSurgissante;

private:
    int32_t PositionColonne(const InfosDessin& AInfos, int32_t ACol) const;
    int32_t PositionLigne(const InfosDessin& AInfos, int32_t ARow) const;
    void AppliquerTaille(int32_t ACols, int32_t ARows, int32_t AAncienCols, int32_t AAncienRows);
    void CalculerEtendueHorz(int32_t AW, int32_t AH, TListCoord AAncien, bool& APeintureFaite);
    void CalculerEtendueVert(int32_t AW, int32_t AH, TListCoord AAncien, bool& APeintureFaite);
    void AmenerDansVueInterne(TListCoord ACellule, bool AVecRegleCreation);
    // Sum of (size + line) over [ADe, AVers[, stopping once past ALimite.
    int64_t Distance(bool AColonnes, int32_t ADe, int32_t AVers, int32_t ALigne, int64_t ALimite) const;

    int32_t FColCount = 5;
    int32_t FRowCount = 5;
    int32_t FFixedCols = 1;
    int32_t FRightFixedCols = 0;
    int32_t FFixedRows = 1;
    int32_t FDefaultColWidth = 64;
    int32_t FDefaultRowHeight = 19;
    int32_t FDefaultMinColWidth = 5;
    int32_t FListLineWidth = 1;
    TListOptions FOptions;
    TTevOptions FTevOptions;
    TColor FFixedColor = clBtnFace;
    TColor FColor = clWindow;
    TColor FCreateColor = 0xFFFF80;
    vcl::TBorderStyle FBorderStyle = vcl::TBorderStyle::bsSingle;
    vcl::TScrollStyle FScrollBars = vcl::TScrollStyle::ssBoth;
    bool FShowTevHint = false;
    bool FShowTevLigne = false;
    int32_t FLeftCol = 1;
    int32_t FTopRow = 1;
    int32_t FDecalageColonne = 0;
    int32_t FScrollBarsVisibles = 0;
    // Element 0 is the count, element i + 1 the value of position i; empty
    // when the array does not exist (every position has the default).
    std::vector<int32_t> FLargeurs;
    std::vector<int32_t> FHauteurs;
    std::vector<int32_t> FTabStops;
};

} // namespace vsm
