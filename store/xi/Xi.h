#pragma once
// The in-memory table of fixed-size records ("articles"). A table addresses its
// articles by a number that stays the same for the life of the article, reuses
// freed numbers smallest first, keeps its hooks (indexes, bound number lists)
// informed of every change, and offers nested transactions.
//
// The logic is written once, here, over a small record descriptor (size, copy,
// clear, field descriptions); the typed tables of XiGenerique.h only add typed
// signatures. The generic table is `TXi<T>`, so the untyped base is `TXi_`.

#include "core/containers/AllocateurObjets.h"
#include "core/containers/CollectionTransactionnelle.h"
#include "core/containers/DynArray.h"
#include "core/meta/TypeInfo.h"
#include "platform/rtl/Evenement.h"
#include "platform/rtl/Interface.h"
#include "store/xi/ExceptionsXi.h"

#include <QtCore/QString>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

namespace vsm {

class TInfosChamps;
class TIndexCreation_;
class TXi_;

// An object that answers QueryInterface but is not reference counted: AddRef and
// Release answer -1 and never free. Its owner frees it.
class TObjIntf : public IInterface {
public:
    TObjIntf() = default;
    virtual ~TObjIntf();
    TObjIntf(const TObjIntf&) = delete;
    TObjIntf& operator=(const TObjIntf&) = delete;

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t AddRef() override { return -1; }
    int32_t Release() override { return -1; }

protected:
    // The interfaces the class declares (VSM_INTERFACES) and those of its ancestors.
    virtual bool ChercherInterfaceDeclaree(const TGUID& AIID, void** AObjet);
};

// How an index holds one content. The order matters: for equal keys an index
// puts unique entries before non-unique ones.
enum TypeModeIndexation : uint8_t { modeNonIndexe = 0, modeUnique = 1, modeNonUnique = 2 };

// The head of every article; the record follows at its natural alignment.
class TArticleXi_ {
public:
    // -1: released; -2: created and validated outside any transaction; else a
    // transaction mark (see TInfosTransaction).
    int32_t FEstampille = 0;
    uint32_t FNumero = 0;
};
static_assert(sizeof(TArticleXi_) == 8);

// Where the record of type T sits after the article head.
template <class T>
inline constexpr int32_t PositionContenuArticle = int32_t((sizeof(TArticleXi_) + alignof(T) - 1) / alignof(T) *
                                                          alignof(T));

// What the table needs to know of its record type.
struct TypeDescriptionArticle {
    const TTypeInfo* TypeInfo = nullptr;
    // Strings, dynamic arrays, interfaces: the record cannot be copied or cleared as plain bytes.
    bool ChampsGeres = false;
    bool DestructeurNecessaire = false;
    int32_t PositionContenu = 0;
    int32_t TailleContenu = 0;
    int32_t Alignement = 1;
    // Makes a zero record in raw memory.
    void (*Initialiser)(void* AContenu) = nullptr;
    // Copy-constructs into raw memory.
    void (*Construire)(void* ADestination, const void* ASource) = nullptr;
    // Copies over a live record.
    void (*Copier)(void* ADestination, const void* ASource) = nullptr;
    // Finalises the managed fields, fills the record with zero bytes (and leaves it live).
    void (*Vider)(void* AContenu) = nullptr;
    // Finalises the managed fields (the record is dead afterwards).
    void (*Finaliser)(void* AContenu) = nullptr;
};

// The type descriptor of a record type, found by argument-dependent lookup of
// `const TTypeInfo* TypeInfoDe(const T*)` next to the record; null without one.
template <class T>
const TTypeInfo* TypeInfoArticle() {
    if constexpr (requires(const T* p) {
                      { TypeInfoDe(p) } -> std::convertible_to<const TTypeInfo*>;
                  })
        return TypeInfoDe(static_cast<const T*>(nullptr));
    else
        return nullptr;
}

// The article class of T: the head, then `Contenu`.
template <class T>
class TArticle : public TArticleXi_ {
public:
    T Contenu;

    static TypeDescriptionArticle DecrireArticle() {
        TypeDescriptionArticle d;
        d.TypeInfo = TypeInfoArticle<T>();
        d.ChampsGeres = !std::is_trivially_copyable_v<T>;
        d.DestructeurNecessaire = false;
        d.PositionContenu = PositionContenuArticle<T>;
        d.TailleContenu = int32_t(sizeof(T));
        d.Alignement = int32_t(alignof(T));
        if constexpr (std::is_trivially_copyable_v<T>) {
            d.Initialiser = [](void* AContenu) { std::memset(AContenu, 0, sizeof(T)); };
            d.Construire = [](void* ADest, const void* ASource) { std::memcpy(ADest, ASource, sizeof(T)); };
            d.Copier = d.Construire;
            d.Vider = [](void* AContenu) { std::memset(AContenu, 0, sizeof(T)); };
            d.Finaliser = [](void*) {};
        } else {
            d.Initialiser = [](void* AContenu) {
                std::memset(AContenu, 0, sizeof(T));
                ::new (AContenu) T();
            };
            d.Construire = [](void* ADest, const void* ASource) {
                std::memset(ADest, 0, sizeof(T));
                ::new (ADest) T(*static_cast<const T*>(ASource));
            };
            d.Copier = [](void* ADest, const void* ASource) {
                *static_cast<T*>(ADest) = *static_cast<const T*>(ASource);
            };
            d.Vider = [](void* AContenu) {
                static_cast<T*>(AContenu)->~T();
                std::memset(AContenu, 0, sizeof(T));
                ::new (AContenu) T();
            };
            d.Finaliser = [](void* AContenu) { static_cast<T*>(AContenu)->~T(); };
        }
        return d;
    }
};

// A saved state a hook hands to the table when a transaction level opens.
class TSauvegardeHookXi {
public:
    virtual ~TSauvegardeHookXi();
};

// An observer of every write of its table; the table owns its hooks.
class THookXi : public TObjIntf {
public:
    explicit THookXi(TXi_* ATable) : FXi(ATable) {}
    TXi_* Xi() const { return FXi; }

    // True accepts.
    virtual bool AvantCreation(uint32_t ANumero, const void* AContenu);
    virtual void ApresCreation(uint32_t ANumero);
    virtual bool AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau);
    virtual void ApresModification(uint32_t ANumero);
    virtual bool AvantSuppression(uint32_t ANumero, const void* AContenu);
    virtual void ApresSuppression(uint32_t ANumero);
    virtual void ApresVidage();
    virtual std::unique_ptr<TSauvegardeHookXi> DebuterTransaction() = 0;
    virtual void AnnulerTransaction(TSauvegardeHookXi* ASauvegarde) = 0;
    virtual void ValiderTransaction(TSauvegardeHookXi* ASauvegarde) = 0;

protected:
    TXi_* FXi;
};

// The article list: entry n-1 holds the article of number n, or null.
class TListeArticlesXi : public TCollection_Transactionnelle<TArticleXi_*> {
public:
    void Ajouter(TArticleXi_* AArticle) { InsererA(FCount, AArticle); }
    void Poser(int32_t APos, TArticleXi_* AArticle) { Affecter(APos, AArticle); }
    TArticleXi_* const* Elements() const { return FItems; }

protected:
    void RetirerValeur(TArticleXi_* AValeur) override;
};
extern template class TCollection_Transactionnelle<TArticleXi_*>;

// The share of a table's state a transaction level saves and gives back.
struct TEtatXi {
    class TInfosTransaction* FTransaction = nullptr;
    int32_t FDebutsEnAttente = 0;
    uint32_t FNombre = 0;
    // For a derived table's own counter (the client-server table's ident counter).
    uint32_t FCompteurDerive = 0;
};

struct TBackupArticleXi_;

// One materialised transaction level of a table.
class TInfosTransaction {
public:
    TEtatXi FEtat; // the table's state when the level opened, outer level included
    std::vector<std::unique_ptr<TSauvegardeHookXi>> FSauvegardesHooks;
    int32_t FMarque = 4; // L: L+1 created in this level, L+2 backed up in it
    std::vector<TBackupArticleXi_*> FBackups;
    std::vector<TArticleXi_*> FCrees;
    std::vector<TArticleXi_*> FSupprimes;
};

// Compares two contents: negative, zero or positive.
using TComparateurContenuSimple_ = TEvenement<int32_t(const void* A, const void* B)>;
// Keeps an article (number, content) when true.
using TFiltreArticleXi = TEvenement<bool(uint32_t ANumero, const void* AContenu)>;
// The mode in which an index holds a content.
using TMethodeModeIndexation = TEvenement<TypeModeIndexation(const void* AContenu)>;
using TCalculBool = TEvenement<bool(uint32_t ANumero)>;

// The two declaration methods: every content gets the same mode.
class TAuxDeclIndex {
public:
    TypeModeIndexation DeclIndexUnique(const void*) { return modeUnique; }
    TypeModeIndexation DeclIndexNonUnique(const void*) { return modeNonUnique; }
    static TAuxDeclIndex& Instance();
};
TMethodeModeIndexation MethodeDeclIndex(bool AUnique);

// The mode from a Boolean field: True gives the index mode, False modeNonIndexe
// (the reverse with a leading "!" before the field name).
class TFiltreChampBool {
public:
    TFiltreChampBool(int32_t AOffset, bool AInverse, bool AUnique)
        : FOffset(AOffset), FInverse(AInverse), FUnique(AUnique) {}
    TypeModeIndexation Filtrer(const void* AContenu);

private:
    int32_t FOffset;
    bool FInverse;
    bool FUnique;
};

// The outcome of CreerFiltreChampBool: the filter to hand to the index (null for
// a plain declaration) and its mode method.
struct TypeFiltreIndex {
    std::unique_ptr<TFiltreChampBool> Filtre;
    TMethodeModeIndexation Mode;
};

// Walks the live numbers 1..H.
class TEnumerateurArticlesXi {
public:
    explicit TEnumerateurArticlesXi(const TXi_* ATable);
    bool MoveNext();
    uint32_t Current() const { return FNumero; }
    TEnumerateurArticlesXi GetEnumerator() const { return *this; }

    struct TIterateur {
        TEnumerateurArticlesXi* FEnum;
        uint32_t operator*() const { return FEnum->Current(); }
        TIterateur& operator++() {
            if (!FEnum->MoveNext())
                FEnum = nullptr;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return FEnum == nullptr; }
    };
    TIterateur begin() {
        TIterateur i{this};
        return ++i;
    }
    std::default_sentinel_t end() const { return {}; }

private:
    const TXi_* FXi;
    uint32_t FNumero = 0;
};

class TXi_ : public TObjIntf {
public:
    explicit TXi_(const TypeDescriptionArticle& ADescription);
    ~TXi_() override;

    // The class name.
    virtual QString ToString() const;

    // Hooks, in registration order; the table owns them.
    void AjouterHook(THookXi* AHook);
    // Removes the last occurrence, keeping the order of the others (does not free it).
    void RetirerHook(THookXi* AHook);
    int32_t NombreHooks() const { return int32_t(FHooks.size()); }
    THookXi* Hook(int32_t AIndex) const { return FHooks[std::size_t(AIndex)]; }

    uint32_t NombreArticles() const { return FNombre; }
    static uint32_t NombreArticles(const TXi_* ATable) { return ATable ? ATable->FNombre : 0; }
    // The highest live number (count plus the holes below it).
    uint32_t NumeroMax() const { return FNombre + uint32_t(FTrous.Count()); }

    bool ExisteArticle(uint32_t ANumero) const { return ArticleOuNul(ANumero) != nullptr; }
    // Raises EExceptionArticleInexistant when ANumero designates no live article.
    void VerifierArticle(uint32_t ANumero, bool AZeroAccepte = false) const;
    // A missing article gives, by mode: 0 null, 1 EExceptionArticleInexistant, 2 or 3 the empty article.
    TArticleXi_* ChercherArticleParNumero(uint32_t ANumero, int32_t AMode) const;
    void* ContenuArticle(TArticleXi_* AArticle) const {
        return reinterpret_cast<unsigned char*>(AArticle) + FDescription.PositionContenu;
    }
    // The live article of a number, or null.
    TArticleXi_* ArticleOuNul(uint32_t ANumero) const {
        return ANumero - 1u < NumeroMax() ? FListe.Elements()[ANumero - 1] : nullptr;
    }
    // The content of a live article, or null.
    const void* ContenuParNumero(uint32_t ANumero) const {
        TArticleXi_* a = ArticleOuNul(ANumero);
        return a ? ContenuArticle(a) : nullptr;
    }
    // Copies the content (all zero when absent) into AContenu; true when the article exists.
    bool LireArticle(uint32_t ANumero, void* AContenu) const;
    // The live numbers, ascending.
    TCardinalDynArray Numeros() const;
    TCardinalDynArray FiltrerNumerosExistants(std::span<const uint32_t> ANumeros) const;
    TEnumerateurArticlesXi EnumererNumeros() const { return TEnumerateurArticlesXi(this); }
    TEnumerateurArticlesXi GetEnumerator() const { return EnumererNumeros(); }

    // The field descriptions of the record, built on first use (EInvalidOperation
    // when the record type has no descriptor).
    const TInfosChamps& InfosChamps() const;
    const TypeDescriptionArticle& Description() const { return FDescription; }
    // Copies one live record over another (one memory move for plain records).
    void CopierContenu(void* ADestination, const void* ASource) const {
        if (!FDescription.ChampsGeres)
            std::memcpy(ADestination, ASource, std::size_t(FDescription.TailleContenu));
        else
            FDescription.Copier(ADestination, ASource);
    }
    // Byte equality of two records over the record size.
    bool ContenusIdentiques(const void* A, const void* B) const {
        return std::memcmp(A, B, std::size_t(FDescription.TailleContenu)) == 0;
    }

    // A temporary record, zero-filled when AVider.
    void* AllouerContenu(bool AVider);
    void LibererContenu(void* AContenu, bool AFinaliser);

    bool EnTransaction() const { return FDebutsEnAttente > 0 || FTransaction != nullptr; }
    // The hooks whose AvantCreation would refuse AContenu under the next number.
    std::vector<THookXi*> HooksRefusantCreation(const void* AContenu) const;
    // The numbers of live articles kept by AFiltre (when given), sorted stably by
    // AComparaison on their contents, ties by ascending number.
    TCardinalDynArray TrierNumerosParComparaison(std::span<const uint32_t> ANumeros, bool ASansDoublons,
                                                 TFiltreArticleXi AFiltre,
                                                 TComparateurContenuSimple_ AComparaison) const;
    // With an empty name the plain declaration; otherwise a filter on the Boolean
    // field named (a leading "!" reverses it). EInvalidOperation for an unknown or
    // non-Boolean field.
    TypeFiltreIndex CreerFiltreChampBool(const QString& ANomChamp, bool AUnique) const;

    THookXi* HookRefus() const { return FHookRefus; }
    int32_t EtatDerniereOperation() const { return FEtatDerniereOperation; }

    // The creation order: the number at a 1-based rank (0 outside 1..count), the
    // rank of a number (0 when it is not live).
    uint32_t NumeroParRangCreation(uint32_t ARang) const;
    uint32_t RangCreationDeNumero(uint32_t ANumero) const;
    TIndexCreation_* IndexCreation() const { return FIndexCreation.get(); }

    // The empty article, whose content is all zero.
    TArticleXi_* ArticleVide() const { return FArticleVide; }

    // The state a transaction level saves.
    virtual void SauverEtat(TEtatXi& AEtat) const;
    virtual void RestaurerEtat(const TEtatXi& AEtat);
    virtual void Valider();
    virtual void Annuler();
    // The new number, 0 when a hook refused (state -2).
    virtual uint32_t AjouterArticle(const void* AContenu);
    virtual bool ModifierArticle(uint32_t ANumero, const void* AContenu);
    virtual void ViderContenu(void* AContenu);
    virtual bool SupprimerArticle(uint32_t ANumero);
    virtual bool EstModifiable(uint32_t ANumero);
    virtual bool EstSupprimable(uint32_t ANumero);
    virtual TXi_* DebuterTransaction();
    virtual void Vider();

protected:
    void SetEtat(int32_t AEtat) { FEtatDerniereOperation = AEtat; }

private:
    void MaterialiserTransaction();
    void ValiderNiveau();
    void AnnulerNiveau();
    // Gives the article up the way a deletion does inside or outside a level.
    void RelacherArticle(TArticleXi_* AArticle);
    void LibererArticle(TArticleXi_* AArticle);
    TArticleXi_* NouvelArticle();
    void* ContenuBackup(TBackupArticleXi_* ABackup) const;

    TInfosTransaction* FTransaction = nullptr;
    TAllocateurParBloc FAllocateurBackups;
    TAllocateurParBloc FAllocateurArticles;
    TAllocateurParBloc FAllocateurBufferTmp;
    TypeDescriptionArticle FDescription;
    int32_t FPositionContenuBackup;
    uint32_t FNombre = 0;
    std::vector<THookXi*> FHooks;
    TListeArticlesXi FListe;
    TArticleXi_* FArticleVide = nullptr;
    TEnsemble_Transactionnel FTrous;
    mutable std::unique_ptr<TInfosChamps> FInfosChamps;
    std::unique_ptr<TIndexCreation_> FIndexCreation;
    THookXi* FHookRefus = nullptr;
    int32_t FDebutsEnAttente = 0;
    int32_t FEtatDerniereOperation = 0;
};

// A temporary record of a table (zero-filled when AVider), given back with its
// managed fields on every path.
class TContenuTemporaire {
public:
    explicit TContenuTemporaire(TXi_* ATable, bool AVider = true)
        : FXi(ATable), FContenu(ATable->AllouerContenu(AVider)) {}
    ~TContenuTemporaire() { FXi->LibererContenu(FContenu, true); }
    TContenuTemporaire(const TContenuTemporaire&) = delete;
    TContenuTemporaire& operator=(const TContenuTemporaire&) = delete;
    void* Contenu() const { return FContenu; }

private:
    TXi_* FXi;
    void* FContenu;
};

// One table engaged in a base transaction.
struct TypeTransactionXi {
    TXi_* FXi = nullptr;
    void Valider();
    void Annuler();
};

// A dynamic array of articles.
using TArrayArticles_ = std::vector<TArticleXi_*>;

// Sorts numbers with the stable merge sort (natural runs, binary insertion
// below 32 elements, galloping from 7) by ACompare (negative: A first).
void TrierNumerosTimSort(uint32_t* ANumeros, int32_t ANombre,
                         const TEvenement<int32_t(uint32_t A, uint32_t B)>& ACompare);

} // namespace vsm
