#pragma once
// Collections of 32-bit unsigned numbers (and, in the store, of record
// references) that record the inverse of every change in an undo journal while
// a transaction is open, and replay it on rollback. Transactions nest; each
// InitTrans is closed by exactly one Commit or Rollback, innermost first.
//
// The template bodies are in CollectionTransactionnelleImpl.h, included only
// by the files that instantiate them (numbers here, records in the store).

#include "core/containers/AllocateurObjets.h"
#include "core/containers/DynArray.h"

#include <memory>

namespace vsm {

// The operation that undoes a change.
enum class TypeGenreRollback : uint8_t { opInsert = 0, opDel = 1, opMove = 2, opRestore = 3, opSet = 4 };

// A journal entry: its kind, the next older entry, then its data: a position
// and a value (opMove: the two positions), or for opRestore the saved count
// and element array (count -1 once the array has been released).
struct TypeOpRollback {
    TypeGenreRollback Genre;
    TypeOpRollback* Next;
    int32_t Position;
    uint64_t Valeur;
    void* Tableau;
};

// One open transaction of a journal.
struct TTransaction {
    TTransaction* Next = nullptr;     // the enclosing transaction
    TypeOpRollback* PrevOp = nullptr; // the newest entry when it began
    TypeOpRollback* FullBackup = nullptr;
};

class TJournalRollback {
public:
    TJournalRollback();
    // Closes every open transaction (releasing the saved arrays) and frees the entries.
    ~TJournalRollback();
    TJournalRollback(const TJournalRollback&) = delete;
    TJournalRollback& operator=(const TJournalRollback&) = delete;

    void InitNewTrans();
    // A new entry in front of the newest one.
    TypeOpRollback* AjouterOp(TypeGenreRollback AGenre, int32_t APosition, uint64_t AValeur);
    // Unlinks the newest entry and returns it (the caller releases it).
    TypeOpRollback* DepilerOp();
    void LibererOp(TypeOpRollback* AOp);
    // Releases the array an opRestore entry holds, if any.
    void LibererTableau(TypeOpRollback* AOp);
    // Closes the innermost transaction, releasing its full backup's array.
    void FermerTransaction();

    int32_t NbBackups() const { return FNbBackups; }
    int32_t NbTrans() const { return FNbTrans; }
    int32_t NbOps() const { return FEntrees.Count(); }
    TypeOpRollback* Op() const { return FOp; }
    TTransaction* TransactionCourante() const { return FTransactionCourante; }
    void IncrementerBackups() { ++FNbBackups; }
    void DecrementerBackups() { --FNbBackups; }

private:
    TAllocateurObjets<TypeOpRollback> FEntrees;
    int32_t FNbBackups = 0;
    TypeOpRollback* FOp = nullptr;
    TTransaction* FTransactionCourante = nullptr;
    int32_t FNbTrans = 0;
};

// The elements are plain values of at most 8 bytes (numbers, references).
template <class T>
class TCollection_Transactionnelle {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(uint64_t));

public:
    TCollection_Transactionnelle() = default;
    virtual ~TCollection_Transactionnelle();
    TCollection_Transactionnelle(const TCollection_Transactionnelle&) = delete;
    TCollection_Transactionnelle& operator=(const TCollection_Transactionnelle&) = delete;

    void InitTrans();
    // Raise EInvalidOperation when no transaction is open.
    void Commit();
    void Rollback();
    bool EnTransaction() const { return FJournal != nullptr; }
    int32_t NiveauTransaction() const { return FJournal ? FJournal->NbTrans() : 0; }
    const TJournalRollback* Journal() const { return FJournal.get(); }

    int32_t Count() const { return FCount; }
    int32_t Capacity() const { return FCapacity; }
    T GetVal(int32_t APos) const;
    T Delete(int32_t APos);
    void Clear();
    // Reallocates to exactly ALongueur elements, cutting the count; never journaled.
    void Grow(int32_t ALongueur);
    TDynArray<T> Items() const;
    bool IsEqual(std::span<const T> AValeurs) const;

    // MoveNext advances and answers whether the position is inside; Current reads.
    struct TypeEnumerateur {
        const TCollection_Transactionnelle* FColl;
        int32_t FPos = -1;
        T FCurrent{};
        bool MoveNext() {
            ++FPos;
            if (FPos >= FColl->FCount)
                return false;
            FCurrent = FColl->FItems[FPos];
            return true;
        }
        T Current() const { return FCurrent; }
    };
    TypeEnumerateur GetEnumerator() const { return TypeEnumerateur{this}; }
    const T* begin() const { return FItems; }
    const T* end() const { return FItems + FCount; }

protected:
    // Replays one undo step (not journaled: the journal is detached meanwhile).
    virtual void AppliquerOperation(TypeGenreRollback AGenre, const TypeOpRollback& AOp);
    // Removes a value the way the concrete collection does.
    virtual void RetirerValeur(T AValeur) = 0;

    void InsererA(int32_t APos, T AValeur);
    void Deplacer(int32_t ADe, int32_t AA);
    void Affecter(int32_t APos, T AValeur);
    // Clear, then room for at least ANombre elements (H + 21 when short).
    void PreparerAffectation(int32_t ANombre);
    void Enregistrer(TypeGenreRollback AGenre, int32_t APosition, uint64_t AValeur);
    static uint64_t EnMot(T AValeur);
    static T DepuisMot(uint64_t AMot);

    int32_t FCount = 0;
    int32_t FCapacity = 0;
    T* FItems = nullptr;
    std::unique_ptr<TJournalRollback> FJournal;
};

extern template class TCollection_Transactionnelle<uint32_t>;
using TCollection_Transactionnelle_Cardinal = TCollection_Transactionnelle<uint32_t>;
using TypeEnumerateur_Collection_Cardinal = TCollection_Transactionnelle_Cardinal::TypeEnumerateur;

// Order kept, duplicates allowed.
class TListe_Transactionnelle : public TCollection_Transactionnelle_Cardinal {
public:
    void Append(uint32_t AValeur) { InsererA(FCount, AValeur); }
    void Insert(int32_t APos, uint32_t AValeur);
    void MovePos(int32_t ADe, int32_t AA) { Deplacer(ADe, AA); }
    void SetVal(int32_t APos, uint32_t AValeur) { Affecter(APos, AValeur); }
    void Assign(std::span<const uint32_t> AValeurs);
    void Assign(std::initializer_list<uint32_t> AValeurs) { Assign({AValeurs.begin(), AValeurs.size()}); }
    bool Contains(uint32_t AValeur) const;
    // Removes every equal element, scanning from the end; answers how many.
    int32_t RemoveAll(uint32_t AValeur);

protected:
    void RetirerValeur(uint32_t AValeur) override { RemoveAll(AValeur); }
};

// Ascending, without duplicates.
class TEnsemble_Transactionnel : public TCollection_Transactionnelle_Cardinal {
public:
    bool Add(uint32_t AValeur);
    bool Contains(uint32_t AValeur) const;
    // Its position, or -(Count + 1) when absent.
    int32_t Find(uint32_t AValeur) const;
    bool Remove(uint32_t AValeur);
    // Takes ascending values (equal neighbours kept once); a decreasing pair
    // raises ERangeError and leaves the set empty.
    void AssignSorted(std::span<const uint32_t> AValeurs);
    void AssignSorted(std::initializer_list<uint32_t> AValeurs) { AssignSorted({AValeurs.begin(), AValeurs.size()}); }

protected:
    void RetirerValeur(uint32_t AValeur) override { Remove(AValeur); }

private:
    bool Chercher(uint32_t AValeur, int32_t& APos) const;
};

} // namespace vsm
