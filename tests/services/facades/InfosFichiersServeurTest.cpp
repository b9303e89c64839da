// The server's file-information service: no service of the program answers
// it, so its look-up fails unless a server's list holds a proxy for it.

#include "services/facades/InfosFichiersServeur.h"

#include "core/invocation/GestionnaireInterlocuteurs.h"
#include "core/invocation/Interlocuteur.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

const TClassInfo ComportementEssai{"TComportementEssai", nullptr};

QString MessageDe(const TListeProxiesServicesInvocables* AListe) {
    IPtr<IServiceInfosFichiersServeur> service;
    try {
        ServiceInfosFichiersServeur(AListe, service);
    } catch (const Exception& e) {
        EXPECT_FALSE(service);
        return e.Message();
    }
    return QStringLiteral("(aucune erreur)");
}

// A server's side of the service: every folder outside /srv is refused.
class TServeurEssai : public TObjetInterfacable, public IServiceInfosFichiersServeur {
    VSM_INTERFACES(TObjetInterfacable, IServiceInfosFichiersServeur)
public:
    uint32_t EtatRepertoire(int32_t ACodeDemande, const QString& ARepertoire) override {
        DernierCode = ACodeDemande;
        return ARepertoire.startsWith(QStringLiteral("/srv/")) ? 0
                                                               : EFS_RepertoireNonLocal | EFS_RepertoireInaccessible;
    }
    int32_t DernierCode = 0;
};

} // namespace

TEST(InfosFichiersServeur, LookupFailsWithoutListOrProxy) {
    const QString attendu = QStringLiteral("Service non recensé ") + IServiceInfosFichiersServeur::IID.ToString();

    // The program's own interlocutor has no list of its own.
    EnregistrerGestionnaireInterlocuteurs();
    GestionnaireInterlocuteurs()->Ajouter({1}, IPtr<IInterlocuteur>(Creer<TInterlocuteur>(1, &ComportementEssai)).get());
    EXPECT_EQ(MessageDe(ListeProxiesInterlocuteur(1)), attendu);
    RetirerGestionnaireInterlocuteurs();

    TListeProxiesServicesInvocables vide;
    EXPECT_EQ(MessageDe(&vide), attendu);
}

TEST(InfosFichiersServeur, ServerListAnswersTheServiceItHolds) {
    TListeProxiesServicesInvocables liste;
    IPtr<TServeurEssai> serveur(Creer<TServeurEssai>());
    IPtr<TProxyServiceInvocable> proxy(
        Creer<TProxyServiceInvocable>(IServiceInfosFichiersServeur::IID, TypeDeClientTous, false));
    proxy->SetService(static_cast<IServiceInfosFichiersServeur*>(serveur.get()));
    liste.AjouterProxy(proxy.get());

    IPtr<IServiceInfosFichiersServeur> service;
    ServiceInfosFichiersServeur(&liste, service);
    ASSERT_EQ(service.get(), static_cast<IServiceInfosFichiersServeur*>(serveur.get()));
    EXPECT_EQ(service->EtatRepertoire(CDFS_VerificationRepertoire, QStringLiteral("/srv/exports")), 0u);
    EXPECT_EQ(serveur->DernierCode, CDFS_VerificationRepertoire);
    EXPECT_EQ(service->EtatRepertoire(CDFS_VerificationRepertoire, QStringLiteral("C:/exports")),
              EFS_RepertoireNonLocal | EFS_RepertoireInaccessible);
}
