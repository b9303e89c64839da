#include "store/commands/Notifications.h"

#include "core/invocation/GestionnaireInvocateursMultiplesCS.h"
#include "core/meta/Formatter.h"
#include "core/values/Methodes.h"
#include "store/commands/NetBaseTrans.h"
#include "store/net/ContexteSerialisation.h"
#include "store/net/NetBase.h"

namespace vsm {

namespace {

// A count from a stream: never more than the stream still holds.
void VerifierCompte(IFormatter* AFormatter, int32_t ACompte) {
    if (ACompte < 0 || ACompte > AFormatter->Flux()->Restant())
        throw EReadError(TexteErreurLecture());
}

QByteArray LireOctets(IFormatter* AFormatter, int32_t ACompte) {
    VerifierCompte(AFormatter, ACompte);
    QByteArray octets(ACompte, Qt::Uninitialized);
    if (ACompte > 0 && AFormatter->LireTampon(octets.data(), ACompte) != ACompte)
        throw EReadError(TexteErreurLecture());
    return octets;
}

} // namespace

// --- TNotificationsReseau

TNotificationsReseau::TNotificationsReseau(bool ALiberationAutomatique) : TCommandeReseau(ALiberationAutomatique) {
    SetReponseAttendue(false);
}

TNotificationsReseau::TNotificationsReseau(IInterface* AContexte, bool ALiberationAutomatique)
    : TCommandeReseau(AContexte, ALiberationAutomatique) {}

TNotificationsReseau::~TNotificationsReseau() = default;

IPtr<IResultat> TNotificationsReseau::Traiter() {
    if (!FOctetsRecus.isEmpty() && FLectureEcriture)
        FLectureEcriture->LireCommandes(FOctetsRecus);
    return nullptr;
}

void TNotificationsReseau::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::EcrireRequete(AFormatter, AFormat);
    QByteArray octets;
    for (const TypeCommandeSerialisee& c : FCommandes)
        if (ContientAction(c.Actions, ACS_DiffusionClient))
            octets += c.Flux;
    AFormatter->EcrireInteger(int32_t(octets.size()));
    if (!octets.isEmpty())
        AFormatter->EcrireTampon(octets.constData(), int32_t(octets.size()));
    FCommandes.clear();
}

void TNotificationsReseau::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::LireRequete(AFormatter, AFormat);
    FLectureEcriture = nullptr;
    FOctetsRecus.clear();
    TNetBase* base = ObjetDuContexte<TNetBase>(AFormatter->GetContexte().get(), QStringLiteral("NetBase"));
    if (!base)
        return;
    auto* baseTrans = dynamic_cast<TNetBaseTrans*>(base);
    FLectureEcriture = baseTrans ? baseTrans->LectureEcriture() : base->LectureEcritureCommandes();
    int32_t compte = 0;
    AFormatter->LireInteger(compte);
    FOctetsRecus = LireOctets(AFormatter, compte);
}

// --- TCommandeNotification

namespace {
TObjetSerialisable* CreerCommandeNotification(bool ALiberationAutomatique) {
    return detail::CreerObjetSerialisable<TCommandeNotification>(ALiberationAutomatique);
}
} // namespace

constinit const TClasseCommandeModification TCommandeNotification::Classe = {
    {{"TCommandeNotification", &TCommandeModification::Classe}, &CreerCommandeNotification, nullptr}};

TCommandeNotification::TCommandeNotification() = default;

TCommandeNotification::TCommandeNotification(TCustomNetDonnee* ACible, const TGUID& AGuidInterface,
                                             int32_t ANumeroMethode, const QByteArray& AArguments)
    : TCommandeModification(ACible, ActionsCommandeToutes), FGuidInterface(AGuidInterface),
      FNumeroMethode(ANumeroMethode), FArguments(AArguments) {}

TCommandeNotification::~TCommandeNotification() = default;

IPtr<IMetaInfo> TCommandeNotification::GetMetaInfoAlias() { return DeclarerAlias(GuidAlias, QStringLiteral("NO")); }

void TCommandeNotification::EcrireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TCommandeModification::EcrireCommande(AFormatter, AFormat);
    AFormatter->EcrireGuid(FGuidInterface);
    AFormatter->EcrireInteger(FNumeroMethode);
    AFormatter->EcrireInteger(int32_t(FArguments.size()));
    if (!FArguments.isEmpty())
        AFormatter->EcrireTampon(FArguments.constData(), int32_t(FArguments.size()));
}

void TCommandeNotification::LireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TCommandeModification::LireCommande(AFormatter, AFormat);
    AFormatter->LireGuid(FGuidInterface);
    AFormatter->LireInteger(FNumeroMethode);
    int32_t compte = 0;
    AFormatter->LireInteger(compte);
    FArguments = LireOctets(AFormatter, compte);
}

// --- TNetDonneeNotification

TNetDonneeNotification::TNetDonneeNotification(TNetBase* ANetBase, TGestionnaireInvocateursMultiplesCS* AGestionnaire)
    : TCustomNetDonnee(ANetBase, QString::fromLatin1(NomDonnee)), FGestionnaire(AGestionnaire) {
    if (!FGestionnaire && ANetBase)
        FGestionnaire = dynamic_cast<TGestionnaireInvocateursMultiplesCS*>(ANetBase->Invocateurs());
}

TNetDonneeNotification::~TNetDonneeNotification() = default;

void TNetDonneeNotification::AppliquerCommande(IInterface* ACommande, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* commande = dynamic_cast<TCommandeNotification*>(ObjetDe(ACommande));
    if (!commande)
        ErreurTranstypage();
    if (!FGestionnaire)
        return;
    QByteArray resultat;
    FGestionnaire->InvoquerViaProxy(commande->GuidInterface(), commande->NumeroMethode(), nullptr,
                                    commande->Arguments(), 0, resultat);
}

} // namespace vsm
