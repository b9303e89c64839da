#pragma once
// Objects whose state is saved before their first change inside a transaction
// and restored on rollback. Transaction requests that change nothing only
// count; a derived class calls SauverAvantModification before each change, which
// saves a copy when the current level has not saved one yet.

#include "platform/rtl/Interface.h"

#include <map>
#include <memory>
#include <typeindex>

namespace vsm {

class TObjetTransactionnel : public IInterface {
public:
    TObjetTransactionnel() = default;
    virtual ~TObjetTransactionnel();

    // Answers the interfaces the class declares; no reference counting (AddRef
    // and Release answer -1), the owner frees the object.
    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t AddRef() override { return -1; }
    int32_t Release() override { return -1; }

    virtual void Initialiser() {}
    virtual void InitTransaction();
    virtual void Commit();
    virtual void Rollback();
    bool EnTransaction() const { return FNbDemandesTransactions > 0 || FBackup; }
    int32_t NiveauTransaction() const;

    int32_t NbDemandesTransactions() const { return FNbDemandesTransactions; }
    const TObjetTransactionnel* Sauvegarde() const { return FBackup.get(); }

protected:
    // The copy (derived classes copy their own state; the transaction fields of
    // the copy are set by the caller).
    TObjetTransactionnel(const TObjetTransactionnel&) : IInterface() {}
    TObjetTransactionnel& operator=(const TObjetTransactionnel&) = delete;

    // Saves a copy before a change when a transaction request is pending.
    void SauverAvantModification();
    // A new copy of the object's state (usually `new TMaClasse(*this)`).
    virtual std::unique_ptr<TObjetTransactionnel> Dupliquer() const = 0;
    // Called by Rollback when nothing is pending and nothing was saved.
    virtual void RollbackSansSauvegarde() {}
    // Called on a saved copy just before it is released.
    virtual void LibererSauvegarde() {}
    // Copies the saved copy's state into the object (each class its own fields).
    virtual void RestaurerDepuis(const TObjetTransactionnel& /*ASauvegarde*/) {}
    // The interfaces the class declares (see VSM_INTERFACES).
    virtual bool ChercherInterfaceDeclaree(const TGUID& AIID, void** AObjet);

private:
    void LibererCopie(std::unique_ptr<TObjetTransactionnel> ACopie);

    int32_t FNbDemandesTransactions = 0;
    std::unique_ptr<TObjetTransactionnel> FBackup;
};

// At most one transactional singleton per class; the collection owns them and
// opens, commits and rolls back all of them together.
class TCollectionSingletonsTransactionnels {
public:
    TCollectionSingletonsTransactionnels();
    ~TCollectionSingletonsTransactionnels();

    // Stores AObjet under its class, replacing (and freeing) an earlier one.
    TObjetTransactionnel* Ajouter(std::unique_ptr<TObjetTransactionnel> AObjet);
    TObjetTransactionnel* Objet(const std::type_info& AClasse) const;
    template <class T>
    T* Objet() const {
        return static_cast<T*>(Objet(typeid(T)));
    }
    bool Supprimer(const std::type_info& AClasse);
    int32_t Count() const { return int32_t(FObjets.size()); }

    void Initialiser();
    void InitTransaction();
    void Commit();
    void Rollback();

private:
    std::map<std::type_index, std::unique_ptr<TObjetTransactionnel>> FObjets;
};

} // namespace vsm
