#pragma once
// The list every screen shows: a rounded, skinned panel around one list
// control, with a vertical area on the right (command buttons, level buttons,
// added buttons and a scroll bar), a horizontal area at the bottom (two
// counters, added buttons and a scroll bar), a thin sort panel on top with up
// to two sort cursors, a free-zone message in the empty part of the list and
// the skin's colours. The panel republishes the list's properties and events
// with itself as the sender, so that a screen talks to the panel only.
//
// The list does not sort: its sort cursors tell the screen which keys
// changed, and the screen sorts and redraws.

#include "core/objects/ObjetInterfacable.h"
#include "ui/controls/OvArrondi.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/controls/OvPopupMenu.h"
#include "ui/controls/OvSkinnable.h"
#include "ui/controls/OvbsSkinControles.h"
#include "ui/lists/ControlesListe.h"
#include "ui/lists/MenuContextuel.h"
#include "ui/lists/TevStringList.h"

#include <QtCore/QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QImage;

namespace vsm {

class TOvSkinListe;
class TOvbsSkinData;

// ------------------------------------------------------------- counters

class TInfosLibelle {
public:
    TInfosLibelle(TOvSkinListe* AListe, TEtiquetteListe* ALabel) : FListe(AListe), FLabel(ALabel) {}
    TEtiquetteListe* Label() const { return FLabel; }
    QString Caption() const { return FLabel->Caption(); }
    void SetCaption(const QString& AValeur);
    int32_t Width() const { return FLabel->Width(); }
    void SetWidth(int32_t AValeur);
    bool Visible() const { return FLabel->Visible(); }
    void SetVisible(bool AValeur);
    bool Autosize() const { return FAutosize; }
    void SetAutosize(bool AValeur);
    TAlignment Alignment() const { return FLabel->Alignment; }
    void SetAlignment(TAlignment AValeur) { FLabel->Alignment = AValeur; }
    vcl::TFont& Font() { return FLabel->Font(); }
    QString Hint() const { return FLabel->Hint; }
    void SetHint(const QString& AValeur) { FLabel->Hint = AValeur; }
    // The list fills the caption itself.
    bool Automatique = true;

private:
    TOvSkinListe* FListe;
    TEtiquetteListe* FLabel; // owned by the horizontal area
    bool FAutosize = false;
};

class TInfosZoneLibre {
public:
    explicit TInfosZoneLibre(TOvSkinListe* AListe);
    ~TInfosZoneLibre();
    QString Caption() const { return FLabel->Caption(); }
    void SetCaption(const QString& AValeur);
    bool Visible() const { return FVisible; }
    void SetVisible(bool AValeur);
    TColor CouleurFond() const { return FPanneau->Color(); }
    void SetCouleurFond(TColor AValeur) { FPanneau->SetColor(AValeur); }
    TAlignment Alignment() const { return FLabel->Alignment; }
    void SetAlignment(TAlignment AValeur) { FLabel->Alignment = AValeur; }
    TTextLayout Layout() const { return FLabel->Layout; }
    void SetLayout(TTextLayout AValeur) { FLabel->Layout = AValeur; }
    vcl::TFont& Font() { return FLabel->Font(); }
    QString Hint() const { return FLabel->Hint; }
    void SetHint(const QString& AValeur) { FLabel->Hint = AValeur; }
    // Shows the message in the empty part of the list when it fits.
    void Actualiser();
    TPanneauListe* Panneau() const { return FPanneau.get(); }
    TEtiquetteListe* Etiquette() const { return FLabel; }

private:
    TOvSkinListe* FListe;
    std::unique_ptr<TPanneauListe> FPanneau;
    TEtiquetteListe* FLabel; // owned by FEtiquette
    std::unique_ptr<TEtiquetteListe> FEtiquette;
    bool FVisible = false;
};

// ------------------------------------------------------------ visibility

struct IRestaurationVisibilite : IInterface {
    static constexpr TGUID IID = "{CF872633-D6C4-4C7F-9D33-D6E6A770DD31}"_guid;
};

// Shows the list again, when it was visible, once the last reference goes.
class TRestaurationVisibilite : public TObjetInterfacable, public IRestaurationVisibilite {
    VSM_INTERFACES(TObjetInterfacable, IRestaurationVisibilite)
public:
    TRestaurationVisibilite(TOvSkinListe* AListe, bool AVisible) : FListe(AListe), FVisible(AVisible) {}
    ~TRestaurationVisibilite() override;

private:
    TOvSkinListe* FListe;
    bool FVisible;
};

// ----------------------------------------------------------- scroll areas

class TOvAscenseurListe : public TPanneauListe {
public:
    TOvAscenseurListe(TOvSkinListe* AListe, bool AVertical);
    ~TOvAscenseurListe() override;
    TOvbsSkinScrollBar& Barre() { return *FBarre; }
    TTevStringList& ListeInterne() const;
    bool Glissement() const { return FGlissement; }

    virtual void Disposer() = 0;
    // Arrow or page click: 0 up/left, 1 down/right, 2 page up/left, 3 page down/right.
    virtual void Defiler(int ACode);
    virtual void ActualiserPlage();
    virtual void ActualiserPosition() = 0;
    // Shows or hides the area by what it holds, then lays out the list.
    void MettreAJour();

    int32_t LargeurColonnesDefilables() const;
    int32_t LargeurVisibleDefilable() const;
    int32_t HauteurLignesDefilables() const;
    int32_t HauteurVisibleDefilable() const;

    // Buttons added by the screen.
    TOvFlatBoutonImage* AjouterBouton(int32_t APosition);
    void RetirerBouton(TOvFlatBoutonImage* ABouton);
    const std::vector<std::unique_ptr<TOvFlatBoutonImage>>& BoutonsAjoutes() const { return FBoutonsAjoutes; }

    // Mouse on the bar (press on the bar itself, and release).
    void AppuiBarre(bool ASurLaBarre);
    void RelachementBarre();

protected:
    void Resize() override;
    virtual bool ContenuVisible() const = 0;
    virtual void GlisserPouce() = 0;
    TOvSkinListe* FListe;
    std::unique_ptr<TOvbsSkinScrollBar> FBarre;
    std::vector<std::unique_ptr<TOvFlatBoutonImage>> FBoutonsAjoutes;
    bool FGlissement = false;
};

class TOvAscenseurHListe : public TOvAscenseurListe {
public:
    explicit TOvAscenseurHListe(TOvSkinListe* AListe);
    ~TOvAscenseurHListe() override;
    TEtiquetteListe* Etiquette1() const { return FEtiquette1.get(); }
    TEtiquetteListe* Etiquette2() const { return FEtiquette2.get(); }
    void Disposer() override;
    void Defiler(int ACode) override;
    void ActualiserPlage() override;
    void ActualiserPosition() override;

protected:
    bool ContenuVisible() const override;
    void GlisserPouce() override;

private:
    std::unique_ptr<TEtiquetteListe> FEtiquette1; // extraction counter
    std::unique_ptr<TEtiquetteListe> FEtiquette2; // selection counter
};

enum TypeBoutonListe : int { blCle, blCrayon, blPoubelle, blDeploiement, blStat, blCopie, blNombre };

class TOvAscenseurVListe : public TOvAscenseurListe {
public:
    explicit TOvAscenseurVListe(TOvSkinListe* AListe);
    ~TOvAscenseurVListe() override;
    void Disposer() override;
    void ActualiserPlage() override;
    void ActualiserPosition() override;
    std::unique_ptr<TOvFlatBoutonImage>& Bouton(TypeBoutonListe AType) { return FBoutons[AType]; }
    // Slots 0 to 4: levels; 5: without cumulation.
    std::unique_ptr<TOvFlatBoutonImage>& BoutonNiveau(int ASlot) { return FNiveaux[size_t(ASlot)]; }

protected:
    bool ContenuVisible() const override;
    void GlisserPouce() override;

private:
    std::array<std::unique_ptr<TOvFlatBoutonImage>, blNombre> FBoutons;
    std::array<std::unique_ptr<TOvFlatBoutonImage>, 6> FNiveaux;
};

// -------------------------------------------------------------- sort keys

using TypeTris = int32_t; // 1 or 2
using TypeTrisChanges = TEnsembleOptions<int32_t, uint8_t>;
using TTrisChangesEvent = std::function<void(TOvSkinListe* ASender, TypeTrisChanges ATrisChanges)>;

class TCurseurTri : public TPanneauListe {
public:
    TCurseurTri(TOvSkinListe* AListe, TypeTris ANumero);
    ~TCurseurTri() override;
    TypeTris Numero() const { return FNumero; }
    int32_t NumCol() const { return FColonne; }
    void SetNumCol(int32_t ACol);
    void SetNomCol(const QString& ANom);
    QString GetNomCol() const;
    QString GetLibelle() const { return FEtiquette->Caption(); }
    void SetLibelle(const QString& AValeur);
    void Placer();
    void Disposer();
    int32_t ColonneEvitee = 0;
    int32_t LargeurImage() const { return FLargeurImage; }
    TEtiquetteListe* Etiquette() const { return FEtiquette.get(); }
    TPanneauListe* Image() const { return FImage.get(); }
    bool Glissement() const { return FGlissement; }
    vcl::TBitmap* Bitmap() const { return FBitmap.get(); }

    // Mouse on the picture (ASurEtiquette false) or on the caption, in the
    // cursor's coordinates.
    void Appui(vcl::TMouseButton AButton, int AX, bool ASurEtiquette);
    void Deplacement(int AX, bool ASurEtiquette);
    void Relachement(int AX, bool ASurEtiquette);
    void DoubleClic();

protected:
    void Resize() override { Disposer(); }

private:
    int32_t XDepuis(int AX, bool ASurEtiquette) const;
    TOvSkinListe* FListe;
    TypeTris FNumero;
    std::unique_ptr<vcl::TBitmap> FBitmap;
    std::unique_ptr<TPanneauListe> FImage;
    std::unique_ptr<TEtiquetteListe> FEtiquette;
    int32_t FLargeurImage = 0;
    int32_t FHauteurImage = 0;
    int32_t FColonne = 0;
    bool FGlissement = false;
    int32_t FDecalagePrise = 0;
};

// ------------------------------------------------------------------ hints

// The application's hint window as the lists drive it: shown at a screen
// point with the hint text of a control, or withdrawn. Tests install their
// own; the default one is the application's hint window, whose class the
// hint manager chooses when one is hooked to the application.
struct TAfficheurHint {
    std::function<void(vcl::TCustomControl* AControle, vcl::TPoint APointEcran)> Activer;
    std::function<void()> Annuler;
};
// Installs AAfficheur (either part empty: the default one); gives the former.
TAfficheurHint PoserAfficheurHint(TAfficheurHint AAfficheur);

// ----------------------------------------------------------------- export

// Replacement texts of the pictures the image cache hands out, so that a
// cell that only draws a picture exports a text.
struct IFournisseurTexteRemplacementImage : IInterface {
    static constexpr TGUID IID = "{B268A32E-2232-4E78-A41A-84C91F311B9D}"_guid;
    // The text registered for the image the graphic was made from; empty
    // when the graphic is not the cache's or has no text.
    virtual QString TexteRemplacement(const QImage& AGraphic) = 0;
    virtual void EnregistrerTexteRemplacement(const QString& ATexte, const QString& ANomImage,
                                              const QString& AClasseGraphique) = 0;
};
// The provider the lists' copy and export use: none until the application
// sets it at start, cleared when it ends.
IPtr<IFournisseurTexteRemplacementImage>& FournisseurTexteRemplacementImage();

// Where a list goes in a group: the block-row (laid out one under the other)
// and the slot in it (left to right), both from 0.
struct TypePositionExportListe {
    int32_t Rangee = 0;
    int32_t Emplacement = 0;
};

struct TypeInfosExportListe {
    TOvSkinListe* Liste = nullptr; // none: an empty slot
    int32_t DecalageRow = 0;       // empty lines above the list's own
    int32_t DecalageCol = 0;       // separators before each of its lines
};

// Lists that one screen shows as one table: copying any of them copies all,
// laid out side by side and one under the other as on the screen.
struct IGestionExportCSVMultiListes : IInterface {
    static constexpr TGUID IID = "{319927A3-9A49-45B0-83EF-A3C4A8AD8A54}"_guid;
    virtual void ExporterTexte(QChar ASeparateur, QString& ATexte) = 0;
    virtual void AjouterListe(TOvSkinListe* AListe, TypePositionExportListe APosition, int32_t ADecalageRow,
                              int32_t ADecalageCol) = 0;
    // A list going away leaves its slot empty.
    virtual void RetirerListe(TOvSkinListe* AListe) = 0;
};

class TGestionExportCSVMultiListes : public TObjetInterfacable, public IGestionExportCSVMultiListes {
    VSM_INTERFACES(TObjetInterfacable, IGestionExportCSVMultiListes)
public:
    TGestionExportCSVMultiListes();
    ~TGestionExportCSVMultiListes() override;
    void ExporterTexte(QChar ASeparateur, QString& ATexte) override;
    // A negative position is refused (nothing placed).
    void AjouterListe(TOvSkinListe* AListe, TypePositionExportListe APosition, int32_t ADecalageRow,
                      int32_t ADecalageCol) override;
    void RetirerListe(TOvSkinListe* AListe) override;
    const std::vector<std::vector<TypeInfosExportListe>>& Placements() const { return FPlacements; }

private:
    std::vector<std::vector<TypeInfosExportListe>> FPlacements;
};

// ------------------------------------------------------------------ panel

class TOvSkinListe : public TOvPanelArrondi {
public:
    explicit TOvSkinListe(vcl::TCustomControl* AOwner = nullptr);
    ~TOvSkinListe() override;

    static constexpr int32_t LargeurBordure = 1;
    static constexpr int32_t LargeurAscenseur = 17;

    TTevStringList& Liste() const { return *FListe; }
    TOvCustomSkinnable& OvSkinInformations() { return *FSkinnable; }
    TColor Color() const { return TOvPanelArrondi::Color; }
    void SetColor(TColor AValeur);
    TOvAscenseurVListe& AscenseurV() { return *FAscenseurV; }
    TOvAscenseurHListe& AscenseurH() { return *FAscenseurH; }
    TPanneauListe& PanneauTri() { return *FPanneauTri; }
    TInfosLibelle& LibelleExtraction() { return *FLibelleExtraction; }
    TInfosLibelle& LibelleSelection() { return *FLibelleSelection; }
    TInfosZoneLibre& LibelleZoneLibre() { return *FZoneLibre; }
    // The rounded corner (bottom right, radius 8) is on.
    bool CoinArrondi() const { return FCoinArrondi; }
    static constexpr int32_t RayonArrondi = 8;

    // --------------------------------------------- forwarded properties
    int32_t ColCount() const { return FListe->ColCount(); }
    void SetColCount(int32_t AValeur);
    int32_t RowCount() const { return FListe->RowCount(); }
    void SetRowCount(int32_t AValeur) { FListe->SetRowCount(AValeur); }
    int32_t FixedCols() const { return FListe->FixedCols(); }
    void SetFixedCols(int32_t AValeur) { FListe->SetFixedCols(AValeur); }
    int32_t FixedRows() const { return FListe->FixedRows(); }
    void SetFixedRows(int32_t AValeur) { FListe->SetFixedRows(AValeur); }
    int32_t RightFixedCols() const { return FListe->RightFixedCols(); }
    void SetRightFixedCols(int32_t AValeur) { FListe->SetRightFixedCols(AValeur); }
    int32_t DefaultColWidth() const { return FListe->DefaultColWidth(); }
    void SetDefaultColWidth(int32_t AValeur) { FListe->SetDefaultColWidth(AValeur); }
    int32_t DefaultRowHeight() const { return FListe->DefaultRowHeight(); }
    void SetDefaultRowHeight(int32_t AValeur) { FListe->SetDefaultRowHeight(AValeur); }
    vcl::TBorderStyle BorderStyle() const { return FListe->BorderStyle(); }
    void SetBorderStyle(vcl::TBorderStyle AValeur) { FListe->SetBorderStyle(AValeur); }
    TTevOptions TevOptions() const { return FListe->TevOptions(); }
    void SetTevOptions(TTevOptions AValeur) { FListe->SetTevOptions(AValeur); }
    TListOptions Options() const { return FListe->Options(); }
    void SetOptions(TListOptions AValeur) { FListe->SetOptions(AValeur); }
    int32_t ColWidths(int32_t AIndex) const { return FListe->ColWidths(AIndex); }
    void SetColWidths(int32_t AIndex, int32_t AValeur) { FListe->SetColWidths(AIndex, AValeur); }
    int32_t RowHeights(int32_t AIndex) const { return FListe->RowHeights(AIndex); }
    void SetRowHeights(int32_t AIndex, int32_t AValeur) { FListe->SetRowHeights(AIndex, AValeur); }
    bool ColVisibleParNum(int32_t ANumero) const { return FListe->ColVisibleParNum(ANumero); }
    // Also replaces the sort cursors.
    void SetColVisibleParNum(int32_t ANumero, bool AVisible);
    int32_t NumColParNom(const QString& ANom) const { return FListe->NumColParNom(ANom); }
    int32_t NombreColonnes() const { return FListe->NombreColonnes(); }
    int32_t GetTopRow() const { return FListe->TopRow(); }
    void SetTopRow(int32_t AValeur) { FListe->SetTopRow(AValeur); }
    int32_t GetLeftCol() const { return FListe->LeftCol(); }
    void SetLeftCol(int32_t AValeur) { FListe->SetLeftCol(AValeur); }
    void SetNombreLignes(int32_t ANombre, int32_t AMode = 0, int32_t APremiere = 0) {
        FListe->SetNombreLignes(ANombre, AMode, APremiere);
    }

    TColor CreateColor() const { return FListe->CreateColor(); }
    void SetCreateColor(TColor A) { FListe->SetCreateColor(A); }
    TColor FixedColor() const { return FListe->FixedColor(); }
    void SetFixedColor(TColor A) { FListe->SetFixedColor(A); }
    vcl::TCursor HintCursor() const { return FListe->HintCursor; }
    void SetHintCursor(vcl::TCursor A) { FListe->HintCursor = A; }
    vcl::TCursor NormalCursor() const { return FListe->NormalCursor; }
    void SetNormalCursor(vcl::TCursor A) { FListe->NormalCursor = A; }
    int32_t DefaultMinColWidth() const { return FListe->DefaultMinColWidth(); }
    void SetDefaultMinColWidth(int32_t A) { FListe->SetDefaultMinColWidth(A); }
    bool DefaulTTevDrawing() const { return FListe->DefaulTTevDrawing; }
    void SetDefaulTTevDrawing(bool A) { FListe->DefaulTTevDrawing = A; }
    bool Editable() const { return FListe->Editable; }
    void SetEditable(bool A) { FListe->Editable = A; }
    int32_t ListLineWidth() const { return FListe->ListLineWidth(); }
    void SetListLineWidth(int32_t A) { FListe->SetListLineWidth(A); }
    bool ShowTevHint() const { return FListe->ShowTevHint(); }
    void SetShowTevHint(bool A) { FListe->SetShowTevHint(A); }
    bool ShowTevLigne() const { return FListe->ShowTevLigne(); }
    void SetShowTevLigne(bool A) { FListe->SetShowTevLigne(A); }
    QString LibelleCreationCourt() const { return FListe->LibelleCreationCourt; }
    void SetLibelleCreationCourt(const QString& A) { FListe->LibelleCreationCourt = A; }
    QString LibelleCreationLong() const { return FListe->LibelleCreationLong; }
    void SetLibelleCreationLong(const QString& A) { FListe->LibelleCreationLong = A; }
    uint32_t LigneSelectionnee(int32_t AIndex) const { return FListe->LigneSelectionnee(AIndex); }
    int32_t NumColParRangAffiche(int32_t R) const { return FListe->NumColParRangAffiche(R); }
    int32_t NumColParRang(int32_t R) const { return FListe->NumColParRang(R); }
    int32_t RangAfficheColParNum(int32_t N) const { return FListe->RangAfficheColParNum(N); }
    int32_t RangColParNum(int32_t N) const { return FListe->RangColParNum(N); }
    void SetRangColParNum(int32_t N, int32_t R) { FListe->SetRangColParNum(N, R); }
    int32_t RangColParNom(const QString& N) const { return FListe->RangColParNom(N); }
    void SetRangColParNom(const QString& N, int32_t R) { FListe->SetRangColParNom(N, R); }
    int32_t LargeurColParNum(int32_t N) const { return FListe->LargeurColParNum(N); }
    void SetLargeurColParNum(int32_t N, int32_t L) { FListe->SetLargeurColParNum(N, L); }
    int32_t LargeurColParNom(const QString& N) const { return FListe->LargeurColParNom(N); }
    void SetLargeurColParNom(const QString& N, int32_t L) { FListe->SetLargeurColParNom(N, L); }
    int32_t LargeurColMMParNum(int32_t N) const { return FListe->LargeurColMMParNum(N); }
    void SetLargeurColMMParNum(int32_t N, int32_t L) { FListe->SetLargeurColMMParNum(N, L); }
    QString NomColParNum(int32_t N) const { return FListe->NomColParNum(N); }
    void SetNomColParNum(int32_t N, const QString& A) { FListe->SetNomColParNum(N, A); }
    QString NomColParRangAffiche(int32_t R) const { return FListe->NomColParRangAffiche(R); }
    bool ColVisibleParNom(const QString& N) const { return FListe->ColVisibleParNom(N); }
    void SetColVisibleParNom(const QString& N, bool V) { SetColVisibleParNum(FListe->NumColParNom(N), V); }
    bool ColDispoParNum(int32_t N) const { return FListe->ColDispoParNum(N); }
    void SetColDispoParNum(int32_t N, bool V) { FListe->SetColDispoParNum(N, V); }
    bool ColDispoParNom(const QString& N) const { return FListe->ColDispoParNom(N); }
    void SetColDispoParNom(const QString& N, bool V) { FListe->SetColDispoParNom(N, V); }
    bool ColEditableParNum(int32_t N) const { return FListe->ColEditableParNum(N); }
    void SetColEditableParNum(int32_t N, bool V) { FListe->SetColEditableParNum(N, V); }
    bool ColEditableParNom(const QString& N) const { return FListe->ColEditableParNom(N); }
    void SetColEditableParNom(const QString& N, bool V) { FListe->SetColEditableParNom(N, V); }
    // Read from the list once the panel has a window, true before.
    bool Enabled() const { return true; }
    void SetOrdreEdition(int32_t N, int32_t R) { FListe->SetOrdreEdition(N, R); }
    void SetHintTitreParRangAffiche(int32_t R, const QString& T) { FListe->SetHintTitre(R, T.trimmed()); }
    QString GetNomColParPosition(int32_t AX) const { return FListe->NomColonneALaPosition(AX); }
    int32_t GetPositionColParNom(const QString& N) const { return FListe->PositionColonneParNom(N); }
    vcl::TRect RectangleCellule(int32_t C, int32_t R) const { return FListe->RectangleCellule(C, R); }
    TListCoord CelluleDuPoint(int32_t X, int32_t Y) const { return FListe->CelluleDuPoint(X, Y); }
    InfosDessin InfosDessinListe() const { return FListe->CalculerInfosDessin(); }
    TInfoColonne* InfoColonneParNum(int32_t N) const { return FListe->InfoColonneParNum(N); }
    void InvaliderLigne(int32_t R) { FListe->InvaliderLigne(R); }
    void InvaliderColonne(int32_t C) { FListe->InvaliderColonne(C); }
    TypeEnsembleCardinal GetLignesSelectionnees() const { return FListe->LignesSelectionnees(); }
    bool AjouterLigneSelectionnee(uint32_t L) { return FListe->AjouterLigneSelectionnee(L); }
    bool RetirerLigneSelectionnee(uint32_t L) { return FListe->RetirerLigneSelectionnee(L); }
    int32_t NombreLignesSelectionnees() const { return FListe->NombreLignesSelectionnees(); }
    void ViderSelection() { FListe->ViderSelection(); }
    void RendreSelectionVisible() { FListe->RendreSelectionVisible(); }
    vcl::TCanvas& GetCanvasDessin() { return FListe->GetCanvasDessin(); }
    // The object the screen associates with its list.
    void* GetObjetAssocie() const { return FObjetAssocie; }
    void SetObjetAssocie(void* A) { FObjetAssocie = A; }
    // Every column width and row height scaled by AM / AD.
    void ChangeScale(int32_t AM, int32_t AD);

    // ---------------------------------------------------------- columns
    int32_t AjouterInfoColonne(TInfoColonne* ADescripteur);
    int32_t AjouterColonne(const QString& ANom, int32_t ALargeur, const QString& AHintTitre,
                           TTevEditCellProc AEdition = {}, TTevDrawCellProc ADessin = {},
                           TTevDrawCellProc ADessinCreation = {}, TTevDrawCellProc ADessinTitre = {});
    int32_t AjouterColonneMethodes(const QString& ANom, int32_t ALargeur, const QString& AHintTitre,
                                   TTevEditCellProc AEdition = {}, TTevDrawCellProc ADessin = {},
                                   TTevDrawCellProc ADessinCreation = {}, TTevDrawCellProc ADessinTitre = {}) {
        return AjouterColonne(ANom, ALargeur, AHintTitre, std::move(AEdition), std::move(ADessin),
                              std::move(ADessinCreation), std::move(ADessinTitre));
    }
    int32_t AjouterColonneMethodesMM(const QString& ANom, int32_t ALargeur, int32_t ALargeurMM,
                                     const QString& AHintTitre, TTevEditCellProc AEdition = {},
                                     TTevDrawCellProc ADessin = {}, TTevDrawCellProc ADessinCreation = {},
                                     TTevDrawCellProc ADessinTitre = {});
    // With AMasquer and a visible panel, the panel stays hidden until the
    // returned guard is released.
    IPtr<IRestaurationVisibilite> SupprimerColonnes(bool AMasquer);

    // ------------------------------------------------------------ sizes
    int32_t LargeurColIdealeParNum(int32_t ANumero) const;
    int32_t LargeurColIdealeParNom(const QString& ANom) const;
    int32_t HauteurTotale() const;
    int32_t HauteurPourLignes(int32_t ANombre) const;
    int32_t LargeurTotale() const;
    int32_t LargeurHorsColonnes() const;
    int32_t HauteurPanneauTri() const;
    vcl::TRect RectangleZoneLibre() const;
    int32_t XAffichageVersListe(int32_t AX) const;
    int32_t XListeVersAffichage(int32_t AX) const;

    vcl::TScrollStyle ScrollBars() const;
    void SetScrollBars(vcl::TScrollStyle AValeur);

    // Lays out the sort panel, both areas and the list.
    void DisposerControles();
    void RecalerDebutAffichage();
    void AjusterCoinsArrondis();
    void ActualiserLibelles();
    void InitialiserSkin(TOvbsSkinData* ASkinData);
    // Recolours a picture from the pictures' colour set to the skin's.
    void AdapterImageAuSkin(vcl::TBitmap& AImage);
    bool SkinInitialise();
    void Invalidate() override;

    // ------------------------------------------------- buttons and levels
    bool AvecBouton(TypeBoutonListe AType) const;
    void SetAvecBouton(TypeBoutonListe AType, bool AValeur);
    bool AvecBoutonCle() const { return AvecBouton(blCle); }
    void SetAvecBoutonCle(bool A) { SetAvecBouton(blCle, A); }
    bool AvecBoutonCrayon() const { return AvecBouton(blCrayon); }
    void SetAvecBoutonCrayon(bool A) { SetAvecBouton(blCrayon, A); }
    bool AvecBoutonPoubelle() const { return AvecBouton(blPoubelle); }
    void SetAvecBoutonPoubelle(bool A) { SetAvecBouton(blPoubelle, A); }
    bool AvecBoutonDeploiement() const { return AvecBouton(blDeploiement); }
    void SetAvecBoutonDeploiement(bool A) { SetAvecBouton(blDeploiement, A); }
    bool AvecBoutonStat() const { return AvecBouton(blStat); }
    void SetAvecBoutonStat(bool A) { SetAvecBouton(blStat, A); }
    bool AvecBoutonExportCSV() const { return AvecBouton(blCopie); }
    void SetAvecBoutonExportCSV(bool A) { SetAvecBouton(blCopie, A); }
    bool EstDeployee() const;
    void SetEstDeployee(bool AValeur);
    bool EstStatistique() const;
    void SetEstStatistique(bool AValeur);
    void SetHintBoutonCle(const QString& ATexte);
    void SetHintBoutonPoubelle(const QString& ATexte);
    QString GetHintBoutonPoubelle() const;
    void SetHintBoutonDeploiement(const QString& ATexte);
    bool BoutonPoubelleActif() const;
    void SetBoutonPoubelleActif(bool AValeur);
    void SetBoutonCrayonActif(bool AValeur);
    TOvFlatBoutonImage* AjouterBoutonAscenseur(bool AVertical, int32_t APosition);
    void RetirerBoutonAscenseur(bool AVertical, TOvFlatBoutonImage* ABouton);
    int32_t NombreNiveaux() const { return FNombreNiveaux; }
    void SetNombreNiveaux(int32_t AValeur);
    int32_t NiveauCourant() const { return FNiveauCourant; }
    void SetNiveauCourant(int32_t AValeur);
    bool AvecBoutonSansCumul() const;
    void SetAvecBoutonSansCumul(bool AValeur);
    QString HintBoutonNiveau(int32_t AK) const;
    void SetHintBoutonNiveau(int32_t AK, const QString& ATexte);
    // Puts the list, or its whole group, on the clipboard as text: cells
    // separated by tabulations, lines ended by CR LF. ANomsColonnes receives
    // the names of columns whose pictures have no text.
    void CopierListe(QStringList* ANomsColonnes = nullptr);
    // The list's text as the copy gives it, without the clipboard.
    QString TexteCopie(QStringList* ANomsColonnes = nullptr);
    // The list's lines for an export: one per row, cells joined by ASeparateur.
    void ExtraireLignes(QChar ASeparateur, std::vector<QString>& ALignes, int32_t& ANombreColonnes,
                        QStringList* ANomsColonnes = nullptr);
    // The group the list belongs to, or none; the group lives as long as a
    // list of it does.
    IPtr<IGestionExportCSVMultiListes> GestionExportCSVMultiListes;

    // ---------------------------------------------------------- sorting
    int32_t NombreTris() const { return FNombreTris; }
    void SetNombreTris(int32_t AValeur);
    TCurseurTri* CurseurTri(TypeTris ANumero);
    TCurseurTri* CurseurTriExistant(TypeTris ANumero) const { return FCurseurs[size_t(ANumero - 1)].get(); }
    QString LibelleTri(int32_t ANumero) const;
    void SetLibelleTri(int32_t ANumero, const QString& AValeur);
    QString NomColTri(int32_t ANumero) const;
    void SetNomColTri(int32_t ANumero, const QString& AValeur);
    void ReplacerCurseursTri();
    void ConstruireMenuTri();
    TOvSkinPopupMenu* MenuTri() const { return FMenuTri.get(); }
    // The release of the left button on the sort panel, at AX in its coordinates.
    void CliquerPanneauTri(vcl::TMouseButton AButton, int AX, int AY);
    void SignalerChangementTri(TCurseurTri* ACurseur, bool ARelancer, int32_t ANouvelle, int32_t AAncienne);
    TypeTrisChanges TrisChanges;
    bool TriUtilisateur = false;
    QString NomColonneClicTri;
    TTrisChangesEvent SurTrierColonnes;
    TTrisChangesEvent SurInverserTri;

    // ------------------------------------------------------------ events
    using TEvenement = std::function<void(vcl::TCustomControl* ASender)>;
    using TEvenementCellule = std::function<bool(vcl::TCustomControl* ASender, const TListCoord& ACellule)>;
    TEvenement SurDebutNavigation, SurFinNavigation, SurCopierListe;
    TEvenement OnBoutonCleClick, OnBoutonCrayonClick, OnBoutonPoubelleClick, OnBoutonDeploiementClick,
        OnBoutonStatClick, OnBoutonNiveauClick;
    std::function<void(vcl::TCustomControl*, int32_t, int32_t, vcl::TRect&, TListTevDrawState)> OnDrawCell;
    std::function<void(vcl::TCustomControl*, int32_t, int32_t)> OnRowMoved, OnColumnMoved;
    std::function<void(vcl::TCustomControl*, int32_t, int32_t, bool&)> OnSelectCell;
    std::function<void(vcl::TCustomControl*, const TListCoord&, const TListCoord&)> OnPreTopLeftChanged;
    std::function<void(vcl::TCustomControl*, vcl::TMouseButton, vcl::TShiftState, int32_t, int32_t)> SurDeplacement;
    TEvenement SurModification, SurSelection, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs;
    std::function<QString(vcl::TCustomControl*, int32_t, int32_t)> SurAccederInfoFantome, OnTevHint;
    TEvenement OnColWidthsChanged, OnRowHeightsChanged, OnRowCountChanged, OnTopLeftChanged, SurAfficherInfos;
    std::function<void(vcl::TCustomControl*, int32_t)> SurTailleColonneChangee;
    TEvenementCellule SurAccederAuPremier, SurAvancer;
    std::function<bool(vcl::TCustomControl*)> SurCreation;
    std::function<int32_t(vcl::TCustomControl*, const QString&)> SurParseur;
    TEvenementCellule SurRequeteSelection, SurRequeteSuppression, SurRequeteDeplacement, SurRequeteModification,
        SurRequeteCreation;
    std::function<void(vcl::TCustomControl*, TColor&, TColor&)> SurAccederCouleursFantome;
    // These go to the list itself, whose sender they name.
    void SetSurContinuerEdition(decltype(TTevStringList::SurContinuerEdition) A) { FListe->SurContinuerEdition = A; }
    void SetSurTerminerEdition(decltype(TTevStringList::SurTerminerEdition) A) { FListe->SurTerminerEdition = A; }
    void SetSurTerminerCreation(decltype(TTevStringList::SurTerminerCreation) A) { FListe->SurTerminerCreation = A; }

    bool DoubleBufferListe = true;
    bool HintDynamique = false;
    bool HintSurTitres = false;
    bool EnDestruction() const { return FEnDestruction; }

    // Hands the drag events of every owned control to the panel.
    void RedirigerGlisserDeposer(vcl::TCustomControl* AControle);

    // ---------------------------------------- colours for the screens' drawing
    // The skinned list that owns ASender (an inner list drawing with the skin's
    // colours), or none.
    static TOvSkinListe* ListeSkinneeDe(const vcl::TCustomControl* ASender);
    // The background of a tree level; ANombreNiveaux -1: the list's own count.
    // The deepest level (ANiveau = ANombreNiveaux) is the lightest.
    static TColor CouleurFondNiveau(const vcl::TCustomControl* ASender, int32_t ANiveau,
                                    int32_t ANombreNiveaux = -1);
    static TColor CouleurFondTitre(const vcl::TCustomControl* ASender);
    static TColor CouleurFondSkin(const vcl::TCustomControl* ASender, bool ASombre);
    static TColor CouleurPoliceSkin(const vcl::TCustomControl* ASender, bool ASombre);
    static TColor CouleurFondCelluleTitre(const vcl::TCustomControl* ASender);
    static TColor CouleurPoliceCelluleTitre(const vcl::TCustomControl* ASender);
    static TColor CouleurFonceeSkin(const vcl::TCustomControl* ASender);
    static TColor CouleurBlancheSkin(const vcl::TCustomControl* ASender);
    static TColor CouleurMoyenneSkin(const vcl::TCustomControl* ASender);
    static void JeuCouleursListe(const vcl::TCustomControl* ASender, TJeuxCouleurs& AJeu);

    // -------------------------------------------------------- popup menus
    // The list's popup menu, made on first use and then the panel's PopupMenu.
    TOvSkinPopupMenu* GetPopupMenuSkin();
    // Replaces the kept reference only: attaches nothing, frees nothing.
    void SetPopupMenuSkin(TOvSkinPopupMenu* AValeur) { FPopupMenuSkin = AValeur; }
    // The context-menu builder over GetPopupMenuSkin, made on first use.
    TMenuContextuel* GetMenuContextuel();

    // -------------------------------------------------------------- hints
    // The hint text of a cell (AColonne: display rank from 1; ALigne: line);
    // may change the column name and add to the text's width.
    std::function<QString(TOvSkinListe* ASender, int32_t AColonne, int32_t ALigne, QString& ANomCol,
                          int32_t& ALargeurSup)>
        SurAccederHint;
    // True: the hint shows even when the text fits its column.
    std::function<bool(TOvSkinListe* ASender, int32_t aNumLigne, const QString& aNomCol)> SurAutoriserHint;
    // Decides the hint of the cell under (AX, AY), in the inner list's client
    // coordinates; run on every mouse move over the inner list.
    void ActualiserHint(int AX, int AY);
    // Clears and withdraws the hint; the next move shows it again.
    void OublierHint();
    // The last cell whose hint was decided (display rank, line); (-1, -1) none.
    vcl::TPoint MemoireHint() const { return FMemoireHint; }
    // The drag ghost's colours when the screen gives none.
    void CouleursFantomeParDefaut(TColor& ACouleurForme, TColor& ACouleurFond);

    // ------------------------------------------------------- test drivers
    // A left click at the centre of the first shown cell of a line, as the
    // user gives it; nothing for a line out of view.
    void CliquerLigne(int32_t ALigne);
    // The same for each line; with more than one, Ctrl is held throughout.
    void CliquerLignes(const std::vector<int32_t>& ALignes);

protected:
    virtual std::unique_ptr<TTevStringList> CreerListe(vcl::TCustomControl* AOwner);
    virtual TColor CouleurCreationSkin() { return clWhite; }
    virtual TColor CouleurTexteSkin() { return FListe->CouleurTexteCreation(); }
    void Resize() override;
    void Paint() override;
    void DoContextPopup(vcl::TPoint AMousePos, bool& AHandled) override;
    // Runs the rest of the construction (the virtual list maker included).
    void Construire();

private:
    friend class TOvAscenseurListe;
    friend class TCurseurTri;
    void Relier();
    void AppliquerCouleurs(const TJeuxCouleurs& AJeu, TColor ACreation, TColor ATexteCreation);
    std::unique_ptr<TOvFlatBoutonImage> CreerBouton(const QString& AImage);
    void ActualiserBoutonsNiveau();
    void CliquerNiveau(TOvFlatBoutonImage* ABouton);

    bool FEnDestruction = false;
    bool FCoinArrondi = false;
    std::unique_ptr<TOvCustomSkinnable> FSkinnable;
    std::unique_ptr<TPanneauListe> FPanneauTri;
    std::unique_ptr<TTevStringList> FListe;
    std::unique_ptr<TOvAscenseurVListe> FAscenseurV;
    std::unique_ptr<TOvAscenseurHListe> FAscenseurH;
    std::unique_ptr<TInfosLibelle> FLibelleExtraction;
    std::unique_ptr<TInfosLibelle> FLibelleSelection;
    std::unique_ptr<TInfosZoneLibre> FZoneLibre;
    std::array<std::unique_ptr<TCurseurTri>, 2> FCurseurs;
    std::unique_ptr<TOvSkinPopupMenu> FMenuTri;
    // The popup menu made by the list, and the one it uses (the same unless
    // a screen replaced it).
    std::unique_ptr<TOvSkinPopupMenu> FPopupMenuSkinPossede;
    TOvSkinPopupMenu* FPopupMenuSkin = nullptr;
    std::unique_ptr<TMenuContextuel> FMenuContextuel;
    vcl::TPoint FMemoireHint{-1, -1};
    // Where the click of a test driver happens.
    bool CliquerLigneAvec(int32_t ALigne, vcl::TShiftState AShift);
    // The context request goes to the parent, as the platform does with an
    // unhandled one.
    void PasserMenuAuParent(vcl::TPoint AMousePos);
    int32_t FNombreTris = 0;
    int32_t FNombreNiveaux = 0;
    int32_t FNiveauCourant = 0;
    void* FObjetAssocie = nullptr;
};

} // namespace vsm
