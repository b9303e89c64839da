#pragma once
// Indexes of a table: the creation index (the natural order by number, which
// stores nothing) and comparison indexes, which keep the article numbers sorted
// by a key. A comparison index is a hook of its table: it sees every write,
// vetoes a duplicate unique key and follows the table's transactions.
// Non-unique entries are batched in a pending set and placed at the next query
// with one sort and one merging pass.

#include "core/meta/ChampsRTTI.h"
#include "store/xi/Xi.h"

namespace vsm {

// Compares two contents on their first ANbChamps key fields (all of them when ANbChamps <= 0).
using TComparaisonIndex = TEvenement<int32_t(const void* A, const void* B, int32_t ANbChamps)>;

class TIndexXi : public THookXi {
public:
    explicit TIndexXi(TXi_* ATable) : THookXi(ATable) {}
    ~TIndexXi() override;

    int32_t Comparer(const void* A, const void* B, int32_t ANbChamps) const;

    // Iteration step: see the comparison index.
    virtual void Suivant(uint32_t& ARang, uint32_t& ANumero) = 0;
    // The number at a 1-based rank, 0 outside 1..Nombre.
    virtual uint32_t NumeroParRang(uint32_t ARang) = 0;
    // The rank of a number, 0 when the index does not hold it.
    virtual uint32_t RangDeNumero(uint32_t ANumero) = 0;
    virtual TCardinalDynArray Numeros() = 0;
    virtual uint32_t Nombre() = 0;
    virtual QString ToString() const;

    std::unique_ptr<TSauvegardeHookXi> DebuterTransaction() override { return nullptr; }
    void AnnulerTransaction(TSauvegardeHookXi*) override {}
    void ValiderTransaction(TSauvegardeHookXi*) override {}

protected:
    int32_t ComparerChamps(const void* A, const void* B, int32_t ANbChamps);

    std::unique_ptr<TComparateurChamps> FComparateur; // when built from field names
    TComparaisonIndex FComparaison;
};

// The order of creation, that is by number. Not a hook: it reads the table.
class TIndexCreation_ : public TIndexXi {
public:
    explicit TIndexCreation_(TXi_* ATable);

    void Suivant(uint32_t& ARang, uint32_t& ANumero) override;
    uint32_t NumeroParRang(uint32_t ARang) override;
    uint32_t RangDeNumero(uint32_t ANumero) override;
    TCardinalDynArray Numeros() override;
    uint32_t Nombre() override;

private:
    int32_t ToujoursEgal(const void*, const void*, int32_t) { return 0; }
};

class TIndexComparaison_ : public TIndexXi {
public:
    // The placed entries, in index order.
    class TListeTrieeParNumeros : public TListe_Transactionnelle {};

    // Ordered by a field comparer, whose fields are the key fields.
    TIndexComparaison_(TXi_* ATable, std::unique_ptr<TFiltreChampBool> AFiltre, TMethodeModeIndexation AMode,
                       std::unique_ptr<TComparateurChamps> AComparateurChamps);
    // Ordered by a comparison method, with an explicit (possibly empty) key field list.
    TIndexComparaison_(TXi_* ATable, std::unique_ptr<TFiltreChampBool> AFiltre, TMethodeModeIndexation AMode,
                       TComparaisonIndex AComparaison, TListeInfoChamps AChamps);
    ~TIndexComparaison_() override;

    // Takes the index out of its table's hooks (the caller then owns it).
    void Desenregistrer();
    // An unfiltered index (its mode method is one of the two declarations).
    bool EstIndexDeclare() const;
    bool EstIndexUnique() const;
    bool EstFiltre() const { return !EstIndexDeclare(); }
    TypeModeIndexation ModeDe(const void* AContenu) const { return FMode(AContenu); }

    // The rank of the first entry whose key is not below ACle (Nombre + 1 when none);
    // ATrouve tells whether an equal key exists.
    uint32_t Rechercher(const void* ACle, int32_t ANbChamps, bool& ATrouve);
    // The length of the run of entries equal to ACle, which starts at APremierRang.
    uint32_t PlageEgaux(const void* ACle, int32_t ANbChamps, uint32_t& APremierRang);
    TCardinalDynArray ChercherNumeros(const void* ACle, int32_t ANbChamps);
    TArrayArticles_ ChercherArticles(const void* ACle, int32_t ANbChamps);
    uint32_t CompterEgaux(const void* ACle, int32_t ANbChamps);
    // The first number of the run, 0 when none.
    uint32_t ChercherPremier(const void* ACle, int32_t ANbChamps);
    // The live numbers the index holds, in index order (key, mode, number).
    TCardinalDynArray TrierNumeros(std::span<const uint32_t> ANumeros, bool ASansDoublons);

    const TListeInfoChamps& GetChamps() const { return FChamps; }
    TXi_* GetXi() const { return FXi; }
    QString ToString() const override;

    void Suivant(uint32_t& ARang, uint32_t& ANumero) override;
    uint32_t NumeroParRang(uint32_t ARang) override;
    uint32_t RangDeNumero(uint32_t ANumero) override;
    TCardinalDynArray Numeros() override;
    uint32_t Nombre() override;

    bool AvantCreation(uint32_t ANumero, const void* AContenu) override;
    void ApresCreation(uint32_t ANumero) override;
    bool AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) override;
    void ApresModification(uint32_t ANumero) override;
    bool AvantSuppression(uint32_t ANumero, const void* AContenu) override;
    void ApresSuppression(uint32_t ANumero) override;
    void ApresVidage() override;
    std::unique_ptr<TSauvegardeHookXi> DebuterTransaction() override;
    void AnnulerTransaction(TSauvegardeHookXi* ASauvegarde) override;
    void ValiderTransaction(TSauvegardeHookXi* ASauvegarde) override;

    // Test support: how many entries wait to be placed.
    int32_t NombreEnAttente() const { return FEnAttente.Count(); }

private:
    enum class TypePlace : uint8_t { Aucune, EnAttente, NonIndexe, Liste };

    void Enregistrer();
    void PlacerEnAttente();
    // Key, then mode, then number.
    int32_t ComparerEntrees(uint32_t A, uint32_t B);
    // The 1-based insertion rank of (C, m, n); ATrouve when another entry has an equal key.
    uint32_t RangInsertion(const void* AContenu, TypeModeIndexation AMode, uint32_t ANumero, int32_t ANbChamps,
                           bool& ATrouve);
    // The rank of the entry of number n with content C and mode m, 0 when absent.
    uint32_t RangExact(const void* AContenu, TypeModeIndexation AMode, uint32_t ANumero);
    void LocaliserPrecedent(uint32_t ANumero, const void* AAncien, TypeModeIndexation AModeAncien);
    int32_t PositionPrecedenteVerifiee(uint32_t ANumero);
    void AutoVerifier();

    TListeTrieeParNumeros FListe;
    TListeInfoChamps FChamps;
    TypeModeIndexation FModeEcrit = modeNonIndexe;
    TypePlace FPlacePrecedente = TypePlace::Aucune;
    TMethodeModeIndexation FMode;
    std::unique_ptr<TFiltreChampBool> FFiltre;
    uint32_t FCacheRang = 0;
    int32_t FPositionPrecedente = -1;
    uint32_t FRangInsertion = 0;
    TEnsemble_Transactionnel FEnAttente;
    bool FConcerne = false;
    bool FEnregistre = false;
};

// The index the client-server table creates to find referencing articles.
class TIndexComparaisonInterne_ : public TIndexComparaison_ {
public:
    TIndexComparaisonInterne_(TXi_* ATable, std::unique_ptr<TComparateurChamps> AComparateur);
    QString ToString() const override;
};

// The typed index: typed keys and a typed comparison.
template <class T>
class TIndexComparaison : public TIndexComparaison_ {
public:
    using TComparaisonTypee = int32_t (*)(const T& A, const T& B, int32_t ANbChamps);
    using TIndexComparaison_::TIndexComparaison_;

    TIndexComparaison(TXi_* ATable, TMethodeModeIndexation AMode, std::unique_ptr<TFiltreChampBool> AFiltre,
                      TComparaisonTypee AComparaison)
        : TIndexComparaison_(ATable, std::move(AFiltre), AMode,
                             TComparaisonIndex(this, &TIndexComparaison::ComparerTypes), TListeInfoChamps()),
          FComparaisonTypee(AComparaison) {}

    uint32_t Rechercher(const T& ACle, int32_t ANbChamps, bool& ATrouve) {
        return TIndexComparaison_::Rechercher(&ACle, ANbChamps, ATrouve);
    }
    uint32_t Rechercher(const T& ACle, int32_t ANbChamps = 0) {
        bool trouve;
        return TIndexComparaison_::Rechercher(&ACle, ANbChamps, trouve);
    }
    TCardinalDynArray ChercherNumeros(const T& ACle, int32_t ANbChamps = 0) {
        return TIndexComparaison_::ChercherNumeros(&ACle, ANbChamps);
    }
    std::vector<TArticle<T>*> ChercherArticles(const T& ACle, int32_t ANbChamps = 0) {
        std::vector<TArticle<T>*> r;
        for (TArticleXi_* a : TIndexComparaison_::ChercherArticles(&ACle, ANbChamps))
            r.push_back(static_cast<TArticle<T>*>(a));
        return r;
    }
    uint32_t CompterEgaux(const T& ACle, int32_t ANbChamps = 0) {
        return TIndexComparaison_::CompterEgaux(&ACle, ANbChamps);
    }
    uint32_t ChercherPremier(const T& ACle, int32_t ANbChamps = 0) {
        return TIndexComparaison_::ChercherPremier(&ACle, ANbChamps);
    }
    // ChercherPremier, then the found article's record into ACle (unchanged when none).
    uint32_t ChercherPremierEtLire(T& ACle, int32_t ANbChamps = 0) {
        const uint32_t n = ChercherPremier(ACle, ANbChamps);
        if (n != 0)
            GetXi()->LireArticle(n, &ACle);
        return n;
    }
    // The number at a 1-based rank and its record; 0 and the empty article beyond the last rank.
    uint32_t LireArticleDeRang(uint32_t ARang, T& AContenu) {
        const uint32_t n = NumeroParRang(ARang);
        GetXi()->LireArticle(n, &AContenu);
        return n;
    }

private:
    int32_t ComparerTypes(const void* A, const void* B, int32_t ANbChamps) {
        return FComparaisonTypee(*static_cast<const T*>(A), *static_cast<const T*>(B), ANbChamps);
    }
    TComparaisonTypee FComparaisonTypee = nullptr;
};

// The table's unfiltered unique comparison indexes.
std::vector<TIndexComparaison_*> IndexUniques(const TXi_* ATable);
// Among the unfiltered comparison indexes whose first key fields are exactly
// AChamps (in any order), the first unique one, else the first non-unique one, else null.
TIndexComparaison_* ChercherIndexSurChamps(const TXi_* ATable, const TListeInfoChamps& AChamps);
TIndexComparaisonInterne_* CreerIndexInterne(TXi_* ATable, std::unique_ptr<TComparateurChamps> AComparateur);

enum TypeEtatCurseurIndex : uint8_t { eciPositionne, eciEnCours, eciTermine };

// A walk along an index that survives writes between its steps.
struct TCurseurIndexXi {
    TypeEtatCurseurIndex FEtat = eciTermine;
    uint32_t FRang = 0;
    uint32_t FNumero = 0;
    TIndexXi* FIndex = nullptr;
    TXi_* FXi = nullptr;

    // Positions on the first key not below ACle; the walk then runs to the end of
    // the index (callers stop when the key changes). True when ACle exists.
    bool InitialiserSurCle(TIndexComparaison_* AIndex, const void* ACle, int32_t ANbChamps);
    void InitialiserAuDebut(TIndexXi* AIndex);
    bool Suivant();
    // Suivant, then copies the current content into AContenu on success.
    bool SuivantEtLire(void* AContenu);
    // The same, the empty article at the end.
    bool SuivantEtLireArticle(void* AContenu);
    template <class T>
    bool SuivantEtLireArticle(T& AContenu) {
        return SuivantEtLireArticle(static_cast<void*>(&AContenu));
    }
};

} // namespace vsm
