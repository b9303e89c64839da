#pragma once
// Template bodies of TCollection_Transactionnelle. Include only in the file
// that instantiates the collection for an element type.

#include "core/containers/CollectionTransactionnelle.h"
#include "core/containers/ListeGenerique.h"

#include <cstdlib>
#include <cstring>

namespace vsm {

namespace detail {
// Raw element arrays of the transactional collections (plain values).
void* ReallouerTableau(void* ATableau, std::size_t AOctets);
[[noreturn]] void ErreurSansTransaction(const char* AOperation);
} // namespace detail

template <class T>
TCollection_Transactionnelle<T>::~TCollection_Transactionnelle() {
    FJournal.reset();
    std::free(FItems);
}

template <class T>
uint64_t TCollection_Transactionnelle<T>::EnMot(T AValeur) {
    uint64_t mot = 0;
    std::memcpy(&mot, &AValeur, sizeof(T));
    return mot;
}

template <class T>
T TCollection_Transactionnelle<T>::DepuisMot(uint64_t AMot) {
    T valeur;
    std::memcpy(&valeur, &AMot, sizeof(T));
    return valeur;
}

template <class T>
void TCollection_Transactionnelle<T>::InitTrans() {
    if (!FJournal)
        FJournal = std::make_unique<TJournalRollback>();
    FJournal->InitNewTrans();
}

template <class T>
void TCollection_Transactionnelle<T>::Enregistrer(TypeGenreRollback AGenre, int32_t APosition, uint64_t AValeur) {
    if (FJournal && !FJournal->TransactionCourante()->FullBackup)
        FJournal->AjouterOp(AGenre, APosition, AValeur);
}

template <class T>
T TCollection_Transactionnelle<T>::GetVal(int32_t APos) const {
    detail::VerifierPosition(APos, FCount);
    return FItems[APos];
}

template <class T>
void TCollection_Transactionnelle<T>::InsererA(int32_t APos, T AValeur) {
    detail::VerifierPosition(APos, FCount, true);
    if (!FItems) {
        FItems = static_cast<T*>(detail::ReallouerTableau(nullptr, 20 * sizeof(T)));
        FCapacity = 20;
    } else if (FCount == FCapacity) {
        const int32_t capacite = FCapacity + FCount / 2 + 1;
        FItems = static_cast<T*>(detail::ReallouerTableau(FItems, std::size_t(capacite) * sizeof(T)));
        FCapacity = capacite;
    }
    std::memmove(FItems + APos + 1, FItems + APos, std::size_t(FCount - APos) * sizeof(T));
    FItems[APos] = AValeur;
    ++FCount;
    Enregistrer(TypeGenreRollback::opDel, APos, EnMot(AValeur));
}

template <class T>
T TCollection_Transactionnelle<T>::Delete(int32_t APos) {
    detail::VerifierPosition(APos, FCount);
    const T valeur = FItems[APos];
    std::memmove(FItems + APos, FItems + APos + 1, std::size_t(FCount - APos - 1) * sizeof(T));
    FItems[FCount - 1] = T{};
    --FCount;
    Enregistrer(TypeGenreRollback::opInsert, APos, EnMot(valeur));
    return valeur;
}

template <class T>
void TCollection_Transactionnelle<T>::Deplacer(int32_t ADe, int32_t AA) {
    detail::VerifierPosition(ADe, FCount);
    detail::VerifierPosition(AA, FCount);
    if (ADe == AA)
        return;
    const T valeur = FItems[ADe];
    if (ADe < AA)
        std::memmove(FItems + ADe, FItems + ADe + 1, std::size_t(AA - ADe) * sizeof(T));
    else
        std::memmove(FItems + AA + 1, FItems + AA, std::size_t(ADe - AA) * sizeof(T));
    FItems[AA] = valeur;
    Enregistrer(TypeGenreRollback::opMove, AA, uint64_t(uint32_t(ADe)));
}

template <class T>
void TCollection_Transactionnelle<T>::Affecter(int32_t APos, T AValeur) {
    detail::VerifierPosition(APos, FCount);
    const T ancienne = FItems[APos];
    FItems[APos] = AValeur;
    Enregistrer(TypeGenreRollback::opSet, APos, EnMot(ancienne));
}

template <class T>
void TCollection_Transactionnelle<T>::Clear() {
    if (!FJournal) {
        FCount = 0;
        return;
    }
    TTransaction* transaction = FJournal->TransactionCourante();
    if (!transaction->FullBackup) {
        // The journal takes the array over: no copy.
        TypeOpRollback* op = FJournal->AjouterOp(TypeGenreRollback::opRestore, FCount, 0);
        op->Tableau = FItems;
        transaction->FullBackup = op;
        FJournal->IncrementerBackups();
    } else {
        std::free(FItems);
    }
    FItems = nullptr;
    FCount = 0;
    FCapacity = 0;
}

template <class T>
void TCollection_Transactionnelle<T>::Grow(int32_t ALongueur) {
    if (ALongueur < 0)
        ErreurIndexListe(ALongueur);
    if (ALongueur == 0) {
        std::free(FItems);
        FItems = nullptr;
    } else {
        FItems = static_cast<T*>(detail::ReallouerTableau(FItems, std::size_t(ALongueur) * sizeof(T)));
    }
    FCapacity = ALongueur;
    if (FCount > ALongueur)
        FCount = ALongueur;
}

template <class T>
void TCollection_Transactionnelle<T>::PreparerAffectation(int32_t ANombre) {
    Clear();
    if (FCapacity < ANombre) {
        const int32_t capacite = ANombre + 20;
        FItems = static_cast<T*>(detail::ReallouerTableau(FItems, std::size_t(capacite) * sizeof(T)));
        FCapacity = capacite;
    }
}

template <class T>
TDynArray<T> TCollection_Transactionnelle<T>::Items() const {
    return TDynArray<T>(std::span<const T>(FItems, std::size_t(FCount)));
}

template <class T>
bool TCollection_Transactionnelle<T>::IsEqual(std::span<const T> AValeurs) const {
    return AValeurs.size() == std::size_t(FCount) &&
           (FCount == 0 || std::memcmp(AValeurs.data(), FItems, std::size_t(FCount) * sizeof(T)) == 0);
}

template <class T>
void TCollection_Transactionnelle<T>::AppliquerOperation(TypeGenreRollback AGenre, const TypeOpRollback& AOp) {
    switch (AGenre) {
    case TypeGenreRollback::opInsert:
        InsererA(AOp.Position, DepuisMot(AOp.Valeur));
        break;
    case TypeGenreRollback::opDel:
        Delete(AOp.Position);
        break;
    case TypeGenreRollback::opMove:
        Deplacer(AOp.Position, int32_t(uint32_t(AOp.Valeur)));
        break;
    case TypeGenreRollback::opSet:
        Affecter(AOp.Position, DepuisMot(AOp.Valeur));
        break;
    case TypeGenreRollback::opRestore:
        break;
    }
}

template <class T>
void TCollection_Transactionnelle<T>::Commit() {
    if (!FJournal)
        detail::ErreurSansTransaction("Commit");
    if (FJournal->NbTrans() == 1) {
        FJournal.reset();
        return;
    }
    TTransaction* transaction = FJournal->TransactionCourante();
    if (transaction->FullBackup) {
        if (!transaction->Next->FullBackup)
            transaction->Next->FullBackup = transaction->FullBackup; // the enclosing one restores from it
        else
            FJournal->LibererTableau(transaction->FullBackup);
        transaction->FullBackup = nullptr;
    }
    FJournal->FermerTransaction();
}

template <class T>
void TCollection_Transactionnelle<T>::Rollback() {
    if (!FJournal)
        detail::ErreurSansTransaction("Rollback");
    // Detached, so that the undo steps are not journaled.
    std::unique_ptr<TJournalRollback> journal = std::move(FJournal);
    TTransaction* transaction = journal->TransactionCourante();
    if (transaction->FullBackup) {
        // The restore makes every newer entry meaningless.
        while (journal->Op() != transaction->FullBackup)
            journal->LibererOp(journal->DepilerOp());
    }
    while (journal->Op() != transaction->PrevOp) {
        TypeOpRollback* op = journal->DepilerOp();
        if (op->Genre == TypeGenreRollback::opRestore) {
            if (op->Position >= 0) {
                std::free(FItems);
                FItems = static_cast<T*>(op->Tableau);
                FCount = op->Position;
                FCapacity = op->Position;
                op->Tableau = nullptr;
                op->Position = -1;
                journal->DecrementerBackups();
            }
            if (transaction->FullBackup == op)
                transaction->FullBackup = nullptr;
        } else {
            AppliquerOperation(op->Genre, *op);
        }
        journal->LibererOp(op);
    }
    if (journal->NbTrans() == 1)
        return; // the journal goes with the last transaction
    journal->FermerTransaction();
    FJournal = std::move(journal);
}

} // namespace vsm
