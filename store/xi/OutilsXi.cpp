#include "store/xi/OutilsXi.h"

#include "core/meta/ChampsRTTI.h"

#include <algorithm>
#include <map>

namespace vsm {

// ---------------------------------------------------------------------------
// Bound collections

TCollectionLieeXi::~TCollectionLieeXi() = default;

void TCollectionLieeXi::Lier(TXi_* ATable) {
    FHook = new TWrapperCollection(ATable, this);
    ATable->AjouterHook(FHook);
}

void TCollectionLieeXi::Delier() {
    TWrapperCollection* hook = FHook;
    if (!hook)
        return;
    FHook = nullptr;
    hook->FCollection = nullptr;
    hook->Xi()->RetirerHook(hook);
    delete hook;
}

TWrapperCollection::~TWrapperCollection() {
    TCollectionLieeXi* collection = FCollection;
    if (!collection)
        return;
    FCollection = nullptr;
    collection->FHook = nullptr;
    delete collection;
}

std::unique_ptr<TSauvegardeHookXi> TWrapperCollection::DebuterTransaction() {
    FCollection->Collection().InitTrans();
    return nullptr;
}

// ---------------------------------------------------------------------------
// Sort fields and computed Boolean fields

namespace {

const TInfoChamp& ChampDuType(const TXi_* ATable, const QString& ANom, TTypeKind AKind, int32_t ATaille) {
    const TInfoChamp* champ = ATable->InfosChamps().GetInfoChamp(ANom);
    if (!champ || !champ->FTypeInfo || champ->FTypeInfo->Kind != AKind || champ->FTypeInfo->Taille != ATaille)
        throw EExceptionErreurCreationIndex(
            QStringLiteral("Erreur lors de la création du champ calculé : Champ \"%1\" inexistant ou d'un autre type")
                .arg(ANom));
    return *champ;
}

template <class V>
V LireChamp(const void* AContenu, int32_t AOffset) {
    V v;
    std::memcpy(&v, static_cast<const unsigned char*>(AContenu) + AOffset, sizeof(V));
    return v;
}

// Rewrites one field of an article through the table, so that hooks and indexes follow.
template <class V>
void EcrireChamp(TXi_* ATable, uint32_t ANumero, int32_t AOffset, V AValeur) {
    void* tampon = ATable->AllouerContenu(true);
    try {
        ATable->CopierContenu(tampon, ATable->ContenuParNumero(ANumero));
        std::memcpy(static_cast<unsigned char*>(tampon) + AOffset, &AValeur, sizeof(V));
        ATable->ModifierArticle(ANumero, tampon);
    } catch (...) {
        ATable->LibererContenu(tampon, true);
        throw;
    }
    ATable->LibererContenu(tampon, true);
}

class TChampTri : public TObjetInterfacable, public IChampTri {
    VSM_INTERFACES(TObjetInterfacable, IChampTri)
public:
    TChampTri(TXi_* ATable, int32_t AOffset, int32_t AOffsetParent, TComparateurContenuSimple_ AComparaison)
        : FXi(ATable), FOffset(AOffset), FOffsetParent(AOffsetParent), FComparaison(AComparaison) {}

    void Update() override {
        if (FXi->NombreArticles() <= 1)
            return;
        if (FOffsetParent >= 0)
            OrdonnerArbre();
        else if (!CacheEnOrdre())
            FCache = Vecteur(FXi->TrierNumerosParComparaison(FCache, false, nullptr, FComparaison));
        else
            return;
        int32_t rang = 0;
        for (const uint32_t n : FCache) {
            ++rang;
            if (LireChamp<int32_t>(FXi->ContenuParNumero(n), FOffset) != rang)
                EcrireChamp<int32_t>(FXi, n, FOffset, rang);
        }
    }

private:
    static std::vector<uint32_t> Vecteur(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }

    int32_t Comparer(uint32_t A, uint32_t B) const {
        const int32_t r = FComparaison(FXi->ContenuParNumero(A), FXi->ContenuParNumero(B));
        return r != 0 ? r : (A < B ? -1 : (A > B ? 1 : 0));
    }

    // The order of the last sort, kept while its numbers are still the live ones.
    bool CacheEnOrdre() {
        bool valide = FCache.size() == FXi->NombreArticles();
        for (std::size_t i = 0; valide && i < FCache.size(); ++i)
            valide = FXi->ExisteArticle(FCache[i]);
        if (!valide) {
            FCache = Vecteur(FXi->Numeros());
            return false;
        }
        for (std::size_t i = 1; i < FCache.size(); ++i) {
            const uint32_t a = FCache[i - 1], b = FCache[i];
            if (LireChamp<int32_t>(FXi->ContenuParNumero(a), FOffset) >=
                    LireChamp<int32_t>(FXi->ContenuParNumero(b), FOffset) ||
                Comparer(a, b) > 0)
                return false;
        }
        return true;
    }

    // Depth first: an ancestor before its descendants, siblings in comparison order.
    void OrdonnerArbre() {
        std::map<uint32_t, std::vector<uint32_t>> enfants;
        std::vector<uint32_t> racines;
        for (const uint32_t n : FXi->EnumererNumeros()) {
            const uint32_t parent = LireChamp<uint32_t>(FXi->ContenuParNumero(n), FOffsetParent);
            if (parent == 0 || parent == n || !FXi->ExisteArticle(parent))
                racines.push_back(n);
            else
                enfants[parent].push_back(n);
        }
        auto trier = [this](std::vector<uint32_t>& v) {
            std::stable_sort(v.begin(), v.end(), [this](uint32_t a, uint32_t b) { return Comparer(a, b) < 0; });
        };
        FCache.clear();
        std::vector<bool> vus(FXi->NumeroMax() + 1, false);
        auto parcourir = [&](uint32_t racine) {
            std::vector<uint32_t> pile{racine};
            while (!pile.empty()) {
                const uint32_t n = pile.back();
                pile.pop_back();
                if (vus[n])
                    continue;
                vus[n] = true;
                FCache.push_back(n);
                auto it = enfants.find(n);
                if (it == enfants.end())
                    continue;
                trier(it->second);
                pile.insert(pile.end(), it->second.rbegin(), it->second.rend());
            }
        };
        trier(racines);
        for (const uint32_t r : racines)
            parcourir(r);
        // Articles caught in a parent cycle are reached from no root: they come last, as roots.
        if (FCache.size() < FXi->NombreArticles()) {
            std::vector<uint32_t> restes;
            for (const uint32_t n : FXi->EnumererNumeros())
                if (!vus[n])
                    restes.push_back(n);
            trier(restes);
            for (const uint32_t r : restes)
                parcourir(r);
        }
    }

    TXi_* FXi;
    int32_t FOffset;
    int32_t FOffsetParent;
    TComparateurContenuSimple_ FComparaison;
    std::vector<uint32_t> FCache;
};

class TCalculChampBool : public TObjetInterfacable, public IMajChampBool {
    VSM_INTERFACES(TObjetInterfacable, IMajChampBool)
public:
    TCalculChampBool(TXi_* ATable, int32_t AOffset, int32_t AOffsetParent, TCalculBool ACalcul)
        : FXi(ATable), FOffset(AOffset), FOffsetParent(AOffsetParent), FCalcul(ACalcul) {}

    void Update() override {
        std::vector<bool> faits(FXi->NumeroMax() + 1, false);
        for (const uint32_t n : FXi->EnumererNumeros()) {
            if (FOffsetParent < 0) {
                Calculer(n);
                continue;
            }
            // The ancestors not done yet, nearest last; a cycle stops the climb.
            std::vector<uint32_t> chaine;
            std::vector<bool> dansChaine(faits.size(), false);
            for (uint32_t m = n; m != 0 && m < faits.size() && !faits[m] && !dansChaine[m] && FXi->ExisteArticle(m);
                 m = LireChamp<uint32_t>(FXi->ContenuParNumero(m), FOffsetParent)) {
                chaine.push_back(m);
                dansChaine[m] = true;
            }
            for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
                Calculer(*it);
                faits[*it] = true;
            }
        }
    }

private:
    void Calculer(uint32_t ANumero) {
        const bool valeur = FCalcul(ANumero);
        if ((LireChamp<uint8_t>(FXi->ContenuParNumero(ANumero), FOffset) != 0) != valeur)
            EcrireChamp<uint8_t>(FXi, ANumero, FOffset, valeur ? 1 : 0);
    }

    TXi_* FXi;
    int32_t FOffset;
    int32_t FOffsetParent;
    TCalculBool FCalcul;
};

} // namespace

IPtr<IChampTri> CreerChampTri(TXi_* ATable, const QString& AChamp, TComparateurContenuSimple_ AComparaison) {
    const TInfoChamp& champ = ChampDuType(ATable, AChamp, tkInteger, 4);
    return IPtr<IChampTri>(Creer<TChampTri>(ATable, champ.FOffset, -1, AComparaison));
}

IPtr<IChampTri> CreerChampTriAvecParente(TXi_* ATable, const QString& AChamp, const QString& AChampParent,
                                         TComparateurContenuSimple_ AComparaison) {
    const TInfoChamp& champ = ChampDuType(ATable, AChamp, tkInteger, 4);
    const TInfoChamp& parent = ChampDuType(ATable, AChampParent, tkInteger, 4);
    return IPtr<IChampTri>(Creer<TChampTri>(ATable, champ.FOffset, parent.FOffset, AComparaison));
}

IPtr<IMajChampBool> CreerCalculChampBool(TXi_* ATable, const QString& AChampBool, TCalculBool ACalcul) {
    const TInfoChamp& champ = ChampDuType(ATable, AChampBool, tkEnumeration, 1);
    return IPtr<IMajChampBool>(Creer<TCalculChampBool>(ATable, champ.FOffset, -1, ACalcul));
}

IPtr<IMajChampBool> CreerCalculChampBoolAvecParente(TXi_* ATable, const QString& AChampBool,
                                                    const QString& AChampParent, TCalculBool ACalcul) {
    const TInfoChamp& champ = ChampDuType(ATable, AChampBool, tkEnumeration, 1);
    const TInfoChamp& parent = ChampDuType(ATable, AChampParent, tkInteger, 4);
    return IPtr<IMajChampBool>(Creer<TCalculChampBool>(ATable, champ.FOffset, parent.FOffset, ACalcul));
}

} // namespace vsm
