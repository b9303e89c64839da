#include "store/commands/NetParametresBase.h"

#include "core/journal/Traceur.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "store/commands/CommandeModificationParametreBase.h"
#include "store/net/NetBase.h"
#include "store/net/SessionDeTravail.h"
#include "store/xi/ExceptionsNet.h"

#include <exception>

namespace vsm {

namespace {

[[noreturn]] void ErreurLecture(const QString& AMessage) {
    throw EExceptionLectureFichier(IPtr<IResultat>(Creer<TErreur>(AMessage)->InterfaceResultat()));
}

} // namespace

// ---------------------------------------------------------------------------
// Block

TNetParametresBase::TNetParametresBase(TNetBase* ANetBase, TParametresBasePersistants* AParametres, const QString& ACle)
    : TObjetInterfacable(false), FCle(ACle), FNetBase(ANetBase), FParametres(AParametres) {
    if (FParametres && !(FNetBase && FNetBase->AEtat(ENB_SansPersistance))) {
        FParametres->SetPersistance(this);
        FLienInstalle = true;
    }
}

TNetParametresBase::~TNetParametresBase() {
    if (FLienInstalle && FParametres && FParametres->Persistance() == this)
        FParametres->SetPersistance(nullptr);
}

TDictionnaireConvertisseurs* TNetParametresBase::Convertisseurs() const {
    return FNetBase ? FNetBase->Convertisseurs() : nullptr;
}

void TNetParametresBase::Lire(IFormatter* AFormatter) {
    QString cle;
    AFormatter->LireChaine(cle);
    if (cle != FCle)
        ErreurLecture(QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
}

void TNetParametresBase::Ecrire(IFormatter* AFormatter) { AFormatter->EcrireChaine(FCle); }

void TNetParametresBase::EcrireCanari(IFormatter* AFormatter) { AFormatter->EcrireCardinal(Canari); }

void TNetParametresBase::VerifierCanari(IFormatter* AFormatter) {
    uint32_t valeur = 0;
    AFormatter->LireCardinal(valeur);
    if (valeur != Canari)
        ErreurLecture(QStringLiteral("Canary non vérifié (décalage ?)"));
}

void TNetParametresBase::AvantModification() {
    if (!FNetBase)
        return;
    IPtr<IBaseTrans> base = Supports<IBaseTrans>(FNetBase->Interface());
    if (!base)
        return;
    for (IPtr<ITransactionBase> t = base->GetTransactionCourante(); t; t = t->GetTransactionParente())
        if (auto* infos = dynamic_cast<TInfosRollbackParametresBase*>(
                t->GetInfosSupplementaire(TInfosRollbackParametresBase::NomInfos())))
            infos->AddBackupSiNecessaire(this);
}

void TNetParametresBase::EnregistrerModificationParametre(int32_t ANumeroParametre, const TArrayParametres& AParametres,
                                                          bool AForcer) {
    if (!FNetBase)
        return;
    if (IPtr<IGestionNetModifParametreBase> g = Supports<IGestionNetModifParametreBase>(FNetBase->Interface()))
        g->EnregistrerModificationParametre(FCle, ANumeroParametre, AParametres, AForcer);
}

bool TNetParametresBase::DiffusionInactive() {
    if (!FNetBase)
        return true;
    if (FNetBase->EcritureDirecteEtDiffusionActives())
        return false;
    // Nothing is journaled: the base must be saved to keep the change.
    if (FNetBase->AEtat(ENB_BaseChargee))
        if (ISessionDeTravail* session = FNetBase->SessionDeTravail())
            session->Debuter();
    return true;
}

int32_t TNetParametresBase::NumeroBase() { return FNetBase ? FNetBase->GetNumeroBase() : 0; }

QString TNetParametresBase::NomBase() { return FNetBase ? FNetBase->NomBase() : QString(); }

bool TNetParametresBase::EstBaseChargee() { return FNetBase && FNetBase->AEtat(ENB_BaseChargee); }

QString TNetParametresBase::NomFichierBase() { return FNetBase ? FNetBase->NomFichier() : QString(); }

// ---------------------------------------------------------------------------
// Dictionary

TDictionnaireNetParametresBase::~TDictionnaireNetParametresBase() {
    for (auto& [cle, bloc] : FBlocs)
        bloc->Detruire();
    FBlocs.clear();
}

void TDictionnaireNetParametresBase::AjouterNetParametresBase(TNetParametresBase* ANetParametresBase) {
    if (FBlocs.count(ANetParametresBase->Cle()))
        throw EListError(QStringLiteral("Doublons non autorisés"));
    FBlocs.emplace(ANetParametresBase->Cle(), ANetParametresBase);
}

TNetParametresBase* TDictionnaireNetParametresBase::GetParametre(const QString& ANom) const {
    auto it = FBlocs.find(ANom);
    return it == FBlocs.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------
// Data block "PARAMBASE"

TNetDonneeParametresBase::TNetDonneeParametresBase(TNetBase* ANetBase) : TCustomNetDonnee(ANetBase, NomDonnee()) {}

TNetDonneeParametresBase::~TNetDonneeParametresBase() = default;

void TNetDonneeParametresBase::AjouterNetParametresBase(TNetParametresBase* ANetParametresBase) {
    if (ANetParametresBase)
        FDictionnaire.AjouterNetParametresBase(ANetParametresBase);
}

void TNetDonneeParametresBase::AppliquerCommande(IInterface* ACommande, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* commande = dynamic_cast<TCommandeModificationParametreBase*>(ObjetDe(ACommande));
    if (!commande)
        throw EInvalidCast(QStringLiteral("Transtypage incorrect"));
    TNetParametresBase* bloc = FDictionnaire.GetParametre(commande->Cle());
    if (bloc && bloc->Parametres())
        bloc->Parametres()->AppliquerModificationParametre(commande->NumeroParametre(), commande->Parametres());
}

// ---------------------------------------------------------------------------
// Rollback information

struct TInfosRollbackParametresBase::TBackup {
    TFluxMemoire Flux;
    IPtr<IInterface> GardeFormatter;
    TBinaryFormatter* Formatter = nullptr;
};

TInfosRollbackParametresBase::TInfosRollbackParametresBase(TDictionnaireNetParametresBase* ADictParametres)
    : TInfosTransactionSupplementaire(NomInfos()), FDictParametres(ADictParametres) {}

TInfosRollbackParametresBase::~TInfosRollbackParametresBase() = default;

void TInfosRollbackParametresBase::AddBackupSiNecessaire(TNetParametresBase* ANetParametresBase) {
    if (!ANetParametresBase)
        return;
    if (!FAssociationNomParametreStreamBackup)
        FAssociationNomParametreStreamBackup = std::make_unique<std::map<QString, std::unique_ptr<TBackup>>>();
    else if (FAssociationNomParametreStreamBackup->count(ANetParametresBase->Cle()))
        return;
    auto backup = std::make_unique<TBackup>();
    backup->Formatter = Creer<TBinaryFormatter>(EncodageUTF8(), true, &backup->Flux, false);
    backup->GardeFormatter = IPtr<IInterface>(backup->Formatter->Interface());
    try {
        ANetParametresBase->Ecrire(backup->Formatter);
    } catch (const std::exception& e) {
        // Left without a backup: a cancellation will not restore this block.
        const auto* ex = dynamic_cast<const Exception*>(&e);
        TCustomTraceur::TracerChaine(
            nullptr, QStringLiteral("Sauvegarde des paramètres %1 impossible : %2")
                         .arg(ANetParametresBase->Cle(), ex ? ex->Message() : QString::fromLocal8Bit(e.what())));
        return;
    }
    FAssociationNomParametreStreamBackup->emplace(ANetParametresBase->Cle(), std::move(backup));
}

void TInfosRollbackParametresBase::Rollback(bool) {
    if (!FAssociationNomParametreStreamBackup || !FDictParametres)
        return;
    // Every block is restored even when one fails; the first failure goes on afterwards.
    std::exception_ptr echec;
    for (auto& [cle, backup] : *FAssociationNomParametreStreamBackup) {
        TNetParametresBase* bloc = FDictParametres->GetParametre(cle);
        if (!bloc)
            continue;
        backup->Flux.SetPosition(0);
        try {
            bloc->Lire(backup->Formatter);
        } catch (...) {
            if (!echec)
                echec = std::current_exception();
        }
    }
    if (echec)
        std::rethrow_exception(echec);
}

bool TInfosRollbackParametresBase::ABackup(const QString& ACle) const {
    return FAssociationNomParametreStreamBackup && FAssociationNomParametreStreamBackup->count(ACle) != 0;
}

int32_t TInfosRollbackParametresBase::NombreBackups() const {
    return FAssociationNomParametreStreamBackup ? int32_t(FAssociationNomParametreStreamBackup->size()) : 0;
}

} // namespace vsm
