#pragma once
// Carrying changes to other parties. The network order TNotificationsReseau
// sends the commands a base has just written, those marked for broadcast, to
// a peer, which applies them to its copy of the base. The command "NO"
// records a call to replay on the listeners of a service interface; its
// target is the data block "NOTIFICATIONS", which replays it through the
// client/server multicast manager. This single-station program creates
// neither; both are read and applied when they occur.

#include "store/commands/CommandeModification.h"
#include "store/commands/OrdreReseau.h"
#include "store/net/NetDonnee.h"

#include <vector>

namespace vsm {

class TGestionnaireInvocateursMultiplesCS;

// Marks the orders that carry modification commands.
struct ICommandeModification : IInterface {
    static constexpr TGUID IID = "{9A4E6C21-7D3B-4F58-A1E9-2C6B8D05F734}"_guid;
};

// Request after the fields of every order: the byte count of the commands
// marked ACS_DiffusionClient, then their bytes one after the other. The
// response carries nothing.
class TNotificationsReseau : public TCommandeReseau, public ICommandeModification {
    VSM_INTERFACES(TCommandeReseau, ICommandeModification)
    VSM_SERIALIZABLE(TNotificationsReseau)
public:
    explicit TNotificationsReseau(bool ALiberationAutomatique = true);
    explicit TNotificationsReseau(IInterface* AContexte, bool ALiberationAutomatique = true);
    ~TNotificationsReseau() override;

    // Replaces the commands to send.
    void SetCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes) { FCommandes = ACommandes; }
    const std::vector<TypeCommandeSerialisee>& Commandes() const { return FCommandes; }
    const QByteArray& OctetsRecus() const { return FOctetsRecus; }

    // Applies the bytes received with the receiving base's reader-writer; no result.
    IPtr<IResultat> Traiter() override;
    // Writing empties the commands to send.
    void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // The commands are read only when the formatter's context names a stored
    // base ("NetBase") that has a reader-writer.
    void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void EcrireReponse(IFormatter*, TypeClasseFormatSerialisation) override {}
    void LireReponse(IFormatter*, TypeClasseFormatSerialisation) override {}

private:
    std::vector<TypeCommandeSerialisee> FCommandes;
    QByteArray FOctetsRecus;
    // The receiving base's: not owned.
    TLectureEcritureCommandesModifications* FLectureEcriture = nullptr;
};
VSM_DEFINIR_SERIALIZABLE(TNotificationsReseau, TCommandeReseau, &ProprietesTOrdreReseau)

// "NO": body after the target's name: the interface GUID, the operation
// number (32-bit), the argument byte count (32-bit), the argument bytes.
class TCommandeNotification : public TCommandeModification {
public:
    static const TClasseCommandeModification Classe;
    // The GUID of the tag "NO".
    static constexpr TGUID GuidAlias = "{5F6D5B7A-1ABB-449E-8317-69ADDCC5DD77}"_guid;

    TCommandeNotification();
    TCommandeNotification(TCustomNetDonnee* ACible, const TGUID& AGuidInterface, int32_t ANumeroMethode,
                          const QByteArray& AArguments);
    ~TCommandeNotification() override;

    const TClasseObjetSerialisable* ClasseSerialisable() const override { return &Classe; }
    IPtr<IMetaInfo> GetMetaInfoAlias() override;

    const TGUID& GuidInterface() const { return FGuidInterface; }
    int32_t NumeroMethode() const { return FNumeroMethode; }
    const QByteArray& Arguments() const { return FArguments; }

    void EcrireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void LireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    TGUID FGuidInterface{};
    int32_t FNumeroMethode = 0;
    QByteArray FArguments;
};

// The data block "NOTIFICATIONS": no content in the base file; replays "NO".
class TNetDonneeNotification : public TCustomNetDonnee {
public:
    static constexpr const char* NomDonnee = "NOTIFICATIONS";

    // AGestionnaire: the client/server multicast manager that replays calls;
    // without one, the base's own manager when it is one.
    explicit TNetDonneeNotification(TNetBase* ANetBase, TGestionnaireInvocateursMultiplesCS* AGestionnaire = nullptr);
    ~TNetDonneeNotification() override;

    TGestionnaireInvocateursMultiplesCS* Gestionnaire() const { return FGestionnaire; }

    void LireEnTeteDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
    void LireContenuDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
    void EcrireEnTeteDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
    void EcrireContenuDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
    // Replays a "NO" (any other command: EInvalidCast); the bytes returned are dropped.
    void AppliquerCommande(IInterface* ACommande, IPtr<IErreur>& AErreur) override;

private:
    TGestionnaireInvocateursMultiplesCS* FGestionnaire;
};

} // namespace vsm
