#include "store/xi/GestionCourant.h"

#include "core/containers/StockageDonnees.h"
#include "core/options/OptionsLibrairies.h"

namespace vsm {

// ---------------------------------------------------------------------------
// The last-access state, one per thread

namespace {

class TDonneesEtatXi : public TDonneesThread {
public:
    int32_t FEtat = 0;
};

class TStockageEtatXi : public TStockageParThread {
public:
    TStockageEtatXi() : TStockageParThread(nullptr) {}

protected:
    std::unique_ptr<TDonneesThread> CreerDonnees() override { return std::make_unique<TDonneesEtatXi>(); }
};

TStockageEtatXi& StockageEtat() {
    static TStockageEtatXi stockage;
    return stockage;
}

// The store is asked once per thread; the thread then keeps its own entry at hand.
thread_local TDonneesEtatXi* tEtat = nullptr;

TDonneesEtatXi& EtatThread() {
    if (!tEtat) {
        TStockageEtatXi& stockage = StockageEtat();
        stockage.Nettoyer();
        tEtat = &stockage.Donnees<TDonneesEtatXi>();
    }
    return *tEtat;
}

} // namespace

int32_t EtatDernierAcces() { return EtatThread().FEtat; }

void DefinirEtatDernierAcces(int32_t AEtat) { EtatThread().FEtat = AEtat; }

// ---------------------------------------------------------------------------
// Table with a cursor

TXiCourant::~TXiCourant() = default;

std::unique_ptr<TGestionCourant_> TXiCourant::CreerGestionCourant() { return nullptr; }

uint32_t TXiCourant::AjouterArticle(const void* AContenu) {
    const uint32_t numero = TXi_::AjouterArticle(AContenu);
    if (FGestionCourant)
        FGestionCourant->OublierIndex();
    DefinirEtatDernierAcces(EtatDerniereOperation());
    return numero;
}

bool TXiCourant::ModifierArticle(uint32_t ANumero, const void* AContenu) {
    const bool fait = TXi_::ModifierArticle(ANumero, AContenu);
    if (FGestionCourant) {
        if (fait && ANumero == FGestionCourant->Numero() && AContenu != FGestionCourant->Fenetre())
            CopierContenu(FGestionCourant->Fenetre(), AContenu);
        FGestionCourant->OublierIndex();
    }
    DefinirEtatDernierAcces(EtatDerniereOperation());
    return fait;
}

bool TXiCourant::SupprimerArticle(uint32_t ANumero) {
    const bool fait = TXi_::SupprimerArticle(ANumero);
    if (FGestionCourant && fait && ANumero == FGestionCourant->Numero())
        FGestionCourant->PositionnerSurRien();
    DefinirEtatDernierAcces(EtatDerniereOperation());
    return fait;
}

void TXiCourant::Annuler() {
    TXi_::Annuler();
    if (FGestionCourant) {
        FGestionCourant->OublierIndex();
        FGestionCourant->LireCourant(FGestionCourant->Numero());
    }
}

void TXiCourant::Vider() {
    TXi_::Vider();
    if (FGestionCourant)
        FGestionCourant->PositionnerSurRien();
}

// ---------------------------------------------------------------------------
// Cursor

TGestionCourant_::TGestionCourant_(TXiCourant* ATable, void* AFenetre) : FXi(ATable), FPointeurFenetre(AFenetre) {}

TGestionCourant_::~TGestionCourant_() = default;

void TGestionCourant_::LireCourant(uint32_t ANumero) {
    FNumeroArticleCourant = ANumero;
    const void* contenu = FXi->ContenuParNumero(ANumero);
    int32_t etat;
    if (contenu) {
        // The window still holds the searched key, or the previous current article.
        etat = FIndexCourant && FIndexCourant->Comparer(FPointeurFenetre, contenu, 0) != 0 ? 2 : 1;
        if (contenu != FPointeurFenetre)
            FXi->CopierContenu(FPointeurFenetre, contenu);
    } else {
        FNumeroArticleCourant = 0;
        etat = 0;
        FXi->Description().Vider(FPointeurFenetre);
    }
    DefinirEtatDernierAcces(etat);
}

void TGestionCourant_::PositionnerSurRien() {
    FIndexCourant = nullptr;
    FNumeroArticleCourant = 0;
    FXi->Description().Vider(FPointeurFenetre);
    DefinirEtatDernierAcces(0);
}

bool TGestionCourant_::Acceder(uint32_t ANumeroArticle) {
    FIndexCourant = nullptr;
    LireCourant(ANumeroArticle);
    return FNumeroArticleCourant != 0;
}

bool TGestionCourant_::AccederParRang(TIndexXi* AIndex, uint32_t ARang) {
    FIndexCourant = AIndex;
    LireCourant(AIndex->NumeroParRang(ARang));
    return FNumeroArticleCourant != 0;
}

bool TGestionCourant_::Avancer(TIndexXi* AIndex) {
    return AccederParRang(AIndex, AIndex->RangDeNumero(FNumeroArticleCourant) + 1);
}

bool TGestionCourant_::Reculer(TIndexXi* AIndex) {
    const uint32_t rang = AIndex->RangDeNumero(FNumeroArticleCourant);
    return AccederParRang(AIndex, rang > 0 ? rang - 1 : FXi->NombreArticles());
}

uint32_t TGestionCourant_::Chercher(TIndexComparaison_* AIndex) {
    bool trouve = false;
    const uint32_t rang = AIndex->Rechercher(FPointeurFenetre, 0, trouve);
    AccederParRang(AIndex, rang);
    return rang;
}

uint32_t TGestionCourant_::CreerEtAcceder() {
    const uint32_t numero = FXi->AjouterArticle(FPointeurFenetre);
    if (numero != 0) {
        FIndexCourant = nullptr;
        FNumeroArticleCourant = numero;
    }
    return numero;
}

void TGestionCourant_::Sauver() { FPileSauvegarde.Add(FNumeroArticleCourant); }

bool TGestionCourant_::Restaurer() {
    if (!FPileSauvegarde.Encore())
        return false;
    FIndexCourant = nullptr;
    LireCourant(FPileSauvegarde.Extraire());
    return FNumeroArticleCourant != 0;
}

void TGestionCourant_::AnnulerModifications() {
    FIndexCourant = nullptr;
    LireCourant(FNumeroArticleCourant);
}

bool TGestionCourant_::NonModifie() const {
    if (!OptionsLibrairies().xi.verifximodifie || FNumeroArticleCourant == 0)
        return true;
    const void* contenu = FXi->ContenuParNumero(FNumeroArticleCourant);
    return contenu && FXi->ContenusIdentiques(FPointeurFenetre, contenu);
}

} // namespace vsm
