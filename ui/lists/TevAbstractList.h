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
#include "ui/controls/Fantome.h"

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
    // Fixed cells get a light edge along their top (and left).
    bool Ctl3D = true;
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

    // ------------------------------------------------------------ painting
    // The colour set: each colour reads its stored value while the switch is
    // on, the control's own colours otherwise; a setter stores only while the
    // switch is on.
    void SetAvecCouleursSkin(bool AValeur);
    TColor CouleurSelection() const;
    TColor CouleurFond() const;
    TColor CouleurLignes() const;
    TColor CouleurLignesFixes() const;
    TColor CouleurTexteFixe() const;
    TColor CouleurTexteCreation() const;
    void SetCouleurSelection(TColor AValeur);
    void SetCouleurFond(TColor AValeur);
    void SetCouleurLignes(TColor AValeur);
    void SetCouleurLignesFixes(TColor AValeur);
    void SetCouleurTexteFixe(TColor AValeur);
    void SetCouleurTexteCreation(TColor AValeur);
    // Captions of the creation line ("< %s >").
    QString LibelleCreationLong;
    QString LibelleCreationCourt;
    // Where every drawing goes: the capture canvas while a content extraction
    // runs, else the control's canvas.
    vcl::TCanvas& GetCanvasDessin();
    void SetCanvasCapture(vcl::TCanvas* ACanvas) { FCanvasCapture = ACanvas; }

    // -------------------------------------------------------------- events
    using TEvenementListe = std::function<void(vcl::TCustomControl* ASender)>;
    using TEvenementCellule = std::function<bool(vcl::TCustomControl* ASender, const TListCoord& ACellule)>;
    // At the start of every paint and after every selection change.
    TEvenementListe SurAfficherInfos;
    // Around the data rows of one cell area: the owner saves its record
    // cursor, moves it to the first row, then to each next row, and puts it
    // back (the results of SurAccederAuPremier and SurAvancer are not used).
    TEvenementListe SurSauverPointeurs;
    TEvenementListe SurRestaurerPointeurs;
    TEvenementCellule SurAccederAuPremier;
    TEvenementCellule SurAvancer;
    TEvenementListe OnColWidthsChanged;
    TEvenementListe OnRowHeightsChanged;
    // After every selection change (then SurAfficherInfos).
    TEvenementListe SurSelection;
    // Permission requests; not assigned, they allow.
    TEvenementCellule SurRequeteSelection;
    TEvenementCellule SurRequeteCreation;
    TEvenementCellule SurRequeteModification;
    TEvenementCellule SurRequeteSuppression;
    TEvenementCellule SurRequeteDeplacement;
    // A creation is asked for; false when not assigned.
    std::function<bool(vcl::TCustomControl* ASender)> SurCreation;
    TEvenementListe SurModification;
    // The selected lines are to be deleted.
    TEvenementListe SurSuppression;
    // Dragged lines were dropped (button, shift state, client point).
    std::function<void(vcl::TCustomControl* ASender, vcl::TMouseButton AButton, vcl::TShiftState AShift, int32_t AX,
                       int32_t AY)>
        SurDeplacement;
    // Incremental search: the line (from 1) whose text starts with the search
    // text, negative when none does.
    std::function<int32_t(vcl::TCustomControl* ASender, const QString& AChaine)> SurParseur;

    // Text of the drag window for a cell; colours of the drag window.
    std::function<QString(vcl::TCustomControl* ASender, int32_t ACol, int32_t ARow)> SurAccederInfoFantome;
    std::function<void(vcl::TCustomControl* ASender, TColor& ACouleurFond, TColor& ACouleurForme)>
        SurAccederCouleursFantome;
    // Hint text of a title cell.
    std::function<QString(vcl::TCustomControl* ASender, int32_t ACol, int32_t ARow)> OnTevHint;

    // ---------------------------------------------------------------- mouse
    // The cursor outside title hints, and the one over a title with a hint.
    vcl::TCursor NormalCursor = vcl::crDefault;
    vcl::TCursor HintCursor = 2;
    bool FantomeAffiche() const { return FFantomeAffiche; }
    bool BulleAffichee() const { return FBulleAffichee; }
    // The popup window (drag window or title hint), when one is up.
    TFantome* FenetreInfo() const { return FFenetreInfo.get(); }
    int32_t OrigineDeplacement() const { return FOrigineDeplacement; }
    int32_t CibleDeplacement() const { return FCibleDeplacement; }
    int32_t ColonneRedimensionnee() const { return FColonneRedimensionnee; }
    int32_t PositionRedimensionnement() const { return FPositionRedimensionnement; }
    // Frees the popup window and switches hints back on.
    void DetruireFenetreInfo();
    // The hint text of a title cell: OnTevHint, else the column's title hint.
    QString TexteBulleTitre(int32_t ACol, int32_t ARow);
    // Switches the control's hints off (false) and back on (true); each call
    // acts only after its opposite, the first one switching off.
    void ActiverBulles(bool AActif);
    // The column boundary under a title point, if any: EtatGrille becomes 3.
    void CalculerEtatRedimensionnement(int32_t AX, int32_t AY);
    // Starts dragging the pressed lines (the drag timer's handler).
    void DemarrerGlisser();

    // ------------------------------------------------------------ selection
    // Without notification or repaint.
    bool AjouterLigneSelectionnee(uint32_t ALigne);
    bool RetirerLigneSelectionnee(uint32_t ALigne);
    void ViderSelection();
    bool EstLigneSelectionnee(uint32_t ALigne) const;
    // Repaints and notifies.
    void DeselectionnerTout();
    // The set becomes the given values, each plus FixedRows; the whole
    // control is repainted, nothing is notified.
    void SetLignesSelectionnees(const TypeEnsembleCardinal& AValeurs);
    // Replaces the set and repaints the rows of the old and new lines.
    void SetSelectionLignes(const TypeEnsembleCardinal& AEnsemble);
    // The line of a data cell becomes the whole selection (when it may be selected).
    void SelectionnerLigne(TListCoord ACellule);
    // Ctrl+click: the line leaves or joins the selection.
    void BasculerLigne(TListCoord ACellule);
    // Shift+click: the lines from the selection's nearest end to this one.
    void EtendreSelection(TListCoord ACellule);
    // SurSelection, then SurAfficherInfos.
    void FaireSelection();

    // The current cell (and the anchor with ADeplacerAncre); never scrolls.
    void DeplacerCourant(int32_t ACol, int32_t ARow, bool ADeplacerAncre);
    void DeplacerCourantEtCliquer(int32_t ACol, int32_t ARow, bool ADeplacerAncre);

    // Invalidation.
    void InvaliderCellule(int32_t ACol, int32_t ARow);
    void InvaliderLigne(int32_t ARow);
    void InvaliderColonne(int32_t ACol);
    void InvaliderLignes(const TypeEnsembleCardinal& AEnsemble);
    void InvaliderZone(TListCoord AHautGauche, TListCoord ABasDroite);
    void InvaliderListe();

    // The text typed for the incremental search.
    const QString& TexteRecherche() const { return FTexteRecherche; }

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
    // Permissions and actions the owner may take over.
    virtual bool FaireCreation();
    virtual void FaireModification();
    virtual void FaireSuppression();
    virtual void FaireDeplacement(vcl::TMouseButton AButton, vcl::TShiftState AShift, int32_t AX, int32_t AY);
    virtual bool PeutSupprimer(TListCoord ACellule);
    virtual bool PeutDeplacer(TListCoord ACellule);
    virtual bool PeutSelectionner(TListCoord ACellule);
    virtual bool PeutCreer(TListCoord ACellule);
    virtual bool PeutModifier(TListCoord ACellule);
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

    // The platform's paint request.
    void Paint() override;
    void DessinerLignes(int32_t AStartX, int32_t AStartY, int32_t AStopX, int32_t AStopY, int32_t ACol0, int32_t ARow0,
                        bool AVert, bool AHorz, TColor ACouleurOn, TColor ACouleurOff, const InfosDessin& AInfos);
    void DessinerCellules(int32_t ACol0, int32_t ARow0, int32_t AStartX, int32_t AStopX, int32_t AStartY,
                          int32_t AStopY, TColor ACouleurZone, TListTevDrawState AEtatInclus,
                          const InfosDessin& AInfos);
    void DessinerTexteCreation(const InfosDessin& AInfos);

    // Mouse.
    void MouseDown(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) override;
    void MouseMove(vcl::TShiftState AShift, int AX, int AY) override;
    void MouseUp(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) override;
    void DblClick() override;
    void MouseLeave() override;
    // The list has column descriptors whose titles may carry hints.
    virtual bool AvecBullesTitres() const { return false; }
    virtual QString HintColonneTitre(int32_t) { return {}; }
    // A creation on the creation line, a modification of a data cell (the
    // plain engine: without an edit order the owner takes over).
    virtual void LancerCreation(TListCoord ACellule);
    virtual void LancerModification(TListCoord ACellule);
    virtual void ColonneDeplacee(int32_t AAncienne, int32_t ANouvelle) = 0;
    virtual void LigneDeplacee(int32_t, int32_t) {}
    // The sizing and move lines: each call shows or hides the line (drawn in
    // exclusive or over the cells at the end of every paint).
    void DessinerLigneRedimensionnement();
    void DessinerLigneDeplacement();
    void DessinerIndicateurs();

    // Keyboard, focus and context menu.
    void KeyDown(uint16_t& AKey, vcl::TShiftState AShift) override;
    void KeyPress(QChar& AKey) override;
    uint32_t WMGetDlgCode() override;
    void DoEnter() override;
    void DoExit() override;
    void DoContextPopup(vcl::TPoint AMousePos, bool& AHandled) override;
    // Repaints what changed between the former current-to-anchor range and
    // the present one.
    void SelectionDeplacee(TListCoord AAncienCourant, TListCoord AAncienneAncre);
    // Moves the view and the selection after a key (steps shared by the
    // arrow keys and the incremental search).
    void SuivreNouvelleLigne(TListCoord ANouveau, TListCoord ANouveauHautGauche, int32_t AHauteurPage, bool ADeplace,
                             bool ADeplacerAncre);
    // While the Delete key deletes lines.
    bool FSuppressionEnCours = false;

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
    vcl::TCanvas* FCanvasCapture = nullptr;
    // Mouse.
    struct TListTimer : vcl::TTimer {
        vcl::TPoint PointAppui;
        TListCoord CelluleAppui;
    };
    std::unique_ptr<TFantome> FFenetreInfo;
    std::unique_ptr<TListTimer> FTimerGlisser;
    vcl::TPoint FPointAppuiClient;
    bool FFantomeAffiche = false;
    bool FBulleAffichee = false;
    bool FBullesCoupees = false;
    bool FShowHintGarde = false;
    int32_t FOrigineDeplacement = -1;
    int32_t FCibleDeplacement = -1;
    int32_t FColonneRedimensionnee = -1;
    int32_t FPositionRedimensionnement = 0;
    int32_t FDecalageRedimensionnement = 0;
    bool FLigneRedimensionnementVisible = false;
    bool FLigneDeplacementVisible = false;
    bool EtatRedimensionnementAuPoint(int32_t AX, int32_t AY, int32_t& AColonne, int32_t& APosition,
                                      int32_t& ADecalage) const;
    void CreerFenetreBulle();
    void CreerFenetreGlisser();
    void PlacerBulle(TListCoord ACellule);
    vcl::TRect ZoneLigneDeplacement() const;
    TColor FCouleurSelection = clHighlight;
    TColor FCouleurFond = clWindow;
    TColor FCouleurLignes = 0xC0C0C0;
    TColor FCouleurLignesFixes = clBlack;
    TColor FCouleurTexteFixe = clBlack;
    TColor FCouleurTexteCreation = clBlack;
};

// The last key pressed in any list, and the shift state of the last mouse
// event of any list.
extern uint16_t DerniereToucheListes;
extern vcl::TShiftState DernierShiftListes;
// The cell where the mouse last went down in a list, and the last cell the
// drag window showed.
extern TListCoord CelluleAppuiListes;
extern TListCoord DerniereCelluleListes;

// Interaction modes (ModeInteraction).
inline constexpr int32_t cModeCreation = 2;
inline constexpr int32_t cModeGlisserSuppression = 4;
inline constexpr int32_t cModeModification = 8;
inline constexpr int32_t cModeGlisserDeplacement = 64;

// The list that publishes its drawing, moving and selection events.
class TTevDrawAbstractList : public TTevCustomAbstractList {
public:
    using TTevCustomAbstractList::TTevCustomAbstractList;

    // (Sender, Col, Row, Rect, State): the owner draws a cell; it may change
    // the rectangle it is given, the control goes on with its own.
    std::function<void(vcl::TCustomControl* ASender, int32_t ACol, int32_t ARow, vcl::TRect& ARect,
                       TListTevDrawState AState)>
        OnDrawCell;
    TEvenementListe OnRowCountChanged;
    TEvenementListe OnTopLeftChanged;
    // Before the current cell moves; ACanSelect starts true.
    std::function<void(vcl::TCustomControl* ASender, int32_t ACol, int32_t ARow, bool& ACanSelect)> OnSelectCell;
    std::function<void(vcl::TCustomControl* ASender, const TListCoord& AAncien, const TListCoord& ANouveau)>
        OnPreTopLeftChanged;

protected:
    void NombreLignesChange() override;
    void DessinerContenuCellule(int32_t ACol, int32_t ARow, const vcl::TRect& ARect, TListTevDrawState AState) override;
    void AvantChangementHautGauche(TListCoord AAncien, TListCoord ANouveau) override;
    void HautGaucheChange() override;
    bool SelectionnerCellule(int32_t ACol, int32_t ARow) override;
    void ColonneDeplacee(int32_t AAncienne, int32_t ANouvelle) override;
    void LigneDeplacee(int32_t AAncienne, int32_t ANouvelle) override;

public:
    // After a column or row was moved by the mouse (old and new positions).
    std::function<void(vcl::TCustomControl* ASender, int32_t AAncienne, int32_t ANouvelle)> OnColumnMoved;
    std::function<void(vcl::TCustomControl* ASender, int32_t AAncienne, int32_t ANouvelle)> OnRowMoved;
};

} // namespace vsm
