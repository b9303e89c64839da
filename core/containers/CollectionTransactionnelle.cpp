#include "core/containers/CollectionTransactionnelle.h"

#include "core/containers/CollectionTransactionnelleImpl.h"

#include <new>

namespace vsm {

namespace detail {

void* ReallouerTableau(void* ATableau, std::size_t AOctets) {
    void* nouveau = std::realloc(ATableau, AOctets);
    if (!nouveau)
        throw std::bad_alloc();
    return nouveau;
}

void ErreurSansTransaction(const char* AOperation) {
    throw EInvalidOperation(QStringLiteral("Erreur interne : %1 d'une collection sans transaction ouverte.")
                                .arg(QLatin1String(AOperation)));
}

} // namespace detail

// Journal entries come from blocks, the first of 3 entries.
TJournalRollback::TJournalRollback() : FEntrees(3) {}

TJournalRollback::~TJournalRollback() {
    while (FTransactionCourante)
        FermerTransaction();
    while (FOp)
        LibererOp(DepilerOp());
}

void TJournalRollback::InitNewTrans() {
    auto* transaction = new TTransaction;
    transaction->Next = FTransactionCourante;
    transaction->PrevOp = FOp;
    FTransactionCourante = transaction;
    ++FNbTrans;
}

TypeOpRollback* TJournalRollback::AjouterOp(TypeGenreRollback AGenre, int32_t APosition, uint64_t AValeur) {
    TypeOpRollback* op = FEntrees.AllouerObjet();
    op->Genre = AGenre;
    op->Position = APosition;
    op->Valeur = AValeur;
    op->Tableau = nullptr;
    op->Next = FOp;
    FOp = op;
    return op;
}

TypeOpRollback* TJournalRollback::DepilerOp() {
    TypeOpRollback* op = FOp;
    if (op)
        FOp = op->Next;
    return op;
}

void TJournalRollback::LibererTableau(TypeOpRollback* AOp) {
    if (AOp->Genre == TypeGenreRollback::opRestore && AOp->Position >= 0) {
        std::free(AOp->Tableau);
        AOp->Tableau = nullptr;
        AOp->Position = -1;
        --FNbBackups;
    }
}

void TJournalRollback::LibererOp(TypeOpRollback* AOp) {
    if (!AOp)
        return;
    LibererTableau(AOp);
    FEntrees.DetruireObjet(AOp);
}

void TJournalRollback::FermerTransaction() {
    TTransaction* transaction = FTransactionCourante;
    if (!transaction)
        return;
    if (transaction->FullBackup)
        LibererTableau(transaction->FullBackup);
    FTransactionCourante = transaction->Next;
    delete transaction;
    --FNbTrans;
}

template class TCollection_Transactionnelle<uint32_t>;

void TListe_Transactionnelle::Insert(int32_t APos, uint32_t AValeur) { InsererA(APos, AValeur); }

void TListe_Transactionnelle::Assign(std::span<const uint32_t> AValeurs) {
    const int32_t n = int32_t(AValeurs.size());
    PreparerAffectation(n);
    if (n > 0)
        std::memcpy(FItems, AValeurs.data(), AValeurs.size_bytes());
    FCount = n;
}

bool TListe_Transactionnelle::Contains(uint32_t AValeur) const {
    for (int32_t i = 0; i < FCount; ++i)
        if (FItems[i] == AValeur)
            return true;
    return false;
}

int32_t TListe_Transactionnelle::RemoveAll(uint32_t AValeur) {
    int32_t retires = 0;
    for (int32_t i = FCount - 1; i >= 0; --i) {
        if (FItems[i] == AValeur) {
            Delete(i);
            ++retires;
        }
    }
    return retires;
}

bool TEnsemble_Transactionnel::Chercher(uint32_t AValeur, int32_t& APos) const {
    int32_t lo = 0;
    int32_t hi = FCount - 1;
    while (lo <= hi) {
        const int32_t mid = int32_t((uint32_t(lo) + uint32_t(hi)) >> 1);
        if (FItems[mid] < AValeur) {
            lo = mid + 1;
        } else if (FItems[mid] > AValeur) {
            hi = mid - 1;
        } else {
            APos = mid;
            return true;
        }
    }
    APos = lo;
    return false;
}

bool TEnsemble_Transactionnel::Add(uint32_t AValeur) {
    int32_t pos;
    if (Chercher(AValeur, pos))
        return false;
    InsererA(pos, AValeur);
    return true;
}

bool TEnsemble_Transactionnel::Contains(uint32_t AValeur) const {
    int32_t pos;
    return Chercher(AValeur, pos);
}

int32_t TEnsemble_Transactionnel::Find(uint32_t AValeur) const {
    int32_t pos;
    return Chercher(AValeur, pos) ? pos : -(FCount + 1);
}

bool TEnsemble_Transactionnel::Remove(uint32_t AValeur) {
    int32_t pos;
    if (!Chercher(AValeur, pos))
        return false;
    Delete(pos);
    return true;
}

void TEnsemble_Transactionnel::AssignSorted(std::span<const uint32_t> AValeurs) {
    PreparerAffectation(int32_t(AValeurs.size()));
    int32_t n = 0;
    for (const uint32_t v : AValeurs) {
        if (n > 0 && v < FItems[n - 1]) {
            FCount = 0;
            throw ERangeError(QStringLiteral("Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted"));
        }
        if (n > 0 && v == FItems[n - 1])
            continue;
        FItems[n++] = v;
    }
    FCount = n;
}

} // namespace vsm
