// In-place editing of the string list: a creation walks the edit order on the
// creation line, a modification moves from cell to cell by the key that
// closed each entry.

#include "ui/lists/TevStringList.h"

#include <algorithm>
#include <cstdlib>

namespace vsm {

using TV = TypeToucheDeValidation;

bool EditionListeEnCours = false;

bool TTevStringList::ContinuerCreation() { return SurTerminerCreation ? SurTerminerCreation(this) : true; }

void TTevStringList::TerminerEdition() {
    if (SurTerminerEdition)
        SurTerminerEdition(this);
}

void TTevStringList::AppliquerEditionColonne(TInfoColonne* AColonne, int32_t ACol, bool& AContinuer,
                                             TypeToucheDeValidation& AToucheFinale, int32_t ARow) {
    AColonne->AppliquerProcedureEdition(ACol, ARow, AToucheFinale, AContinuer);
}

void TTevStringList::DecalageEditionSuivant(TListCoord ACellule, TypeToucheDeValidation AToucheFinale,
                                            TListCoord& ADecalage) {
    if (SurContinuerEdition) {
        SurContinuerEdition(this, ACellule, AToucheFinale, ADecalage);
        return;
    }
    if (ModeInteraction() == cModeCreation) {
        ADecalage = AToucheFinale == TV::tvRetour ? TListCoord{1, 0} : TListCoord{0, 0};
        return;
    }
    switch (AToucheFinale) {
    case TV::tvAucune:
        ADecalage = {0, 0};
        break;
    case TV::tvRetour:
    case TV::tvFlecheBas:
    case TV::tvPageBas:
        ADecalage = {0, 1};
        break;
    case TV::tvFlecheHaut:
    case TV::tvPageHaut:
        ADecalage = {0, -1};
        break;
    case TV::tvTabulationAvant:
    case TV::tvFin:
    case TV::tvFlecheDroite:
        ADecalage = {1, 0};
        break;
    case TV::tvTabulationArriere:
    case TV::tvDebut:
    case TV::tvFlecheGauche:
        ADecalage = {-1, 0};
        break;
    }
}

TListCoord TTevStringList::CelluleBornee(TListCoord ACellule) const {
    return {std::clamp(ACellule.X, 0, std::max(ColCount() - 1, 0)),
            std::clamp(ACellule.Y, 0, std::max(RowCount() - 1, 0))};
}

void TTevStringList::RemplirCelluleEditee(TListCoord ACellule) {
    vcl::TCanvas& c = GetCanvasDessin();
    const TColor ancienne = c.Brush().Color;
    c.Brush().Color = clWhite;
    c.FillRect(RectangleCellule(ACellule.X, ACellule.Y));
    c.Brush().Color = ancienne;
}

void TTevStringList::ExecuterEdition(TInfoColonne* AColonne, TListCoord ACellule, bool& AContinuer,
                                     TypeToucheDeValidation& AToucheFinale, bool AModification) {
    const bool ancienneEdition = FEditionEnCours;
    const bool ancienneEditionListes = EditionListeEnCours;
    auto remettre = [&] {
        if (AModification) {
            FCelluleEditee = CelluleAucune;
            ActiverBulles(true);
        }
        FEditionEnCours = ancienneEdition;
        EditionListeEnCours = ancienneEditionListes;
    };
    if (AModification) {
        ActiverBulles(false);
        FCelluleEditee = ACellule;
    }
    FEditionEnCours = true;
    EditionListeEnCours = true;
    try {
        AppliquerEditionColonne(AColonne, ACellule.X, AContinuer, AToucheFinale, ACellule.Y);
    } catch (...) {
        remettre();
        throw;
    }
    remettre();
}

void TTevStringList::LancerCreation(TListCoord ACellule) {
    if (!PeutCreer(ACellule)) {
        Click();
        return;
    }
    TListOptions options = Options();
    options.Exclure(TListOption::goRangeSelect);
    options.Inclure(TListOption::goEditing);
    if (FOrdreEdition.empty()) {
        DeselectionnerTout();
        FModeInteraction = cModeCreation;
        SetOptions(options);
        DeplacerCourant(ACellule.X, ACellule.Y, true);
        Click();
        return;
    }
    const TListCoord memorisee = CelluleBornee(Courant());
    FModeInteraction = cModeCreation;
    SetOptions(options);
    const int32_t nombre = NombreColonnes();
    bool continuer = true;
    while (continuer) {
        DeselectionnerTout();
        int32_t k = 1;
        bool editableRencontree = false;
        TListCoord derniere = ACellule;
        while (continuer) {
            TV touche = TV::tvRetour;
            if (k < 1 || k > nombre)
                break;
            const int32_t numero = FOrdreEdition[size_t(k) - 1];
            if (numero < 1 || numero > nombre)
                break;
            TInfoColonne* colonne = InfoColonneParNum(numero);
            const int32_t rang = RangAfficheColParNum(numero);
            const bool editee = rang > 0 && colonne->EditableAvecProcedureEdition();
            if (editee) {
                editableRencontree = true;
                const TListCoord cellule{rang - 1, ACellule.Y};
                DeplacerCourant(cellule.X, cellule.Y, true);
                AmenerDansVue(cellule);
                Update();
                RemplirCelluleEditee(cellule);
                ExecuterEdition(colonne, cellule, continuer, touche, false);
                derniere = cellule;
            }
            if (continuer) {
                TListCoord decalage{0, 0};
                DecalageEditionSuivant(derniere, touche, decalage);
                // A skipped column must lead somewhere, or the walk would
                // come back to it for ever.
                if (!editee && decalage.X == 0)
                    break;
                k += decalage.X;
            }
        }
        if (!editableRencontree)
            continuer = false;
        else if (continuer)
            continuer = ContinuerCreation();
        const TListCoord retour = CelluleBornee(memorisee);
        DeplacerCourant(retour.X, retour.Y, true);
        AmenerDansVue(retour);
    }
    TerminerEdition();
    FModeInteraction = 0;
    options = Options();
    options.Exclure(TListOption::goEditing);
    options.Inclure(TListOption::goRangeSelect);
    SetOptions(options);
    InvaliderLigne(FixedRows() - 1);
}

void TTevStringList::LancerModification(TListCoord ACellule) {
    if (!PeutModifier(ACellule))
        return;
    FaireModification();
    TListOptions options = Options();
    options.Exclure(TListOption::goRangeSelect);
    options.Inclure(TListOption::goEditing);
    FModeInteraction = cModeModification;
    SetOptions(options);
    auto selectionner = [this](TListCoord C) {
        SetSelectionLignes(TypeEnsembleCardinal{uint32_t(C.Y - FixedRows() + 1)});
        DeplacerCourant(C.X, C.Y, true);
        RendreSelectionVisible();
        FaireSelection();
    };
    if (FOrdreEdition.empty()) {
        selectionner(ACellule);
        return;
    }
    TListCoord c = ACellule;
    TInfoColonne* colonne = ColParRangAffiche(c.X + 1);
    bool continuer = colonne && colonne->EditableAvecProcedureEdition();
    TV touche = TV::tvRetour;
    const int32_t affichees = ColCount();
    while (continuer) {
        DeplacerCourant(c.X, c.Y, true);
        RemplirCelluleEditee(c);
        ExecuterEdition(colonne, c, continuer, touche, true);
        if (continuer) {
            TListCoord d{0, 0};
            DecalageEditionSuivant(c, touche, d);
            TListCoord suivante{c.X + d.X, c.Y + d.Y};
            continuer = suivante.X < ColCount() && suivante.Y >= FixedRows() && suivante.Y < RowCount();
            if (continuer && d.X != 0) {
                int32_t trouve = 0;
                if (std::abs(d.X) == 1) {
                    for (int32_t r = c.X + 1 + d.X; r >= 1 && r <= affichees; r += d.X) {
                        TInfoColonne* candidate = ColParRangAffiche(r);
                        if (candidate && candidate->EditableAvecProcedureEdition()) {
                            trouve = r;
                            break;
                        }
                    }
                } else {
                    const int32_t r = c.X + d.X + 1;
                    TInfoColonne* candidate = r >= 1 ? ColParRangAffiche(r) : nullptr;
                    if (candidate && candidate->EditableAvecProcedureEdition())
                        trouve = r;
                }
                continuer = trouve > 0;
                suivante.X = trouve - 1;
            }
            if (continuer) {
                c = suivante;
                colonne = ColParRangAffiche(c.X + 1);
                continuer = colonne != nullptr;
            }
        }
        if (continuer)
            selectionner(c);
        else
            TerminerEdition();
    }
    FModeInteraction = 0;
    options = Options();
    options.Exclure(TListOption::goEditing);
    options.Inclure(TListOption::goRangeSelect);
    SetOptions(options);
}

} // namespace vsm
