#pragma once
// The list that screens use: every grid column has a descriptor with a
// stable number, a name, a width and a title hint, and virtual operations
// that draw and edit its cells. Columns can be reordered, hidden and shown;
// the grid's columns are always rebuilt from the displayed ones (display
// rank r is grid column r - 1).
//
// The list also runs in-place editing: a creation walks the edit order of the
// columns on the creation line, a modification goes from cell to cell by the
// key that closed each entry. The descriptor's edit procedure opens the
// entry field and returns when it is closed, with its closing key.

#include "core/containers/AssociationStringCardinal.h"
#include "ui/controls/ListePositionnelle.h"
#include "ui/controls/Saisies.h"
#include "ui/lists/TevAbstractList.h"

#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <vector>

class QImage;

namespace vsm {

class TTevStringList;

// Set while an edit procedure of any list runs.
extern bool EditionListeEnCours;

// Shows the warnings about column names (a plain message box); tests replace it.
using TAfficheurAvertissement = std::function<void(const QString& ATexte)>;
TAfficheurAvertissement ChangerAfficheurAvertissementColonnes(TAfficheurAvertissement AAfficheur);

class TInfoColonne {
public:
    TInfoColonne(const QString& ANom, int32_t ALargeur, const QString& ADefaultHintCelluleTitre);
    TInfoColonne(const QString& ANom, int32_t ALargeur, int32_t ALargeurMM, const QString& ADefaultHintCelluleTitre);
    virtual ~TInfoColonne() = default;

    virtual bool Editable() const { return FEditable; }
    void SetEditable(bool AValeur) { FEditable = AValeur; }
    virtual QString HintCelluleTitre() { return FDefaultHintCelluleTitre; }
    virtual void DessinerCellule(int32_t, int32_t, vcl::TRect&, TListTevDrawState) {}
    virtual void DessinerCelluleTitre(int32_t, int32_t, vcl::TRect&, TListTevDrawState) {}
    virtual void DessinerCelluleCreation(int32_t, int32_t, vcl::TRect&, TListTevDrawState) {}
    virtual void AppliquerProcedureEdition(int32_t, int32_t, TypeToucheDeValidation&, bool&) {}
    virtual bool EditableAvecProcedureEdition() { return Editable(); }

    bool FEditable = true;
    TTevStringList* TevStringList = nullptr;
    QString FDefaultHintCelluleTitre;
    QString Nom;
    int32_t Largeur = 0;
    int32_t LargeurMM = 0;
    int32_t Numero = 0;
    bool Autorisee = true;
};

using TTevDrawCellProc = std::function<void(TTevStringList* AListe, int32_t ACol, int32_t ARow, vcl::TRect& ARect,
                                            TListTevDrawState AState)>;
using TTevEditCellProc = std::function<void(TTevStringList* AListe, int32_t ACol, int32_t ARow,
                                            TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition)>;

// The generic descriptor that forwards to procedures. A plain procedure and a
// method are the same callable here, so one slot of each kind is kept.
class TInfoColonneCallbacks : public TInfoColonne {
public:
    using TInfoColonne::TInfoColonne;

    TTevDrawCellProc ProcedureDrawCellTitre;
    TTevDrawCellProc ProcedureDrawCellCreation;
    TTevDrawCellProc ProcedureDrawCell;
    TTevEditCellProc ProcedureEdition;

    void SetDrawCell(TTevDrawCellProc AProc) { ProcedureDrawCell = std::move(AProc); }
    void SetDrawCellTitre(TTevDrawCellProc AProc) { ProcedureDrawCellTitre = std::move(AProc); }
    void SetDrawCellCreation(TTevDrawCellProc AProc) { ProcedureDrawCellCreation = std::move(AProc); }
    void SetDrawCellEdition(TTevEditCellProc AProc) { ProcedureEdition = std::move(AProc); }

    void DessinerCellule(int32_t ACol, int32_t ARow, vcl::TRect& ARect, TListTevDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, vcl::TRect& ARect, TListTevDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, vcl::TRect& ARect, TListTevDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;
    bool AvecProcedureEdition() const { return bool(ProcedureEdition); }
    bool EditableAvecProcedureEdition() override { return Editable() && AvecProcedureEdition(); }
};

class TTevStringList : public TTevDrawAbstractList {
public:
    explicit TTevStringList(vcl::TCustomControl* AOwner = nullptr);
    ~TTevStringList() override;

    // ------------------------------------------------------------ columns
    int32_t NombreColonnes() const { return int32_t(FColonnes.size()); }
    virtual int32_t AjouterInfoColonne(TInfoColonne* ADescripteur); // takes ownership
    int32_t AjouterColonne(const QString& ANom, int32_t ALargeur, const QString& AHintTitre,
                           TTevEditCellProc AEdition = {}, TTevDrawCellProc ADessin = {},
                           TTevDrawCellProc ADessinCreation = {}, TTevDrawCellProc ADessinTitre = {});
    int32_t AjouterColonneMethodes(const QString& ANom, int32_t ALargeur, const QString& AHintTitre,
                                   TTevEditCellProc AEdition = {}, TTevDrawCellProc ADessin = {},
                                   TTevDrawCellProc ADessinCreation = {}, TTevDrawCellProc ADessinTitre = {});
    int32_t AjouterColonneMethodesMM(const QString& ANom, int32_t ALargeur, int32_t ALargeurMM,
                                     const QString& AHintTitre, TTevEditCellProc AEdition = {},
                                     TTevDrawCellProc ADessin = {}, TTevDrawCellProc ADessinCreation = {},
                                     TTevDrawCellProc ADessinTitre = {});
    void SupprimerColonnes();
    void ReconstruireColonnes();
    TInfoColonne* InfoColonneParNum(int32_t ANumero) const { return FColonnes[size_t(ANumero) - 1]->Descripteur.get(); }

    TInfoColonne* ColParNum(int32_t ANumero) const;
    TInfoColonne* ColParRangAffiche(int32_t ARang) const;
    int32_t NumColParRangAffiche(int32_t ARang) const;
    int32_t NumColParRang(int32_t ARang) const;
    int32_t NumColParNom(const QString& ANom) const;
    int32_t RangAfficheColParNum(int32_t ANumero) const;
    int32_t RangColParNum(int32_t ANumero) const;
    int32_t RangColParNom(const QString& ANom) const;
    void SetRangColParNum(int32_t ANumero, int32_t ARang);
    void SetRangColParNom(const QString& ANom, int32_t ARang);
    int32_t LargeurColParNum(int32_t ANumero) const;
    int32_t LargeurColParNom(const QString& ANom) const;
    void SetLargeurColParNum(int32_t ANumero, int32_t ALargeur);
    void SetLargeurColParNom(const QString& ANom, int32_t ALargeur);
    int32_t LargeurColMMParNum(int32_t ANumero) const;
    void SetLargeurColMMParNum(int32_t ANumero, int32_t ALargeurMM);
    QString NomColParNum(int32_t ANumero) const;
    QString NomColParRangAffiche(int32_t ARang) const;
    void SetNomColParNum(int32_t ANumero, const QString& ANom);
    bool ColVisibleParNum(int32_t ANumero) const;
    bool ColVisibleParNom(const QString& ANom) const;
    void SetColVisibleParNum(int32_t ANumero, bool AVisible);
    void SetColVisibleParNom(const QString& ANom, bool AVisible);
    bool ColDispoParNum(int32_t ANumero) const;
    bool ColDispoParNom(const QString& ANom) const;
    void SetColDispoParNum(int32_t ANumero, bool ADispo);
    void SetColDispoParNom(const QString& ANom, bool ADispo);
    bool ColEditableParNum(int32_t ANumero) const;
    bool ColEditableParNom(const QString& ANom) const;
    void SetColEditableParNum(int32_t ANumero, bool AEditable);
    void SetColEditableParNom(const QString& ANom, bool AEditable);

    // The edit order of a creation: position k (from 1) holds a column number.
    const std::vector<int32_t>& OrdreEdition() const { return FOrdreEdition; }
    void SetOrdreEdition(int32_t ANumero, int32_t ARang);

    void SetHintTitre(int32_t ARangAffiche, const QString& ATexte);
    bool AHintTitre(int32_t ARangAffiche);

    // Merged title cells.
    void SetGroupeFusionTitre(const QString& ANomColonne, uint32_t AGroupe, int32_t ALigne);
    uint32_t RectangleTitreFusionne(const QString& ANomColonne, int32_t ARangAffiche, int32_t ALigne,
                                    bool AAvecVertical, vcl::TRect& ARect);

    int32_t LargeurNecessaire();
    QString NomColonneALaPosition(int32_t AX) const;
    int32_t PositionColonneParNom(const QString& ANom) const;

    // ------------------------------------------------------------- events
    // A column's width was changed in the grid (its number).
    std::function<void(vcl::TCustomControl* ASender, int32_t ANumero)> SurTailleColonneChangee;
    // The offset to the next cell after an entry closed by AToucheFinale.
    std::function<void(vcl::TCustomControl* ASender, const TListCoord& ACellule, TypeToucheDeValidation AToucheFinale,
                       TListCoord& AOffsetSuivant)>
        SurContinuerEdition;
    // After a created line was entered: whether another one follows.
    std::function<bool(vcl::TCustomControl* ASender)> SurTerminerCreation;
    TEvenementListe SurTerminerEdition;

    // ------------------------------------------------------- in-place edit
    // The cell being modified, (-1, -1) otherwise.
    TListCoord CelluleEditee() const { return FCelluleEditee; }

protected:
    friend void ExtraireContenu(TTevStringList&, QChar, void*, std::vector<QString>&, QStringList*, int32_t&,
                                const std::function<QString(void*, int32_t, int32_t, QString&, int32_t&)>&,
                                const std::function<QString(const QImage&)>&);
    void DessinerContenuCellule(int32_t ACol, int32_t ARow, const vcl::TRect& ARect, TListTevDrawState AState) override;
    void LargeursColonnesChangees() override;
    void ColonneDeplacee(int32_t AAncienne, int32_t ANouvelle) override;
    void LigneDeplacee(int32_t AAncienne, int32_t ANouvelle) override;
    bool AvecBullesTitres() const override { return true; }
    QString HintColonneTitre(int32_t ACol) override;

    void LancerCreation(TListCoord ACellule) override;
    void LancerModification(TListCoord ACellule) override;
    virtual void AppliquerEditionColonne(TInfoColonne* AColonne, int32_t ACol, bool& AContinuer,
                                         TypeToucheDeValidation& AToucheFinale, int32_t ARow);
    virtual void DecalageEditionSuivant(TListCoord ACellule, TypeToucheDeValidation AToucheFinale,
                                        TListCoord& ADecalage);
    virtual bool ContinuerCreation();
    virtual void TerminerEdition();

private:
    struct TEntreeColonne {
        std::unique_ptr<TInfoColonne> Descripteur;
        ListePositionnelle::TNoeud* NoeudOrdre = nullptr;
        ListePositionnelle::TNoeud* NoeudAffiche = nullptr;
    };
    TEntreeColonne* EntreeParNum(int32_t ANumero) const;
    TEntreeColonne* EntreeParNom(const QString& ANom) const;
    void Avertir(const QString& ATexte) const;
    int32_t AjouterCallbacks(TInfoColonneCallbacks* ADescripteur, TTevEditCellProc AEdition, TTevDrawCellProc ADessin,
                             TTevDrawCellProc ADessinCreation, TTevDrawCellProc ADessinTitre);
    void VerifierNom(const QString& ANom, int32_t ANumeroExclu) const;
    uint32_t GroupeTitre(int32_t ALigne, const QString& ANom) const;
    void RemplirCelluleEditee(TListCoord ACellule);
    void ExecuterEdition(TInfoColonne* AColonne, TListCoord ACellule, bool& AContinuer,
                         TypeToucheDeValidation& AToucheFinale, bool AModification);
    TListCoord CelluleBornee(TListCoord ACellule) const;

    std::vector<std::unique_ptr<TEntreeColonne>> FColonnes;
    ListePositionnelle::TListe* FOrdreColonnes = nullptr;
    ListePositionnelle::TListe* FColonnesAffichees = nullptr;
    std::vector<int32_t> FOrdreEdition;
    std::unique_ptr<TAssociationStringCardinal> FGroupesFusion;
    bool FSuiviLargeursSuspendu = false;
    TListCoord FCelluleEditee = CelluleAucune;
};

} // namespace vsm
