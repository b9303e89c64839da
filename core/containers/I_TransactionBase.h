#pragma once
// The transaction interfaces of the store: an open transaction of a base and
// the base that creates transactions. Implemented by the store and its stored form.

#include "core/containers/DynArray.h"
#include "platform/rtl/Evenement.h"
#include "platform/rtl/Interface.h"

#include <QtCore/QString>

namespace vsm {

class TGestionnaireInvocateursMultiples;
struct TypeCommandeSerialisee;

enum TypeEvenementTransaction : uint8_t {
    evtTransactionDebut = 0,
    evtTransactionCommit = 1,
    evtTransactionRollback = 2,
};

// Extra information attached to a transaction, owned by it.
class TInfosTransactionSupplementaire {
public:
    explicit TInfosTransactionSupplementaire(const QString& ANom) : FNom(ANom) {}
    virtual ~TInfosTransactionSupplementaire();
    const QString& Nom() const { return FNom; }
    virtual void Rollback(bool AEtaitSimulation) = 0;
    virtual void Commit(bool /*AEtaitSimulation*/) {}

private:
    QString FNom;
};

struct ITransactionBase : IInterface {
    static constexpr TGUID IID = "{74971933-46B2-426F-8A67-2ADF27A9B759}"_guid;
    virtual int32_t GetNiveau() = 0;
    virtual void Annuler() = 0;
    virtual void Valider() = 0;
    virtual IPtr<ITransactionBase> DebuterSousTransaction() = 0;
    // The transaction takes ownership of the infos.
    virtual void AjouterInfosSupplementaires(TInfosTransactionSupplementaire* AInfos) = 0;
    virtual TInfosTransactionSupplementaire* GetInfosSupplementaire(const QString& ANom) = 0;
    virtual IPtr<ITransactionBase> GetTransactionParente() = 0;
    virtual bool EstSimulation() = 0;
};

struct ITransactionNetBase : ITransactionBase {
    static constexpr TGUID IID = "{4EFC033F-B288-4A2A-9452-AB8150493605}"_guid;
    virtual void AjouterCommandes(const TDynArray<TypeCommandeSerialisee>& ACommandes) = 0;
};

struct IBaseTrans : IInterface {
    static constexpr TGUID IID = "{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}"_guid;
    virtual IPtr<ITransactionBase> CreerTransaction(bool ASimulation) = 0;
    virtual IPtr<ITransactionBase> GetTransactionCourante() = 0;
    virtual void SetTransactionCourante(ITransactionBase* ATransaction) = 0;
    virtual bool EstEnSimulation() = 0;
    virtual TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() = 0;
};

struct INetBaseTrans : IBaseTrans {
    static constexpr TGUID IID = "{4BED4A90-2294-434F-B03A-3D1026A57E8B}"_guid;
    virtual void DebuterSimulation() = 0;
    virtual void TerminerSimulation() = 0;
    virtual void EcrireCommandes(const TDynArray<TypeCommandeSerialisee>& ACommandes, bool AReconnexionAutorisee,
                                 bool AForcerEcriture) = 0;
};

// Receives the start, commit and rollback of a transaction.
using TEvenementTransaction = TEvenement<void(ITransactionBase* ATrans, TypeEvenementTransaction AEvenement)>;

} // namespace vsm
