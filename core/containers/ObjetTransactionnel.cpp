#include "core/containers/ObjetTransactionnel.h"

namespace vsm {

TObjetTransactionnel::~TObjetTransactionnel() {
    while (EnTransaction())
        Rollback();
}

HRESULT TObjetTransactionnel::QueryInterface(const TGUID& AIID, void** AObjet) {
    *AObjet = nullptr;
    if (ChercherInterfaceDeclaree(AIID, AObjet))
        return S_OK;
    return E_NOINTERFACE;
}

bool TObjetTransactionnel::ChercherInterfaceDeclaree(const TGUID& AIID, void** AObjet) {
    if (AIID == IInterface::IID) {
        *AObjet = static_cast<IInterface*>(this);
        return true;
    }
    return false;
}

int32_t TObjetTransactionnel::NiveauTransaction() const {
    int32_t niveau = 0;
    for (const TObjetTransactionnel* o = this; o; o = o->FBackup.get())
        niveau += o->FNbDemandesTransactions + (o->FBackup ? 1 : 0);
    return niveau;
}

void TObjetTransactionnel::InitTransaction() { ++FNbDemandesTransactions; }

void TObjetTransactionnel::SauverAvantModification() {
    if (FNbDemandesTransactions <= 0)
        return;
    std::unique_ptr<TObjetTransactionnel> copie = Dupliquer();
    // The innermost request is now the copy itself; the older ones move with it.
    copie->FNbDemandesTransactions = FNbDemandesTransactions - 1;
    copie->FBackup = std::move(FBackup);
    FNbDemandesTransactions = 0;
    FBackup = std::move(copie);
}

void TObjetTransactionnel::LibererCopie(std::unique_ptr<TObjetTransactionnel> ACopie) {
    ACopie->LibererSauvegarde();
    // Its chain and count now belong to the object: it must not roll them back.
    ACopie->FNbDemandesTransactions = 0;
    ACopie->FBackup.reset();
}

void TObjetTransactionnel::Commit() {
    if (FNbDemandesTransactions > 0) {
        --FNbDemandesTransactions;
        return;
    }
    if (!FBackup)
        return;
    if (FBackup->FNbDemandesTransactions <= 0) {
        std::unique_ptr<TObjetTransactionnel> copie = std::move(FBackup);
        FBackup = std::move(copie->FBackup);
        LibererCopie(std::move(copie));
    } else {
        --FBackup->FNbDemandesTransactions;
    }
}

void TObjetTransactionnel::Rollback() {
    if (FNbDemandesTransactions > 0) {
        --FNbDemandesTransactions;
        return;
    }
    if (!FBackup) {
        RollbackSansSauvegarde();
        return;
    }
    std::unique_ptr<TObjetTransactionnel> copie = std::move(FBackup);
    RestaurerDepuis(*copie);
    FNbDemandesTransactions = copie->FNbDemandesTransactions;
    FBackup = std::move(copie->FBackup);
    LibererCopie(std::move(copie));
}

TCollectionSingletonsTransactionnels::TCollectionSingletonsTransactionnels() = default;
TCollectionSingletonsTransactionnels::~TCollectionSingletonsTransactionnels() = default;

TObjetTransactionnel* TCollectionSingletonsTransactionnels::Ajouter(std::unique_ptr<TObjetTransactionnel> AObjet) {
    if (!AObjet)
        return nullptr;
    TObjetTransactionnel* objet = AObjet.get();
    FObjets[std::type_index(typeid(*objet))] = std::move(AObjet);
    return objet;
}

TObjetTransactionnel* TCollectionSingletonsTransactionnels::Objet(const std::type_info& AClasse) const {
    const auto it = FObjets.find(std::type_index(AClasse));
    return it == FObjets.end() ? nullptr : it->second.get();
}

bool TCollectionSingletonsTransactionnels::Supprimer(const std::type_info& AClasse) {
    return FObjets.erase(std::type_index(AClasse)) > 0;
}

void TCollectionSingletonsTransactionnels::Initialiser() {
    for (auto& [classe, objet] : FObjets)
        if (objet)
            objet->Initialiser();
}

void TCollectionSingletonsTransactionnels::InitTransaction() {
    for (auto& [classe, objet] : FObjets)
        if (objet)
            objet->InitTransaction();
}

void TCollectionSingletonsTransactionnels::Commit() {
    for (auto& [classe, objet] : FObjets)
        if (objet)
            objet->Commit();
}

void TCollectionSingletonsTransactionnels::Rollback() {
    for (auto& [classe, objet] : FObjets)
        if (objet)
            objet->Rollback();
}

} // namespace vsm
