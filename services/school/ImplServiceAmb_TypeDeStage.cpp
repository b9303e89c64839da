#include "services/school/ImplServiceAmb_TypeDeStage.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_TypeDeStage.h"
#include "services/grades/OperationTableauServices.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceTypeDeStage::TServiceTypeDeStage(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                         TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FTypes(ABase->Xi<TXiTypeDeStage>()) {}

void TServiceTypeDeStage::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceTypeDeStage>();
    auto numero = [&](const char* AOperation, const char* AParametre) {
        SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle(
            info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre), &FTypes);
    };
    // Whole records keep the record serializer of the description.
    numero("CreerSurModele", "ANumeroCree");
    numero("Creer", "ANumeroCree");
    numero("ModifierLibelle", "ANumeroTypeDeStage");
    numero("Supprimer", "ANumeroTypeDeStage");
    numero("SupprimerTableau", "ATableauTypesDeStage.Elements");
    AjouterProxyGenerique(info, 10);
}

void TServiceTypeDeStage::CreerSurModele(TypeTypeDeStage& ATypeDeStage, uint32_t& ANumeroCree) {
    ANumeroCree = FTypes.Creer(ATypeDeStage);
}

void TServiceTypeDeStage::Creer(const QString& ALibelle, uint32_t& ANumeroCree) {
    TypeTypeDeStage type;
    FTypes.InitialiserArticle(type);
    type.Libelle = ALibelle;
    ANumeroCree = FTypes.Creer(type);
}

void TServiceTypeDeStage::ModifierLibelle(uint32_t ANumeroTypeDeStage, const QString& ALibelle) {
    ModifierArticle(FTypes, ANumeroTypeDeStage, [&](TypeTypeDeStage& AType) { AType.Libelle = ALibelle; });
}

void TServiceTypeDeStage::Supprimer(uint32_t ANumeroTypeDeStage) {
    VerifierArticleSupprimable(&FTypes, ANumeroTypeDeStage);
    ExecuterEnTransaction([&] {
        // The kind's internship sessions, then its offers, go first through
        // their own services once those exist; until then a kind still used
        // is refused by the store and nothing changes.
        FTypes.Supprimer(ANumeroTypeDeStage);
    });
}

IPtr<IResultat> TServiceTypeDeStage::SupprimerTableau(const std::vector<uint32_t>& ATableauTypesDeStage,
                                                      TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FTypes, ATableauTypesDeStage, AOption,
                              [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
