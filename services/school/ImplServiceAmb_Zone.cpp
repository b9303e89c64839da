#include "services/school/ImplServiceAmb_Zone.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_Zone.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "services/school/IServiceEtablissement.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceZone::TServiceZone(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FZones(ABase->Xi<TXiZone>()) {}

void TServiceZone::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceZone>();
    auto numero = [&](const char* AOperation, const char* AParametre) {
        SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle(
            info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre), &FZones);
    };
    // Whole records keep the record serializer of the description.
    numero("CreerSurModele", "ANumeroCree");
    numero("Creer", "ANumeroCree");
    numero("Modifier", "ANumeroZone");
    numero("Supprimer", "ANumeroZone");
    numero("SupprimerTableau", "ATableauZones.Elements");
    AjouterProxyGenerique(info, 10);
}

void TServiceZone::CreerSurModele(TypeZone& AZone, uint32_t& ANumeroCree) { ANumeroCree = FZones.Creer(AZone); }

void TServiceZone::Creer(const QString& ALibelle, uint32_t& ANumeroCree) {
    TypeZone zone;
    FZones.InitialiserArticle(zone);
    zone.Libelle = ALibelle;
    ANumeroCree = FZones.Creer(zone);
}

void TServiceZone::Modifier(uint32_t ANumeroZone, TypeZone& AZone) {
    VerifierArticleModifiable(&FZones, ANumeroZone);
    TypeZone stockee;
    FZones.LireArticle(ANumeroZone, stockee);
    AZone.Ident = stockee.Ident;
    FZones.Modifier(ANumeroZone, AZone);
}

void TServiceZone::Supprimer(uint32_t ANumeroZone, bool /*AForcerSiParDefaut*/) {
    VerifierArticleSupprimable(&FZones, ANumeroZone);
    ExecuterEnTransaction([&] {
        const TCardinalDynArray etablissements = FBaseAmb->Xi<TXiEtablissement>().NumerosDeLaZone(ANumeroZone);
        if (!etablissements.empty()) {
            IPtr<IServiceEtablissement> service = ServiceRequis<IServiceEtablissement>(ListeProxies());
            for (uint32_t etablissement : etablissements)
                service->ModifierZone(etablissement, 0);
        }
        // The student orientations of the zone lose it through their own
        // service once it exists; until then a zone still named by one is
        // refused by the store and nothing changes.
        FZones.Supprimer(ANumeroZone);
    });
}

IPtr<IResultat> TServiceZone::SupprimerTableau(const std::vector<uint32_t>& ATableauZones,
                                               TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FZones, ATableauZones, AOption,
                              [&](uint32_t ANumero) { Supprimer(ANumero, false); });
}

} // namespace vsm
