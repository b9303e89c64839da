#include "ui/lists/TevStringList.h"

#include "store/xi/ExceptionsXi.h"

#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <cstdlib>

namespace vsm {

using namespace ListePositionnelle;
using vcl::TRect;

namespace {

TAfficheurAvertissement& AfficheurAvertissement() {
    static TAfficheurAvertissement afficheur;
    return afficheur;
}

// Blanks and control characters off both ends.
QString Epure(const QString& ATexte) {
    int32_t debut = 0;
    int32_t fin = int32_t(ATexte.size());
    while (debut < fin && ATexte[debut].unicode() <= u' ')
        ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= u' ')
        --fin;
    return ATexte.mid(debut, fin - debut);
}

} // namespace

TAfficheurAvertissement ChangerAfficheurAvertissementColonnes(TAfficheurAvertissement AAfficheur) {
    TAfficheurAvertissement ancien = std::move(AfficheurAvertissement());
    AfficheurAvertissement() = std::move(AAfficheur);
    return ancien;
}

// ------------------------------------------------------------- descriptors

TInfoColonne::TInfoColonne(const QString& ANom, int32_t ALargeur, const QString& ADefaultHintCelluleTitre)
    : FDefaultHintCelluleTitre(ADefaultHintCelluleTitre), Nom(ANom), Largeur(ALargeur) {}

TInfoColonne::TInfoColonne(const QString& ANom, int32_t ALargeur, int32_t ALargeurMM,
                           const QString& ADefaultHintCelluleTitre)
    : FDefaultHintCelluleTitre(ADefaultHintCelluleTitre), Nom(ANom), Largeur(ALargeur), LargeurMM(ALargeurMM) {}

void TInfoColonneCallbacks::DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListTevDrawState AState) {
    if (ProcedureDrawCell)
        ProcedureDrawCell(TevStringList, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListTevDrawState AState) {
    if (ProcedureDrawCellTitre)
        ProcedureDrawCellTitre(TevStringList, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::DessinerCelluleCreation(int32_t ACol, int32_t ARow, TRect& ARect,
                                                    TListTevDrawState AState) {
    if (ProcedureDrawCellCreation)
        ProcedureDrawCellCreation(TevStringList, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                      bool& AContinuerEdition) {
    if (ProcedureEdition)
        ProcedureEdition(TevStringList, ACol, ARow, AToucheFinale, AContinuerEdition);
}

// ------------------------------------------------------------------- list

TTevStringList::TTevStringList(vcl::TCustomControl* AOwner)
    : TTevDrawAbstractList(AOwner), FOrdreColonnes(CreerListe()), FColonnesAffichees(CreerListe()) {}

TTevStringList::~TTevStringList() {
    DetruireListe(FOrdreColonnes);
    DetruireListe(FColonnesAffichees);
}

void TTevStringList::Avertir(const QString& ATexte) const {
    if (AfficheurAvertissement())
        AfficheurAvertissement()(ATexte);
    else
        QMessageBox::warning(nullptr, QString(), ATexte);
}

void TTevStringList::VerifierNom(const QString& ANom, int32_t ANumeroExclu) const {
    if (ANom.isEmpty()) {
        Avertir(QStringLiteral("ATTENTION : impossible de gérer une colonne nommée '' "));
        return;
    }
    for (const auto& e : FColonnes)
        if (e->Descripteur->Numero != ANumeroExclu && e->Descripteur->Nom == ANom) {
            Avertir(QStringLiteral("ATTENTION : la colonne nommée '") + ANom + QStringLiteral("' existe déjà "));
            return;
        }
}

int32_t TTevStringList::AjouterInfoColonne(TInfoColonne* ADescripteur) {
    auto entree = std::make_unique<TEntreeColonne>();
    entree->Descripteur.reset(ADescripteur);
    const int32_t numero = NombreColonnes() + 1;
    ADescripteur->Numero = numero;
    ADescripteur->TevStringList = this;
    entree->NoeudOrdre = CreerNoeud();
    entree->NoeudOrdre->Donnee = entree.get();
    entree->NoeudAffiche = CreerNoeud();
    entree->NoeudAffiche->Donnee = entree.get();
    InsererNoeud(entree->NoeudOrdre, NombreNoeuds(FOrdreColonnes) + 1, FOrdreColonnes);
    InsererNoeud(entree->NoeudAffiche, NombreNoeuds(FColonnesAffichees) + 1, FColonnesAffichees);
    FColonnes.push_back(std::move(entree));
    FOrdreEdition.push_back(numero);
    SetRangColParNum(numero, RangColParNum(numero));
    ReconstruireColonnes();
    SetRightFixedCols(0);
    return numero;
}

int32_t TTevStringList::AjouterCallbacks(TInfoColonneCallbacks* ADescripteur, TTevEditCellProc AEdition,
                                         TTevDrawCellProc ADessin, TTevDrawCellProc ADessinCreation,
                                         TTevDrawCellProc ADessinTitre) {
    ADescripteur->SetDrawCellEdition(std::move(AEdition));
    ADescripteur->SetDrawCell(std::move(ADessin));
    ADescripteur->SetDrawCellCreation(std::move(ADessinCreation));
    ADescripteur->SetDrawCellTitre(std::move(ADessinTitre));
    return AjouterInfoColonne(ADescripteur);
}

int32_t TTevStringList::AjouterColonne(const QString& ANom, int32_t ALargeur, const QString& AHintTitre,
                                       TTevEditCellProc AEdition, TTevDrawCellProc ADessin,
                                       TTevDrawCellProc ADessinCreation, TTevDrawCellProc ADessinTitre) {
    VerifierNom(ANom, 0);
    return AjouterCallbacks(new TInfoColonneCallbacks(ANom, ALargeur, AHintTitre), std::move(AEdition),
                            std::move(ADessin), std::move(ADessinCreation), std::move(ADessinTitre));
}

int32_t TTevStringList::AjouterColonneMethodes(const QString& ANom, int32_t ALargeur, const QString& AHintTitre,
                                               TTevEditCellProc AEdition, TTevDrawCellProc ADessin,
                                               TTevDrawCellProc ADessinCreation, TTevDrawCellProc ADessinTitre) {
    return AjouterColonne(ANom, ALargeur, AHintTitre, std::move(AEdition), std::move(ADessin),
                          std::move(ADessinCreation), std::move(ADessinTitre));
}

int32_t TTevStringList::AjouterColonneMethodesMM(const QString& ANom, int32_t ALargeur, int32_t ALargeurMM,
                                                 const QString& AHintTitre, TTevEditCellProc AEdition,
                                                 TTevDrawCellProc ADessin, TTevDrawCellProc ADessinCreation,
                                                 TTevDrawCellProc ADessinTitre) {
    VerifierNom(ANom, 0);
    return AjouterCallbacks(new TInfoColonneCallbacks(ANom, ALargeur, ALargeurMM, AHintTitre), std::move(AEdition),
                            std::move(ADessin), std::move(ADessinCreation), std::move(ADessinTitre));
}

void TTevStringList::SupprimerColonnes() {
    while (TNoeud* n = RetirerNoeudA(1, FOrdreColonnes))
        DetruireNoeud(n, nullptr);
    while (TNoeud* n = RetirerNoeudA(1, FColonnesAffichees))
        DetruireNoeud(n, nullptr);
    FColonnes.clear();
    FOrdreEdition.clear();
    FGroupesFusion.reset();
}

void TTevStringList::ReconstruireColonnes() {
    const int32_t affichees = NombreNoeuds(FColonnesAffichees);
    SetColCount(affichees);
    FSuiviLargeursSuspendu = true;
    try {
        for (int32_t i = 0; i < affichees && i < ColCount(); ++i)
            SetColWidths(i, ColParRangAffiche(i + 1)->Largeur);
    } catch (...) {
        FSuiviLargeursSuspendu = false;
        throw;
    }
    FSuiviLargeursSuspendu = false;
}

// ------------------------------------------------------------- lookups

TTevStringList::TEntreeColonne* TTevStringList::EntreeParNum(int32_t ANumero) const {
    if (ANumero < 1 || ANumero > NombreColonnes())
        return nullptr;
    return FColonnes[size_t(ANumero) - 1].get();
}

TTevStringList::TEntreeColonne* TTevStringList::EntreeParNom(const QString& ANom) const {
    for (const auto& e : FColonnes)
        if (e->Descripteur->Nom == ANom)
            return e.get();
    return nullptr;
}

TInfoColonne* TTevStringList::ColParNum(int32_t ANumero) const {
    TEntreeColonne* e = EntreeParNum(ANumero);
    return e ? e->Descripteur.get() : nullptr;
}

TInfoColonne* TTevStringList::ColParRangAffiche(int32_t ARang) const {
    if (ARang < 1)
        return nullptr;
    TNoeud* n = NoeudA(ARang, FColonnesAffichees);
    return n ? static_cast<TEntreeColonne*>(n->Donnee)->Descripteur.get() : nullptr;
}

int32_t TTevStringList::NumColParRangAffiche(int32_t ARang) const {
    TInfoColonne* c = ColParRangAffiche(ARang);
    return c ? c->Numero : -1;
}

int32_t TTevStringList::NumColParRang(int32_t ARang) const {
    if (ARang < 1)
        return -1;
    TNoeud* n = NoeudA(ARang, FOrdreColonnes);
    return n ? static_cast<TEntreeColonne*>(n->Donnee)->Descripteur->Numero : -1;
}

int32_t TTevStringList::NumColParNom(const QString& ANom) const {
    TEntreeColonne* e = EntreeParNom(ANom);
    return e ? e->Descripteur->Numero : -1;
}

int32_t TTevStringList::RangAfficheColParNum(int32_t ANumero) const {
    TEntreeColonne* e = EntreeParNum(ANumero);
    return e ? PositionNoeud(e->NoeudAffiche, FColonnesAffichees) : 0;
}

int32_t TTevStringList::RangColParNum(int32_t ANumero) const {
    TEntreeColonne* e = EntreeParNum(ANumero);
    return e ? PositionNoeud(e->NoeudOrdre, FOrdreColonnes) : -1;
}

int32_t TTevStringList::RangColParNom(const QString& ANom) const { return RangColParNum(NumColParNom(ANom)); }

void TTevStringList::SetRangColParNum(int32_t ANumero, int32_t ARang) {
    TEntreeColonne* e = EntreeParNum(ANumero);
    if (!e || ARang == 0)
        return;
    const int32_t ancien = PositionNoeud(e->NoeudOrdre, FOrdreColonnes);
    if (ARang != ancien) {
        RetirerNoeud(e->NoeudOrdre, FOrdreColonnes);
        InsererNoeud(e->NoeudOrdre, ARang, FOrdreColonnes);
        const int32_t affiche = PositionNoeud(e->NoeudAffiche, FColonnesAffichees);
        if (affiche > 0) {
            // The first displayed column among those it passed gives its
            // display position (taken before the column leaves the display).
            const bool versLeBas = ancien < ARang;
            int32_t position = 0;
            for (TNoeud* n = versLeBas ? e->NoeudOrdre->Precedent : e->NoeudOrdre->Suivant; n;
                 n = versLeBas ? n->Precedent : n->Suivant) {
                auto* autre = static_cast<TEntreeColonne*>(n->Donnee);
                const int32_t p = PositionNoeud(autre->NoeudAffiche, FColonnesAffichees);
                const int32_t rang = PositionNoeud(n, FOrdreColonnes);
                if (versLeBas ? rang < ancien : rang > ancien)
                    break;
                if (p > 0) {
                    position = p;
                    break;
                }
            }
            if (position > 0) {
                RetirerNoeud(e->NoeudAffiche, FColonnesAffichees);
                InsererNoeud(e->NoeudAffiche, position, FColonnesAffichees);
            }
        }
    }
    ReconstruireColonnes();
}

void TTevStringList::SetRangColParNom(const QString& ANom, int32_t ARang) {
    SetRangColParNum(NumColParNom(ANom), ARang);
}

int32_t TTevStringList::LargeurColParNum(int32_t ANumero) const {
    if (TInfoColonne* c = ColParNum(ANumero))
        return c->Largeur;
    if (ANumero >= 1 && ANumero - 1 < ColCount())
        return ColWidths(ANumero - 1);
    return 0;
}

int32_t TTevStringList::LargeurColParNom(const QString& ANom) const {
    if (TEntreeColonne* e = EntreeParNom(ANom))
        return e->Descripteur->Largeur;
    return ColCount() > 0 ? ColWidths(0) : 0;
}

void TTevStringList::SetLargeurColParNum(int32_t ANumero, int32_t ALargeur) {
    if (TInfoColonne* c = ColParNum(ANumero)) {
        c->Largeur = ALargeur;
        ReconstruireColonnes();
    } else if (ANumero >= 1 && ANumero - 1 < ColCount()) {
        SetColWidths(ANumero - 1, ALargeur);
    }
}

void TTevStringList::SetLargeurColParNom(const QString& ANom, int32_t ALargeur) {
    if (EntreeParNom(ANom))
        SetLargeurColParNum(NumColParNom(ANom), ALargeur);
}

int32_t TTevStringList::LargeurColMMParNum(int32_t ANumero) const {
    TInfoColonne* c = ColParNum(ANumero);
    return c ? c->LargeurMM : 0;
}

void TTevStringList::SetLargeurColMMParNum(int32_t ANumero, int32_t ALargeurMM) {
    if (TInfoColonne* c = ColParNum(ANumero))
        c->LargeurMM = ALargeurMM;
}

QString TTevStringList::NomColParNum(int32_t ANumero) const {
    TInfoColonne* c = ColParNum(ANumero);
    return c ? c->Nom : QString();
}

QString TTevStringList::NomColParRangAffiche(int32_t ARang) const {
    TInfoColonne* c = ColParRangAffiche(ARang);
    return c ? c->Nom : QString();
}

void TTevStringList::SetNomColParNum(int32_t ANumero, const QString& ANom) {
    VerifierNom(ANom, ANumero);
    if (TInfoColonne* c = ColParNum(ANumero)) {
        c->Nom = ANom;
        ReconstruireColonnes();
    }
}

bool TTevStringList::ColVisibleParNum(int32_t ANumero) const { return RangAfficheColParNum(ANumero) > 0; }

bool TTevStringList::ColVisibleParNom(const QString& ANom) const { return ColVisibleParNum(NumColParNom(ANom)); }

void TTevStringList::SetColVisibleParNum(int32_t ANumero, bool AVisible) {
    TEntreeColonne* e = EntreeParNum(ANumero);
    if (!e)
        return;
    const bool affichee = ContientNoeud(e->NoeudAffiche, FColonnesAffichees);
    if (AVisible == affichee || (AVisible && !e->Descripteur->Autorisee))
        return;
    if (AVisible) {
        int32_t position = 1;
        for (TNoeud* n = e->NoeudOrdre->Precedent; n; n = n->Precedent) {
            const int32_t p = PositionNoeud(static_cast<TEntreeColonne*>(n->Donnee)->NoeudAffiche, FColonnesAffichees);
            if (p > 0) {
                position = p + 1;
                break;
            }
        }
        InsererNoeud(e->NoeudAffiche, position, FColonnesAffichees);
    } else {
        RetirerNoeud(e->NoeudAffiche, FColonnesAffichees);
    }
    ReconstruireColonnes();
}

void TTevStringList::SetColVisibleParNom(const QString& ANom, bool AVisible) {
    SetColVisibleParNum(NumColParNom(ANom), AVisible);
}

bool TTevStringList::ColDispoParNum(int32_t ANumero) const {
    TInfoColonne* c = ColParNum(ANumero);
    return c && c->Autorisee;
}

bool TTevStringList::ColDispoParNom(const QString& ANom) const { return ColDispoParNum(NumColParNom(ANom)); }

void TTevStringList::SetColDispoParNum(int32_t ANumero, bool ADispo) {
    TInfoColonne* c = ColParNum(ANumero);
    if (!c)
        return;
    c->Autorisee = ADispo;
    if (!ADispo)
        SetColVisibleParNum(ANumero, false);
}

void TTevStringList::SetColDispoParNom(const QString& ANom, bool ADispo) {
    SetColDispoParNum(NumColParNom(ANom), ADispo);
}

bool TTevStringList::ColEditableParNum(int32_t ANumero) const {
    TInfoColonne* c = ColParNum(ANumero);
    return c && c->EditableAvecProcedureEdition();
}

bool TTevStringList::ColEditableParNom(const QString& ANom) const { return ColEditableParNum(NumColParNom(ANom)); }

void TTevStringList::SetColEditableParNum(int32_t ANumero, bool AEditable) {
    if (TInfoColonne* c = ColParNum(ANumero))
        c->SetEditable(AEditable);
}

void TTevStringList::SetColEditableParNom(const QString& ANom, bool AEditable) {
    SetColEditableParNum(NumColParNom(ANom), AEditable);
}

void TTevStringList::SetOrdreEdition(int32_t ANumero, int32_t ARang) {
    if (FOrdreEdition.empty())
        return;
    const int32_t rang = std::clamp(ARang, 1, int32_t(FOrdreEdition.size()));
    FOrdreEdition[size_t(rang) - 1] = ANumero;
}

void TTevStringList::SetHintTitre(int32_t ARangAffiche, const QString& ATexte) {
    if (TInfoColonne* c = ColParRangAffiche(ARangAffiche))
        c->FDefaultHintCelluleTitre = Epure(ATexte);
}

bool TTevStringList::AHintTitre(int32_t ARangAffiche) {
    TInfoColonne* c = ColParRangAffiche(ARangAffiche);
    return c && !Epure(c->HintCelluleTitre()).isEmpty();
}

QString TTevStringList::HintColonneTitre(int32_t ACol) {
    TInfoColonne* c = ColParRangAffiche(ACol + 1);
    return c ? c->HintCelluleTitre() : QString();
}

// ------------------------------------------------------- merged titles

void TTevStringList::SetGroupeFusionTitre(const QString& ANomColonne, uint32_t AGroupe, int32_t ALigne) {
    if (!FGroupesFusion)
        FGroupesFusion = std::make_unique<TAssociationStringCardinal>(0, false);
    const QString cle = QStringLiteral("%1##%2").arg(ALigne).arg(ANomColonne);
    if (AGroupe == 0)
        FGroupesFusion->SupprimerCle(cle);
    else
        FGroupesFusion->SetValeur(cle, AGroupe);
}

uint32_t TTevStringList::GroupeTitre(int32_t ALigne, const QString& ANom) const {
    if (!FGroupesFusion)
        return 0;
    return FGroupesFusion->GetValeur(QStringLiteral("%1##%2").arg(ALigne).arg(ANom));
}

uint32_t TTevStringList::RectangleTitreFusionne(const QString& ANomColonne, int32_t ARangAffiche, int32_t ALigne,
                                                bool AAvecVertical, TRect& ARect) {
    const InfosDessin infos = CalculerInfosDessin();
    int32_t reference = 0;
    for (int32_t n = 1; n <= FixedCols(); ++n)
        reference += LargeurColParNum(n);
    const uint32_t groupe = GroupeTitre(ALigne, ANomColonne);
    const int32_t derniereTitre = TevOptions().Contient(TTevOption::AvecCreation) ? FixedRows() - 2 : FixedRows() - 1;
    if (groupe != 0) {
        for (int32_t r = ARangAffiche - 1; r >= 1; --r) {
            TInfoColonne* c = ColParRangAffiche(r);
            if (!c || GroupeTitre(ALigne, c->Nom) != groupe)
                break;
            ARect.Left -= c->Largeur + infos.LigneHorz;
        }
        if (FixedCols() > 0 && ARect.Left < reference)
            ARect.Left = reference + FixedCols() * infos.LigneHorz;
        for (int32_t r = ARangAffiche + 1;; ++r) {
            TInfoColonne* c = ColParRangAffiche(r);
            if (!c || GroupeTitre(ALigne, c->Nom) != groupe)
                break;
            ARect.Right += c->Largeur + infos.LigneHorz;
        }
        return 0 == groupe ? 0 : groupe;
    }
    std::vector<int32_t> lignesGroupees;
    for (int32_t l = 0; l <= derniereTitre; ++l)
        if (GroupeTitre(l, ANomColonne) != 0)
            lignesGroupees.push_back(l);
    if (AAvecVertical || lignesGroupees.empty()) {
        bool auDessous = false;
        for (int32_t l : lignesGroupees)
            if (l >= ALigne)
                auDessous = true;
        if (!auDessous) {
            const int32_t premiere = lignesGroupees.empty() ? 0 : lignesGroupees.back() + 1;
            for (int32_t l = ALigne - 1; l >= premiere; --l)
                ARect.Top -= RowHeights(l) + infos.LigneVert;
            for (int32_t l = ALigne + 1; l <= derniereTitre; ++l)
                ARect.Bottom += RowHeights(l) + infos.LigneVert;
        }
    }
    return 0;
}

// --------------------------------------------------------- measurements

int32_t TTevStringList::LargeurNecessaire() {
    const InfosDessin infos = CalculerInfosFixes();
    int32_t largeur = 1;
    for (int32_t i = 0; i < ColCount(); ++i)
        largeur += ColWidths(i) + infos.LigneHorz;
    if (BorderStyle() == vcl::TBorderStyle::bsSingle)
        largeur += 4;
    int64_t hauteur = 0;
    for (int32_t r = 0; r < RowCount(); ++r)
        hauteur += RowHeights(r) + ListLineWidth();
    const bool barreVerticale =
        ScrollBars() == vcl::TScrollStyle::ssVertical || ScrollBars() == vcl::TScrollStyle::ssBoth;
    if (hauteur > ClientHeight() && barreVerticale)
        largeur += vcl::GetSystemMetrics(vcl::SM_CXVSCROLL);
    return largeur;
}

QString TTevStringList::NomColonneALaPosition(int32_t AX) const {
    if (AX < 0 || ColCount() == 0)
        return {};
    const InfosDessin infos = CalculerInfosFixes();
    const bool simple = BorderStyle() == vcl::TBorderStyle::bsSingle;
    if (simple && AX < 2)
        return NomColParRangAffiche(1);
    int32_t fin = simple ? 2 : 0;
    for (int32_t i = 0; i < ColCount(); ++i) {
        fin += ColWidths(i) + infos.LigneHorz;
        if (fin >= AX)
            return NomColParRangAffiche(i + 1);
    }
    return NomColParRangAffiche(ColCount());
}

int32_t TTevStringList::PositionColonneParNom(const QString& ANom) const {
    const InfosDessin infos = CalculerInfosFixes();
    int32_t x = BorderStyle() == vcl::TBorderStyle::bsSingle ? 3 : 1;
    for (int32_t i = 0; i < ColCount(); ++i) {
        if (NomColParRangAffiche(i + 1) == ANom)
            return x;
        x += ColWidths(i) + infos.LigneHorz;
    }
    return x;
}

// ------------------------------------------------------------- overrides

void TTevStringList::DessinerContenuCellule(int32_t ACol, int32_t ARow, const TRect& ARect, TListTevDrawState AState) {
    if (TInfoColonne* c = ColParRangAffiche(ACol + 1)) {
        try {
            TRect r = ARect;
            if (TevOptions().Contient(TTevOption::AvecCreation) && ARow == FixedRows() - 1)
                c->DessinerCelluleCreation(ACol, ARow, r, AState);
            else if (ARow < FixedRows())
                c->DessinerCelluleTitre(ACol, ARow, r, AState);
            else
                c->DessinerCellule(ACol, ARow, r, AState);
        } catch (const EExceptionArticleInexistant&) {
            // The owner's record went away under the list: an empty cell.
            GetCanvasDessin().FillRect(ARect);
            return;
        }
    }
    TTevDrawAbstractList::DessinerContenuCellule(ACol, ARow, ARect, AState);
}

void TTevStringList::LargeursColonnesChangees() {
    if (!FSuiviLargeursSuspendu) {
        for (int32_t i = 0; i < ColCount(); ++i) {
            TInfoColonne* c = ColParRangAffiche(i + 1);
            if (!c)
                break;
            if (ColWidths(i) != c->Largeur) {
                c->Largeur = ColWidths(i);
                c->LargeurMM = 0;
                if (SurTailleColonneChangee)
                    SurTailleColonneChangee(this, c->Numero);
            }
        }
    }
    TTevDrawAbstractList::LargeursColonnesChangees();
}

void TTevStringList::ColonneDeplacee(int32_t AAncienne, int32_t ANouvelle) {
    if (NombreNoeuds(FColonnesAffichees) > 0) {
        if (TNoeud* n = RetirerNoeudA(AAncienne + 1, FColonnesAffichees)) {
            InsererNoeud(n, ANouvelle + 1, FColonnesAffichees);
            auto* e = static_cast<TEntreeColonne*>(n->Donnee);
            RetirerNoeud(e->NoeudOrdre, FOrdreColonnes);
            int32_t position = 1;
            if (ANouvelle > 0 && n->Precedent) {
                auto* precedent = static_cast<TEntreeColonne*>(n->Precedent->Donnee);
                position = PositionNoeud(precedent->NoeudOrdre, FOrdreColonnes) + 1;
            }
            InsererNoeud(e->NoeudOrdre, position, FOrdreColonnes);
        }
        Invalidate();
    }
    TTevDrawAbstractList::ColonneDeplacee(AAncienne, ANouvelle);
}

void TTevStringList::LigneDeplacee(int32_t AAncienne, int32_t ANouvelle) {
    Invalidate();
    TTevDrawAbstractList::LigneDeplacee(AAncienne, ANouvelle);
}

} // namespace vsm
