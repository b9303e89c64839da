#pragma once
// A panel that stacks skinned lists of the same columns one under the other
// and shares its height between them: each list shows as many rows as it
// needs, as far as the height allows, and a list that gets fewer rows than
// it has shows a vertical bar. The lists behave as one: selecting in one
// empties the selection of the others, and column settings go to all.

#include "ui/controls/OvSkinnable.h"
#include "ui/lists/ControlesListe.h"
#include "ui/lists/OvSkinListe.h"
#include "ui/lists/VclMuLst.h"

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <vector>

namespace vsm {

class TOvMListe;
class TOvMultiListes;

// The inner list of a stacked list.
class TMListeForOvSkinListe : public TMListe {
public:
    using TMListe::TMListe;
    // Empties the selection, lays out the multi-list that holds the list's
    // panel and, when the list is shown on a shown form, takes the focus.
    void SupprimerParTouche() override;
    void InitialiserProprietaire() override {}
};

// What the Delete key does to a stacked list whose inner list is AListe.
void SupprimerParToucheListeEmpilee(TTevStringList& AListe);

using TRowEvent = std::function<void(TOvMultiListes* ASender, int32_t ANoListe, int32_t ANbLignes)>;
using TColSizeEvent = std::function<void(TOvMultiListes* ASender, int32_t ANoListe, int32_t NumCol)>;
using TMultilisteNotifyEvent = std::function<void(vcl::TCustomControl* ASender, int32_t ANoListe)>;
// ANoListe: the list's position in the multi-list, from 0.
using TMultiListeSurAccederHintEvent = std::function<QString(
    TOvMListe* Sender, int32_t ANoListe, int32_t AColonne, int32_t ALigne, QString& ANomCol, int32_t& ALargeurSup)>;
using TMultiListeSurAutoriserHintEvent =
    std::function<bool(TOvMListe* Sender, int32_t ANoListe, int32_t aNumLigne, const QString& aNomCol)>;

// One list of a multi-list.
class TOvMListe : public TOvSkinListe {
public:
    explicit TOvMListe(vcl::TCustomControl* AOwner = nullptr);
    ~TOvMListe() override;

    // The number of rows the multi-list gives the list.
    int32_t NbLignesAffichees() const { return FNbLignesAffichees; }
    void SetNbLignesAffichees(int32_t AValeur) { FNbLignesAffichees = AValeur; }
    // The height that shows those rows (the whole list when they all fit).
    int32_t HauteurAffichee() const;
    TOvMultiListes* MultiListes() const { return FMulti; }
    // The hint switch of the panel and of its inner list.
    void SetShowHint(bool AValeur);

protected:
    TColor CouleurCreationSkin() override;
    TColor CouleurTexteSkin() override;
    void KeyDown(uint16_t& AKey, vcl::TShiftState AShift) override;

private:
    void RelierProprietaire();
    TOvMultiListes* FMulti = nullptr;
    int32_t FNbLignesAffichees = 0;
};

class TOvMultiListes : public TPanneauListe {
public:
    explicit TOvMultiListes(vcl::TCustomControl* AOwner = nullptr);
    ~TOvMultiListes() override;

    TOvCustomSkinnable& OvSkinInformations() { return *FSkinnable; }

    int32_t ListCount() const { return int32_t(FListes.size()); }
    void SetListCount(int32_t AValeur);
    // List ANumero, from 1; none out of range.
    TOvMListe* Liste(int32_t ANumero) const;
    // The lists in the order the rows are shared out.
    const std::vector<TOvMListe*>& OrdreDistribution() const { return FOrdre; }
    // The number of a list, from 1; 0 when the multi-list does not hold it.
    int32_t NumeroListe(const TOvMListe* AListe) const;

    int32_t ColCount() const { return FColCount; }
    void SetColCount(int32_t AValeur);
    int32_t DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int32_t AValeur);
    int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int32_t AValeur);
    int32_t RowCount(int32_t ANumero) const;
    void SetRowCount(int32_t ANumero, int32_t AValeur);

    int32_t AjouterColonneListes(const QString& ANom, int32_t ALargeur, TTevEditCellProc AEdition = {},
                                 TTevDrawCellProc ADessin = {}, TTevDrawCellProc ADessinCreation = {},
                                 TTevDrawCellProc ADessinTitre = {});
    int32_t AjouterColonneMethodesListes(const QString& ANom, int32_t ALargeur, TTevEditCellProc AEdition = {},
                                         TTevDrawCellProc ADessin = {}, TTevDrawCellProc ADessinCreation = {},
                                         TTevDrawCellProc ADessinTitre = {});
    void SupprimerColonnesListes();

    // Read from list 1 (nothing when there is none), written to every list.
    TListOptions Options() const;
    void SetOptions(TListOptions AValeur);
    TTevOptions TevOptions() const;
    void SetTevOptions(TTevOptions AValeur);
    int32_t NumColParRang(int32_t ARang) const;
    void SetNumColParRang(int32_t ARang, int32_t ANumero);
    int32_t RangColParNum(int32_t ANumero) const;
    void SetRangColParNum(int32_t ANumero, int32_t ARang);
    int32_t LargeurColParNum(int32_t ANumero) const;
    void SetLargeurColParNum(int32_t ANumero, int32_t ALargeur);
    int32_t LargeurColParNom(const QString& ANom) const;
    void SetLargeurColParNom(const QString& ANom, int32_t ALargeur);
    bool ColVisibleParNom(const QString& ANom) const;
    void SetColVisibleParNom(const QString& ANom, bool AVisible);

    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool AValeur);
    bool PourFicheT() const { return FPourFicheT; }
    void SetPourFicheT(bool AValeur);
    int32_t LargeurAscenseurListes() const;

    using TEvenement = std::function<void(vcl::TCustomControl* ASender)>;
    TEvenement SurSelection, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs;
    TOvSkinListe::TEvenementCellule SurRequeteSuppression;
    std::function<QString(vcl::TCustomControl*, int32_t, int32_t)> SurAccederInfoFantome;
    using TCouleursFantome = std::function<void(vcl::TCustomControl*, TColor&, TColor&)>;
    const TCouleursFantome& SurAccederCouleursFantome() const { return FSurAccederCouleursFantome; }
    void SetSurAccederCouleursFantome(TCouleursFantome AValeur);
    TRowEvent SurNombreLignesChange;
    TColSizeEvent SurRetaillerColonne;
    TMultilisteNotifyEvent SurTopLeftChange;
    TMultiListeSurAccederHintEvent SurListeAccederHint;
    TMultiListeSurAutoriserHintEvent SurListeAutoriserHint;

    // Orders the lists for the sharing: a list with more rows comes earlier.
    void TrierParLignes();
    // Shares the height between the lists and stacks them.
    void Repartir();
    void InitialiserSkin(TOvbsSkinData* ASkinData);

protected:
    void Resize() override;
    void Paint() override;

private:
    void Distribuer(int32_t A);
    template <class F>
    void PourChaqueListe(F AAction) const {
        for (const auto& l : FListes)
            AAction(*l);
    }

    std::unique_ptr<TOvCustomSkinnable> FSkinnable;
    std::vector<std::unique_ptr<TOvMListe>> FListes; // by number
    std::vector<TOvMListe*> FOrdre;                  // distribution order
    std::vector<bool> FOuvertes;                     // open positions of FOrdre
    int32_t FColCount = 2;
    int32_t FDefaultColWidth = 64;
    int32_t FDefaultRowHeight = 24;
    bool FShowHint = false;
    bool FPourFicheT = false;
    bool FEnRepartition = false;
    TCouleursFantome FSurAccederCouleursFantome;
};

} // namespace vsm
