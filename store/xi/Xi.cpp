#include "store/xi/Xi.h"

#include "core/containers/CollectionTransactionnelleImpl.h"
#include "core/containers/MergeSort.h"
#include "core/meta/ChampsRTTI.h"
#include "platform/rtl/NomDeClasse.h"
#include "store/xi/IndexXi.h"

#include <algorithm>

namespace vsm {

template class TCollection_Transactionnelle<TArticleXi_*>;

// ---------------------------------------------------------------------------
// Interfaces without counting

TObjIntf::~TObjIntf() = default;

HRESULT TObjIntf::QueryInterface(const TGUID& AIID, void** AObjet) {
    if (!AObjet)
        return E_NOINTERFACE;
    *AObjet = nullptr;
    return ChercherInterfaceDeclaree(AIID, AObjet) ? S_OK : E_NOINTERFACE;
}

bool TObjIntf::ChercherInterfaceDeclaree(const TGUID& AIID, void** AObjet) {
    if (AIID == IInterface::IID) {
        *AObjet = static_cast<IInterface*>(this);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Hooks

TSauvegardeHookXi::~TSauvegardeHookXi() = default;

bool THookXi::AvantCreation(uint32_t, const void*) { return true; }
void THookXi::ApresCreation(uint32_t) {}
bool THookXi::AvantModification(uint32_t, const void*, const void*) { return true; }
void THookXi::ApresModification(uint32_t) {}
bool THookXi::AvantSuppression(uint32_t, const void*) { return true; }
void THookXi::ApresSuppression(uint32_t) {}
void THookXi::ApresVidage() {}

void TListeArticlesXi::RetirerValeur(TArticleXi_* AValeur) {
    for (int32_t i = FCount - 1; i >= 0; --i)
        if (FItems[i] == AValeur)
            Affecter(i, nullptr);
}

// ---------------------------------------------------------------------------
// Index declarations and Boolean filters

TAuxDeclIndex& TAuxDeclIndex::Instance() {
    static TAuxDeclIndex instance;
    return instance;
}

TMethodeModeIndexation MethodeDeclIndex(bool AUnique) {
    return AUnique ? TMethodeModeIndexation(&TAuxDeclIndex::Instance(), &TAuxDeclIndex::DeclIndexUnique)
                   : TMethodeModeIndexation(&TAuxDeclIndex::Instance(), &TAuxDeclIndex::DeclIndexNonUnique);
}

TypeModeIndexation TFiltreChampBool::Filtrer(const void* AContenu) {
    const bool valeur = static_cast<const unsigned char*>(AContenu)[FOffset] != 0;
    if (valeur != FInverse)
        return FUnique ? modeUnique : modeNonUnique;
    return modeNonIndexe;
}

// ---------------------------------------------------------------------------
// Enumerator

TEnumerateurArticlesXi::TEnumerateurArticlesXi(const TXi_* ATable) : FXi(ATable) {}

bool TEnumerateurArticlesXi::MoveNext() {
    if (!FXi)
        return false;
    const uint32_t max = FXi->NumeroMax();
    while (FNumero < max) {
        ++FNumero;
        if (FXi->ArticleOuNul(FNumero))
            return true;
    }
    FNumero = max + 1;
    return false;
}

// ---------------------------------------------------------------------------
// Table

// A backup: the article, its stamp before the level, then a copy of its content.
struct TBackupArticleXi_ {
    TArticleXi_* FArticle;
    int32_t FEstampille;
};

namespace {

std::size_t Arrondir(std::size_t ATaille, std::size_t AAlignement) {
    return (ATaille + AAlignement - 1) / AAlignement * AAlignement;
}

std::size_t AlignementElements(const TypeDescriptionArticle& ADescription) {
    return std::max<std::size_t>(std::size_t(ADescription.Alignement), alignof(void*));
}

std::size_t TailleArticle(const TypeDescriptionArticle& ADescription) {
    return Arrondir(std::size_t(ADescription.PositionContenu) + std::size_t(ADescription.TailleContenu),
                    AlignementElements(ADescription));
}

int32_t PositionContenuBackup(const TypeDescriptionArticle& ADescription) {
    return int32_t(Arrondir(sizeof(TBackupArticleXi_), std::size_t(std::max(ADescription.Alignement, 1))));
}

} // namespace

TXi_::TXi_(const TypeDescriptionArticle& ADescription)
    : FAllocateurBackups(
          Arrondir(std::size_t(PositionContenuBackup(ADescription)) + std::size_t(ADescription.TailleContenu),
                   AlignementElements(ADescription)),
          5, AlignementElements(ADescription)),
      FAllocateurArticles(TailleArticle(ADescription), 10, AlignementElements(ADescription)),
      FAllocateurBufferTmp(
          Arrondir(std::size_t(std::max(ADescription.TailleContenu, 1)), AlignementElements(ADescription)), 1,
          AlignementElements(ADescription)),
      FDescription(ADescription), FPositionContenuBackup(PositionContenuBackup(ADescription)) {
    FIndexCreation = std::make_unique<TIndexCreation_>(this);
    void* vide = ::operator new(TailleArticle(FDescription), std::align_val_t(AlignementElements(FDescription)));
    std::memset(vide, 0, TailleArticle(FDescription));
    FArticleVide = static_cast<TArticleXi_*>(vide);
    FDescription.Initialiser(ContenuArticle(FArticleVide));
}

TXi_::~TXi_() {
    while (FTransaction)
        AnnulerNiveau();
    FDebutsEnAttente = 0;
    FIndexCreation.reset();
    // A hook may unregister itself while it is destroyed: the list is taken first.
    std::vector<THookXi*> hooks;
    hooks.swap(FHooks);
    for (THookXi* h : hooks)
        delete h;
    if (FDescription.ChampsGeres) {
        const uint32_t max = NumeroMax();
        for (uint32_t n = 1; n <= max; ++n)
            if (TArticleXi_* a = ArticleOuNul(n))
                FDescription.Finaliser(ContenuArticle(a));
    }
    FDescription.Finaliser(ContenuArticle(FArticleVide));
    ::operator delete(FArticleVide, std::align_val_t(AlignementElements(FDescription)));
}

QString TXi_::ToString() const { return NomDeClasse(typeid(*this)); }

void TXi_::AjouterHook(THookXi* AHook) { FHooks.push_back(AHook); }

void TXi_::RetirerHook(THookXi* AHook) {
    for (auto i = FHooks.size(); i-- > 0;) {
        if (FHooks[i] == AHook) {
            FHooks.erase(FHooks.begin() + std::ptrdiff_t(i));
            return;
        }
    }
}

void TXi_::VerifierArticle(uint32_t ANumero, bool AZeroAccepte) const {
    if (ANumero == 0 && AZeroAccepte)
        return;
    if (!ArticleOuNul(ANumero))
        throw EExceptionArticleInexistant(this, ANumero);
}

TArticleXi_* TXi_::ChercherArticleParNumero(uint32_t ANumero, int32_t AMode) const {
    if (TArticleXi_* a = ArticleOuNul(ANumero))
        return a;
    switch (AMode) {
    case 0:
        return nullptr;
    case 1:
        throw EExceptionArticleInexistant(this, ANumero);
    default:
        return FArticleVide;
    }
}

bool TXi_::LireArticle(uint32_t ANumero, void* AContenu) const {
    TArticleXi_* a = ArticleOuNul(ANumero);
    CopierContenu(AContenu, ContenuArticle(a ? a : FArticleVide));
    return a != nullptr;
}

TCardinalDynArray TXi_::Numeros() const {
    TCardinalDynArray r;
    r.SetLength(int32_t(FNombre));
    int32_t k = 0;
    const uint32_t max = NumeroMax();
    TArticleXi_* const* elements = FListe.Elements();
    for (uint32_t n = 1; n <= max; ++n)
        if (elements[n - 1])
            r[k++] = n;
    return r;
}

TCardinalDynArray TXi_::FiltrerNumerosExistants(std::span<const uint32_t> ANumeros) const {
    std::vector<uint32_t> gardes;
    gardes.reserve(ANumeros.size());
    for (const uint32_t n : ANumeros)
        if (ArticleOuNul(n))
            gardes.push_back(n);
    return TCardinalDynArray(std::span<const uint32_t>(gardes));
}

const TInfosChamps& TXi_::InfosChamps() const {
    if (!FInfosChamps) {
        if (!FDescription.TypeInfo)
            throw EInvalidOperation(
                QStringLiteral("Erreur interne : le type des articles de %1 n'est pas décrit.").arg(ToString()));
        FInfosChamps = TInfosChamps::CreerInfosChamps(FDescription.TypeInfo);
    }
    return *FInfosChamps;
}

void* TXi_::AllouerContenu(bool AVider) {
    void* contenu = FAllocateurBufferTmp.Allouer();
    if (AVider || FDescription.ChampsGeres)
        FDescription.Initialiser(contenu);
    return contenu;
}

void TXi_::LibererContenu(void* AContenu, bool AFinaliser) {
    if (!AContenu)
        return;
    // A record with managed fields is always finalised: nothing else would free them.
    if (AFinaliser || FDescription.ChampsGeres)
        FDescription.Finaliser(AContenu);
    FAllocateurBufferTmp.LibererElement(AContenu);
}

std::vector<THookXi*> TXi_::HooksRefusantCreation(const void* AContenu) const {
    std::vector<THookXi*> refus;
    const uint32_t numero = FTrous.Count() > 0 ? FTrous.GetVal(0) : FNombre + 1;
    for (THookXi* h : FHooks)
        if (!h->AvantCreation(numero, AContenu))
            refus.push_back(h);
    return refus;
}

TCardinalDynArray TXi_::TrierNumerosParComparaison(std::span<const uint32_t> ANumeros, bool ASansDoublons,
                                                   TFiltreArticleXi AFiltre,
                                                   TComparateurContenuSimple_ AComparaison) const {
    std::vector<uint32_t> numeros;
    numeros.reserve(ANumeros.size());
    for (const uint32_t n : ANumeros) {
        const void* contenu = ContenuParNumero(n);
        if (contenu && (!AFiltre || AFiltre(n, contenu)))
            numeros.push_back(n);
    }
    struct TComparaison {
        const TXi_* FXi;
        const TComparateurContenuSimple_* FComparaison;
        int32_t Comparer(uint32_t A, uint32_t B) {
            const int32_t r = (*FComparaison)(FXi->ContenuParNumero(A), FXi->ContenuParNumero(B));
            if (r != 0)
                return r;
            return A < B ? -1 : (A > B ? 1 : 0);
        }
    } comparaison{this, &AComparaison};
    TrierNumerosTimSort(numeros.data(), int32_t(numeros.size()),
                        TEvenement<int32_t(uint32_t, uint32_t)>(&comparaison, &TComparaison::Comparer));
    if (ASansDoublons)
        numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return TCardinalDynArray(std::span<const uint32_t>(numeros));
}

TypeFiltreIndex TXi_::CreerFiltreChampBool(const QString& ANomChamp, bool AUnique) const {
    TypeFiltreIndex r;
    if (ANomChamp.isEmpty()) {
        r.Mode = MethodeDeclIndex(AUnique);
        return r;
    }
    QString nom = ANomChamp;
    const bool inverse = nom.startsWith(QLatin1Char('!'));
    if (inverse)
        nom.remove(0, 1);
    const TInfoChamp* champ = InfosChamps().GetInfoChamp(nom);
    if (!champ || !champ->FTypeInfo || champ->FTypeInfo->Taille != 1 || champ->FTypeInfo->Kind != tkEnumeration)
        throw EExceptionErreurCreationIndex(
            QStringLiteral("Erreur lors de la création de l'index : Champ \"%1\" inexistant ou non booléen").arg(nom));
    r.Filtre = std::make_unique<TFiltreChampBool>(champ->FOffset, inverse, AUnique);
    r.Mode = TMethodeModeIndexation(r.Filtre.get(), &TFiltreChampBool::Filtrer);
    return r;
}

uint32_t TXi_::NumeroParRangCreation(uint32_t ARang) const {
    if (ARang == 0 || ARang > FNombre)
        return 0;
    const int32_t nbTrous = FTrous.Count();
    if (nbTrous == 0)
        return ARang;
    const uint32_t* trous = FTrous.begin();
    if (ARang >= trous[nbTrous - 1])
        return ARang + uint32_t(nbTrous);
    if (nbTrous <= 7) {
        uint32_t v = ARang;
        for (int32_t i = 0; i < nbTrous && trous[i] <= v; ++i)
            ++v;
        return v;
    }
    // Hole i lies below the result exactly when trous[i] - i <= ARang, a non-decreasing test.
    int32_t bas = 0, haut = nbTrous;
    while (bas < haut) {
        const int32_t milieu = bas + (haut - bas) / 2;
        if (trous[milieu] - uint32_t(milieu) <= ARang)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return ARang + uint32_t(bas);
}

uint32_t TXi_::RangCreationDeNumero(uint32_t ANumero) const {
    if (!ArticleOuNul(ANumero))
        return 0;
    if (FTrous.Count() == 0)
        return ANumero;
    const uint32_t* debut = FTrous.begin();
    const uint32_t* fin = FTrous.end();
    return ANumero - uint32_t(std::lower_bound(debut, fin, ANumero) - debut);
}

// --- Articles and backups -------------------------------------------------

TArticleXi_* TXi_::NouvelArticle() { return static_cast<TArticleXi_*>(FAllocateurArticles.Allouer()); }

void TXi_::LibererArticle(TArticleXi_* AArticle) {
    AArticle->FEstampille = -1;
    if (FDescription.ChampsGeres)
        FDescription.Finaliser(ContenuArticle(AArticle));
    FAllocateurArticles.LibererElement(AArticle);
}

void* TXi_::ContenuBackup(TBackupArticleXi_* ABackup) const {
    return reinterpret_cast<unsigned char*>(ABackup) + FPositionContenuBackup;
}

void TXi_::RelacherArticle(TArticleXi_* AArticle) {
    if (!FTransaction) {
        LibererArticle(AArticle);
        return;
    }
    if (AArticle->FEstampille == FTransaction->FMarque + 1) {
        auto& crees = FTransaction->FCrees;
        // Recent creations are the likely ones: search from the end.
        for (auto i = crees.size(); i-- > 0;) {
            if (crees[i] == AArticle) {
                crees[i] = crees.back();
                crees.pop_back();
                break;
            }
        }
        LibererArticle(AArticle);
    } else {
        FTransaction->FSupprimes.push_back(AArticle);
    }
}

// --- Writes -----------------------------------------------------------------

uint32_t TXi_::AjouterArticle(const void* AContenu) {
    FHookRefus = nullptr;
    const bool depuisTrou = FTrous.Count() > 0;
    const uint32_t numero = depuisTrou ? FTrous.GetVal(0) : FNombre + 1;
    for (THookXi* h : FHooks) {
        if (!h->AvantCreation(numero, AContenu)) {
            FHookRefus = h;
            SetEtat(-2);
            return 0;
        }
    }
    MaterialiserTransaction();
    if (depuisTrou)
        FTrous.Delete(0);
    TArticleXi_* a = NouvelArticle();
    a->FNumero = numero;
    FDescription.Construire(ContenuArticle(a), AContenu);
    if (FTransaction) {
        a->FEstampille = FTransaction->FMarque + 1;
        FTransaction->FCrees.push_back(a);
    } else {
        a->FEstampille = -2;
    }
    if (int32_t(numero) <= FListe.Count())
        FListe.Poser(int32_t(numero) - 1, a);
    else
        FListe.Ajouter(a);
    ++FNombre;
    for (THookXi* h : FHooks)
        h->ApresCreation(numero);
    SetEtat(1);
    return numero;
}

bool TXi_::ModifierArticle(uint32_t ANumero, const void* AContenu) {
    FHookRefus = nullptr;
    TArticleXi_* a = ArticleOuNul(ANumero);
    if (!a) {
        SetEtat(-4);
        return false;
    }
    void* contenu = ContenuArticle(a);
    for (THookXi* h : FHooks) {
        if (!h->AvantModification(ANumero, contenu, AContenu)) {
            FHookRefus = h;
            SetEtat(-5);
            return false;
        }
    }
    MaterialiserTransaction();
    if (FTransaction) {
        const int32_t marque = FTransaction->FMarque;
        if (a->FEstampille != marque + 1 && a->FEstampille != marque + 2) {
            auto* backup = static_cast<TBackupArticleXi_*>(FAllocateurBackups.Allouer());
            backup->FArticle = a;
            backup->FEstampille = a->FEstampille;
            FDescription.Construire(ContenuBackup(backup), contenu);
            a->FEstampille = marque + 2;
            FTransaction->FBackups.push_back(backup);
        }
    }
    if (contenu != AContenu)
        CopierContenu(contenu, AContenu);
    for (THookXi* h : FHooks)
        h->ApresModification(ANumero);
    SetEtat(0);
    return true;
}

void TXi_::ViderContenu(void*) {}

bool TXi_::SupprimerArticle(uint32_t ANumero) {
    FHookRefus = nullptr;
    TArticleXi_* a = ArticleOuNul(ANumero);
    if (!a) {
        SetEtat(-3);
        return false;
    }
    for (THookXi* h : FHooks) {
        if (!h->AvantSuppression(ANumero, ContenuArticle(a))) {
            // No hook of the system vetoes a deletion; one that does leaves everything as it was.
            FHookRefus = h;
            SetEtat(-6);
            return false;
        }
    }
    MaterialiserTransaction();
    const uint32_t max = NumeroMax();
    if (ANumero < max) {
        FTrous.Add(ANumero);
    } else {
        // The highest number goes: the holes just below it are now above the highest live number.
        uint32_t precedent = max - 1;
        while (FTrous.Count() > 0 && FTrous.GetVal(FTrous.Count() - 1) == precedent) {
            FTrous.Delete(FTrous.Count() - 1);
            --precedent;
        }
    }
    FListe.Poser(int32_t(ANumero) - 1, nullptr);
    RelacherArticle(a);
    // Counted before the hooks hear of it, so that they see a consistent numbering.
    --FNombre;
    for (THookXi* h : FHooks)
        h->ApresSuppression(ANumero);
    SetEtat(0);
    return true;
}

bool TXi_::EstModifiable(uint32_t) { return true; }
bool TXi_::EstSupprimable(uint32_t) { return true; }

void TXi_::Vider() {
    MaterialiserTransaction();
    for (THookXi* h : FHooks)
        h->ApresVidage();
    const uint32_t max = NumeroMax();
    if (FTransaction) {
        for (uint32_t n = 1; n <= max; ++n)
            if (TArticleXi_* a = ArticleOuNul(n))
                RelacherArticle(a);
    } else {
        if (FDescription.ChampsGeres)
            for (uint32_t n = 1; n <= max; ++n)
                if (TArticleXi_* a = ArticleOuNul(n))
                    FDescription.Finaliser(ContenuArticle(a));
        FAllocateurArticles.Clear();
    }
    FTrous.Clear();
    FListe.Clear();
    FNombre = 0;
}

// --- Transactions -------------------------------------------------------------

TXi_* TXi_::DebuterTransaction() {
    ++FDebutsEnAttente;
    return this;
}

void TXi_::SauverEtat(TEtatXi& AEtat) const {
    AEtat.FTransaction = FTransaction;
    AEtat.FDebutsEnAttente = FDebutsEnAttente;
    AEtat.FNombre = FNombre;
}

void TXi_::RestaurerEtat(const TEtatXi& AEtat) {
    FTransaction = AEtat.FTransaction;
    FDebutsEnAttente = AEtat.FDebutsEnAttente;
    FNombre = AEtat.FNombre;
}

void TXi_::MaterialiserTransaction() {
    if (FDebutsEnAttente == 0)
        return;
    --FDebutsEnAttente;
    auto infos = std::make_unique<TInfosTransaction>();
    SauverEtat(infos->FEtat);
    infos->FSauvegardesHooks.reserve(FHooks.size());
    for (THookXi* h : FHooks)
        infos->FSauvegardesHooks.push_back(h->DebuterTransaction());
    FTrous.InitTrans();
    FListe.InitTrans();
    infos->FMarque = FTransaction ? FTransaction->FMarque + 4 : 4;
    FTransaction = infos.release();
    FDebutsEnAttente = 0;
}

void TXi_::Valider() {
    if (FDebutsEnAttente > 0) {
        --FDebutsEnAttente;
        return;
    }
    if (!FTransaction)
        return; // nothing open: a caller's mistake, without effect
    if (FTransaction->FEtat.FDebutsEnAttente > 0) {
        --FTransaction->FEtat.FDebutsEnAttente;
        return;
    }
    ValiderNiveau();
}

void TXi_::Annuler() {
    if (FDebutsEnAttente > 0) {
        --FDebutsEnAttente;
        return;
    }
    if (!FTransaction)
        return;
    AnnulerNiveau();
}

void TXi_::ValiderNiveau() {
    std::unique_ptr<TInfosTransaction> niveau(FTransaction);
    TInfosTransaction* externe = niveau->FEtat.FTransaction;
    for (TBackupArticleXi_* b : niveau->FBackups) {
        TArticleXi_* a = b->FArticle;
        a->FEstampille = b->FEstampille;
        if (!externe || a->FEstampille == externe->FMarque + 1 || a->FEstampille == externe->FMarque + 2) {
            if (FDescription.ChampsGeres)
                FDescription.Finaliser(ContenuBackup(b));
            FAllocateurBackups.LibererElement(b);
        } else {
            externe->FBackups.push_back(b);
            a->FEstampille = externe->FMarque + 2;
        }
    }
    // Released again at the outer level, as a deletion made there would be.
    FTransaction = externe;
    for (TArticleXi_* a : niveau->FSupprimes)
        RelacherArticle(a);
    for (TArticleXi_* a : niveau->FCrees) {
        if (externe) {
            a->FEstampille = externe->FMarque + 1;
            externe->FCrees.push_back(a);
        } else {
            a->FEstampille = -2;
        }
    }
    FTrous.Commit();
    FListe.Commit();
    const std::size_t n = std::min(FHooks.size(), niveau->FSauvegardesHooks.size());
    for (std::size_t i = 0; i < n; ++i)
        FHooks[i]->ValiderTransaction(niveau->FSauvegardesHooks[i].get());
}

void TXi_::AnnulerNiveau() {
    std::unique_ptr<TInfosTransaction> niveau(FTransaction);
    for (TBackupArticleXi_* b : niveau->FBackups) {
        TArticleXi_* a = b->FArticle;
        CopierContenu(ContenuArticle(a), ContenuBackup(b));
        a->FEstampille = b->FEstampille;
        if (FDescription.ChampsGeres)
            FDescription.Finaliser(ContenuBackup(b));
        FAllocateurBackups.LibererElement(b);
    }
    for (TArticleXi_* a : niveau->FCrees)
        LibererArticle(a);
    const std::size_t n = std::min(FHooks.size(), niveau->FSauvegardesHooks.size());
    for (std::size_t i = 0; i < n; ++i)
        FHooks[i]->AnnulerTransaction(niveau->FSauvegardesHooks[i].get());
    FTrous.Rollback();
    RestaurerEtat(niveau->FEtat);
    FListe.Rollback();
}

void TypeTransactionXi::Valider() {
    if (FXi)
        FXi->Valider();
    FXi = nullptr;
}

void TypeTransactionXi::Annuler() {
    if (FXi)
        FXi->Annuler();
    FXi = nullptr;
}

// ---------------------------------------------------------------------------
// Stable merge sort of article numbers

namespace {

constexpr int32_t kMinMerge = 32;
constexpr int32_t kMinGallop = 7;

class TTimSortNumeros {
public:
    TTimSortNumeros(uint32_t* ATableau, const TEvenement<int32_t(uint32_t, uint32_t)>& ACompare)
        : a(ATableau), c(ACompare) {}

    void Trier(int32_t lo, int32_t hi) {
        int32_t reste = hi - lo;
        if (reste < 2)
            return;
        if (reste < kMinMerge) {
            const int32_t run = CompterRunEtOrdonner(lo, hi);
            TriBinaire(lo, hi, lo + run);
            return;
        }
        const int32_t minRun = LongueurMinimaleRun(reste);
        do {
            int32_t run = CompterRunEtOrdonner(lo, hi);
            if (run < minRun) {
                const int32_t force = std::min(reste, minRun);
                TriBinaire(lo, lo + force, lo + run);
                run = force;
            }
            EmpilerRun(etat, lo, run);
            FusionnerRuns();
            lo += run;
            reste -= run;
        } while (reste != 0);
        FusionnerTout();
    }

private:
    int32_t CompterRunEtOrdonner(int32_t lo, int32_t hi) {
        int32_t runHi = lo + 1;
        if (runHi == hi)
            return 1;
        if (c(a[runHi++], a[lo]) < 0) {
            while (runHi < hi && c(a[runHi], a[runHi - 1]) < 0)
                ++runHi;
            std::reverse(a + lo, a + runHi);
        } else {
            while (runHi < hi && c(a[runHi], a[runHi - 1]) >= 0)
                ++runHi;
        }
        return runHi - lo;
    }

    void TriBinaire(int32_t lo, int32_t hi, int32_t debut) {
        if (debut == lo)
            ++debut;
        for (; debut < hi; ++debut) {
            const uint32_t pivot = a[debut];
            int32_t gauche = lo, droite = debut;
            while (gauche < droite) {
                const int32_t milieu = int32_t(uint32_t(gauche + droite) >> 1);
                if (c(pivot, a[milieu]) < 0)
                    droite = milieu;
                else
                    gauche = milieu + 1;
            }
            std::memmove(a + gauche + 1, a + gauche, std::size_t(debut - gauche) * sizeof(uint32_t));
            a[gauche] = pivot;
        }
    }

    int32_t* Longueurs() { return etat.FLongueursRuns; }
    int32_t* Debuts() { return etat.FDebutsRuns; }

    void FusionnerRuns() {
        int32_t* len = Longueurs();
        while (etat.FNbRunsEnAttente > 1) {
            int32_t n = etat.FNbRunsEnAttente - 2;
            if ((n > 0 && len[n - 1] <= len[n] + len[n + 1]) || (n > 1 && len[n - 2] <= len[n] + len[n - 1])) {
                if (len[n - 1] < len[n + 1])
                    --n;
            } else if (len[n] > len[n + 1]) {
                break;
            }
            FusionnerA(n);
        }
    }

    void FusionnerTout() {
        int32_t* len = Longueurs();
        while (etat.FNbRunsEnAttente > 1) {
            int32_t n = etat.FNbRunsEnAttente - 2;
            if (n > 0 && len[n - 1] < len[n + 1])
                --n;
            FusionnerA(n);
        }
    }

    void FusionnerA(int32_t i) {
        int32_t* len = Longueurs();
        int32_t* base = Debuts();
        int32_t base1 = base[i], len1 = len[i];
        const int32_t base2 = base[i + 1];
        int32_t len2 = len[i + 1];
        len[i] = len1 + len2;
        if (i == etat.FNbRunsEnAttente - 3) {
            base[i + 1] = base[i + 2];
            len[i + 1] = len[i + 2];
        }
        --etat.FNbRunsEnAttente;
        const int32_t k = GalopDroite(a[base2], a, base1, len1, 0);
        base1 += k;
        len1 -= k;
        if (len1 == 0)
            return;
        len2 = GalopGauche(a[base1 + len1 - 1], a, base2, len2, len2 - 1);
        if (len2 == 0)
            return;
        if (len1 <= len2)
            FusionBasse(base1, len1, base2, len2);
        else
            FusionHaute(base1, len1, base2, len2);
    }

    int32_t GalopGauche(uint32_t cle, const uint32_t* t, int32_t base, int32_t len, int32_t hint) {
        int32_t dernier = 0, ofs = 1;
        if (c(cle, t[base + hint]) > 0) {
            const int32_t maxOfs = len - hint;
            while (ofs < maxOfs && c(cle, t[base + hint + ofs]) > 0) {
                dernier = ofs;
                ofs = (ofs << 1) + 1;
                if (ofs <= 0)
                    ofs = maxOfs;
            }
            if (ofs > maxOfs)
                ofs = maxOfs;
            dernier += hint;
            ofs += hint;
        } else {
            const int32_t maxOfs = hint + 1;
            while (ofs < maxOfs && c(cle, t[base + hint - ofs]) <= 0) {
                dernier = ofs;
                ofs = (ofs << 1) + 1;
                if (ofs <= 0)
                    ofs = maxOfs;
            }
            if (ofs > maxOfs)
                ofs = maxOfs;
            const int32_t tmp = dernier;
            dernier = hint - ofs;
            ofs = hint - tmp;
        }
        ++dernier;
        while (dernier < ofs) {
            const int32_t m = dernier + ((ofs - dernier) >> 1);
            if (c(cle, t[base + m]) > 0)
                dernier = m + 1;
            else
                ofs = m;
        }
        return ofs;
    }

    int32_t GalopDroite(uint32_t cle, const uint32_t* t, int32_t base, int32_t len, int32_t hint) {
        int32_t dernier = 0, ofs = 1;
        if (c(cle, t[base + hint]) < 0) {
            const int32_t maxOfs = hint + 1;
            while (ofs < maxOfs && c(cle, t[base + hint - ofs]) < 0) {
                dernier = ofs;
                ofs = (ofs << 1) + 1;
                if (ofs <= 0)
                    ofs = maxOfs;
            }
            if (ofs > maxOfs)
                ofs = maxOfs;
            const int32_t tmp = dernier;
            dernier = hint - ofs;
            ofs = hint - tmp;
        } else {
            const int32_t maxOfs = len - hint;
            while (ofs < maxOfs && c(cle, t[base + hint + ofs]) >= 0) {
                dernier = ofs;
                ofs = (ofs << 1) + 1;
                if (ofs <= 0)
                    ofs = maxOfs;
            }
            if (ofs > maxOfs)
                ofs = maxOfs;
            dernier += hint;
            ofs += hint;
        }
        ++dernier;
        while (dernier < ofs) {
            const int32_t m = dernier + ((ofs - dernier) >> 1);
            if (c(cle, t[base + m]) < 0)
                ofs = m;
            else
                dernier = m + 1;
        }
        return ofs;
    }

    uint32_t* Tampon(int32_t n) {
        AssurerCapacite(etat, n, sizeof(uint32_t));
        return static_cast<uint32_t*>(etat.FTampon);
    }

    static void Copier(uint32_t* d, const uint32_t* s, int32_t n) {
        std::memmove(d, s, std::size_t(n) * sizeof(uint32_t));
    }

    void FusionBasse(int32_t base1, int32_t len1, int32_t base2, int32_t len2) {
        uint32_t* tmp = Tampon(len1);
        Copier(tmp, a + base1, len1);
        int32_t c1 = 0, c2 = base2, dest = base1;
        a[dest++] = a[c2++];
        if (--len2 == 0) {
            Copier(a + dest, tmp + c1, len1);
            return;
        }
        if (len1 == 1) {
            Copier(a + dest, a + c2, len2);
            a[dest + len2] = tmp[c1];
            return;
        }
        int32_t galop = minGallop;
        for (;;) {
            int32_t n1 = 0, n2 = 0;
            bool fin = false;
            do {
                if (c(a[c2], tmp[c1]) < 0) {
                    a[dest++] = a[c2++];
                    ++n2;
                    n1 = 0;
                    if (--len2 == 0) {
                        fin = true;
                        break;
                    }
                } else {
                    a[dest++] = tmp[c1++];
                    ++n1;
                    n2 = 0;
                    if (--len1 == 1) {
                        fin = true;
                        break;
                    }
                }
            } while ((n1 | n2) < galop);
            if (fin)
                break;
            do {
                n1 = GalopDroite(a[c2], tmp, c1, len1, 0);
                if (n1 != 0) {
                    Copier(a + dest, tmp + c1, n1);
                    dest += n1;
                    c1 += n1;
                    len1 -= n1;
                    if (len1 <= 1) {
                        fin = true;
                        break;
                    }
                }
                a[dest++] = a[c2++];
                if (--len2 == 0) {
                    fin = true;
                    break;
                }
                n2 = GalopGauche(tmp[c1], a, c2, len2, 0);
                if (n2 != 0) {
                    Copier(a + dest, a + c2, n2);
                    dest += n2;
                    c2 += n2;
                    len2 -= n2;
                    if (len2 == 0) {
                        fin = true;
                        break;
                    }
                }
                a[dest++] = tmp[c1++];
                if (--len1 == 1) {
                    fin = true;
                    break;
                }
                --galop;
            } while (n1 >= kMinGallop || n2 >= kMinGallop);
            if (fin)
                break;
            if (galop < 0)
                galop = 0;
            galop += 2;
        }
        minGallop = galop < 1 ? 1 : galop;
        if (len1 == 1) {
            Copier(a + dest, a + c2, len2);
            a[dest + len2] = tmp[c1];
        } else if (len1 == 0) {
            ErreurContrat();
        } else {
            Copier(a + dest, tmp + c1, len1);
        }
    }

    void FusionHaute(int32_t base1, int32_t len1, int32_t base2, int32_t len2) {
        uint32_t* tmp = Tampon(len2);
        Copier(tmp, a + base2, len2);
        int32_t c1 = base1 + len1 - 1, c2 = len2 - 1, dest = base2 + len2 - 1;
        a[dest--] = a[c1--];
        if (--len1 == 0) {
            Copier(a + dest - (len2 - 1), tmp, len2);
            return;
        }
        if (len2 == 1) {
            dest -= len1;
            c1 -= len1;
            Copier(a + dest + 1, a + c1 + 1, len1);
            a[dest] = tmp[c2];
            return;
        }
        int32_t galop = minGallop;
        for (;;) {
            int32_t n1 = 0, n2 = 0;
            bool fin = false;
            do {
                if (c(tmp[c2], a[c1]) < 0) {
                    a[dest--] = a[c1--];
                    ++n1;
                    n2 = 0;
                    if (--len1 == 0) {
                        fin = true;
                        break;
                    }
                } else {
                    a[dest--] = tmp[c2--];
                    ++n2;
                    n1 = 0;
                    if (--len2 == 1) {
                        fin = true;
                        break;
                    }
                }
            } while ((n1 | n2) < galop);
            if (fin)
                break;
            do {
                n1 = len1 - GalopDroite(tmp[c2], a, base1, len1, len1 - 1);
                if (n1 != 0) {
                    dest -= n1;
                    c1 -= n1;
                    len1 -= n1;
                    Copier(a + dest + 1, a + c1 + 1, n1);
                    if (len1 == 0) {
                        fin = true;
                        break;
                    }
                }
                a[dest--] = tmp[c2--];
                if (--len2 == 1) {
                    fin = true;
                    break;
                }
                n2 = len2 - GalopGauche(a[c1], tmp, 0, len2, len2 - 1);
                if (n2 != 0) {
                    dest -= n2;
                    c2 -= n2;
                    len2 -= n2;
                    Copier(a + dest + 1, tmp + c2 + 1, n2);
                    if (len2 <= 1) {
                        fin = true;
                        break;
                    }
                }
                a[dest--] = a[c1--];
                if (--len1 == 0) {
                    fin = true;
                    break;
                }
                --galop;
            } while (n1 >= kMinGallop || n2 >= kMinGallop);
            if (fin)
                break;
            if (galop < 0)
                galop = 0;
            galop += 2;
        }
        minGallop = galop < 1 ? 1 : galop;
        if (len2 == 1) {
            dest -= len1;
            c1 -= len1;
            Copier(a + dest + 1, a + c1 + 1, len1);
            a[dest] = tmp[c2];
        } else if (len2 == 0) {
            ErreurContrat();
        } else {
            Copier(a + dest - (len2 - 1), tmp, len2);
        }
    }

    uint32_t* a;
    const TEvenement<int32_t(uint32_t, uint32_t)>& c;
    TEtatMergeSort etat;
    int32_t minGallop = kMinGallop;
};

} // namespace

void TrierNumerosTimSort(uint32_t* ANumeros, int32_t ANombre,
                         const TEvenement<int32_t(uint32_t A, uint32_t B)>& ACompare) {
    if (ANombre < 2)
        return;
    TTimSortNumeros(ANumeros, ACompare).Trier(0, ANombre);
}

} // namespace vsm
