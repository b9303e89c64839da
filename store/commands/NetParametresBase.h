#pragma once
// The stored form of a base's settings: a parameter block per settings object
// (it writes the object's values to a formatter and reads them back), the
// dictionary of the blocks of a base, held by the data block "PARAMBASE",
// and the backup of blocks taken by the open transactions before their first
// change, restored when a transaction is cancelled.
//
// A block's stored form starts with its key; groups of values inside it are
// separated by the check value 0xFFEFCDAB, so that a read that went out of
// step is caught.

#include "core/containers/I_TransactionBase.h"
#include "store/commands/ParametresBasePersistants.h"
#include "store/net/NetDonnee.h"

#include <map>
#include <memory>

namespace vsm {

class TNetBase;
class TDictionnaireConvertisseurs;
class TFluxMemoire;

// The stored base's side of a settings change: records it as an "MP" command.
struct IGestionNetModifParametreBase : IInterface {
    static constexpr TGUID IID = "{5D2C8B17-E04A-4F9B-A3D6-71C8E25F0B94}"_guid;
    virtual void EnregistrerModificationParametre(const QString& ACle, int32_t ANumeroParametre,
                                                  const TArrayParametres& AParametres, bool AForcer) = 0;
};

class TNetParametresBase : public TObjetInterfacable, public IPersistanceParametresBase {
    VSM_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)
public:
    // The check value between groups of a block.
    static constexpr uint32_t Canari = 0xFFEFCDAB;

    // Unless the base keeps no persistence, the settings object takes this
    // block as its link. The block is owned by its dictionary, not counted.
    TNetParametresBase(TNetBase* ANetBase, TParametresBasePersistants* AParametres, const QString& ACle);
    ~TNetParametresBase() override;

    const QString& Cle() const { return FCle; }
    TNetBase* NetBase() const { return FNetBase; }
    TParametresBasePersistants* Parametres() const { return FParametres; }
    TDictionnaireConvertisseurs* Convertisseurs() const;

    // Reads the key; EExceptionLectureFichier "Nom de paramètres de base
    // incorrect (décalage ?)" when it is not this block's. Blocks call it first.
    virtual void Lire(IFormatter* AFormatter);
    // Writes the key. Blocks call it first.
    virtual void Ecrire(IFormatter* AFormatter);

    static void EcrireCanari(IFormatter* AFormatter);
    // EExceptionLectureFichier "Canary non vérifié (décalage ?)" unless the check value is read.
    static void VerifierCanari(IFormatter* AFormatter);

    // IPersistanceParametresBase
    void AvantModification() override;
    void EnregistrerModificationParametre(int32_t ANumeroParametre, const TArrayParametres& AParametres,
                                          bool AForcer) override;
    bool DiffusionInactive() override;
    int32_t NumeroBase() override;
    QString NomBase() override;
    bool EstBaseChargee() override;
    QString NomFichierBase() override;

private:
    QString FCle;
    TNetBase* FNetBase;
    TParametresBasePersistants* FParametres;
    bool FLienInstalle = false;
};

// The blocks of a base by key; owns them.
class TDictionnaireNetParametresBase {
public:
    TDictionnaireNetParametresBase() = default;
    ~TDictionnaireNetParametresBase();
    TDictionnaireNetParametresBase(const TDictionnaireNetParametresBase&) = delete;
    TDictionnaireNetParametresBase& operator=(const TDictionnaireNetParametresBase&) = delete;

    // Takes the block; EListError "Doublons non autorisés" when its key is
    // present already (the block then stays the caller's).
    void AjouterNetParametresBase(TNetParametresBase* ANetParametresBase);
    // The block of that key, or null.
    TNetParametresBase* GetParametre(const QString& ANom) const;
    int32_t Nombre() const { return int32_t(FBlocs.size()); }
    // In key order.
    const std::map<QString, TNetParametresBase*>& Blocs() const { return FBlocs; }

private:
    std::map<QString, TNetParametresBase*> FBlocs;
};

// The data block "PARAMBASE" of a stored base. Its blocks are written and read
// one by one by the base's settings file, so its own four phases do nothing;
// it is the target of the settings commands.
class TNetDonneeParametresBase : public TCustomNetDonnee {
public:
    static QString NomDonnee() { return QStringLiteral("PARAMBASE"); }

    explicit TNetDonneeParametresBase(TNetBase* ANetBase);
    ~TNetDonneeParametresBase() override;

    TDictionnaireNetParametresBase& DictionnaireParametres() { return FDictionnaire; }
    // Takes the block; a null block is ignored.
    void AjouterNetParametresBase(TNetParametresBase* ANetParametresBase);

    void LireEnTeteDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
    void LireContenuDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
    void EcrireEnTeteDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
    void EcrireContenuDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
    // A settings command: the settings object of the command's block assigns
    // the setting; a key the base does not have does nothing. Any other
    // command is EInvalidCast.
    void AppliquerCommande(IInterface* ACommande, IPtr<IErreur>& AErreur) override;

private:
    TDictionnaireNetParametresBase FDictionnaire;
};

// Attached to a transaction: the blocks as they were before the
// transaction's first change of each, put back if it is cancelled.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
public:
    static QString NomInfos() { return QStringLiteral("INFOSTRANSPARAMBASE"); }

    // ADictParametres is not owned.
    explicit TInfosRollbackParametresBase(TDictionnaireNetParametresBase* ADictParametres);
    ~TInfosRollbackParametresBase() override;

    // Backs the block up unless it was backed up already in this transaction.
    // A backup that cannot be written is dropped silently (a later
    // cancellation then leaves that block as it is).
    void AddBackupSiNecessaire(TNetParametresBase* ANetParametresBase);
    // Every block backed up reads its backup again, in key order.
    void Rollback(bool AEtaitSimulation) override;

    bool ABackup(const QString& ACle) const;
    int32_t NombreBackups() const;

private:
    struct TBackup;
    TDictionnaireNetParametresBase* FDictParametres;
    std::unique_ptr<std::map<QString, std::unique_ptr<TBackup>>> FAssociationNomParametreStreamBackup;
};

} // namespace vsm
