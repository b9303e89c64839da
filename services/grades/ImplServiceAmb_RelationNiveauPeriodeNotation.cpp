#include "services/grades/ImplServiceAmb_RelationNiveauPeriodeNotation.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationNiveauPeriodeNotation.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceRelationNiveauPeriodeNotation::TServiceRelationNiveauPeriodeNotation(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FNiveaux(ABase->Xi<TXiNiveau>()),
      FPeriodes(ABase->Xi<TXiPeriodeNotation>()), FRelations(ABase->Xi<TXiRelationNiveauPeriodeNotation>()) {}

void TServiceRelationNiveauPeriodeNotation::DeclarerProxies() {
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle;
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationNiveauPeriodeNotation>();
    auto numero = [&](const char* AOperation, const char* AParametre, TXiClientServeur_* ATable) {
        AffecterSerialisateurNumeroArticle(info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre),
                                           ATable);
    };
    // ARelationNiveauPeriodeNotation of CreerSurModele keeps the record
    // serializer of the description: the tables do not offer their stored
    // layout to the invocation layer yet.
    numero("CreerSurModele", "ANumeroCree", &FRelations);
    numero("Creer", "ANumeroPeriodeNotation", &FPeriodes);
    numero("Creer", "ANumeroNiveau", &FNiveaux);
    numero("Creer", "ANumeroCree", &FRelations);
    numero("Supprimer", "ANumeroRelationNiveauPeriodeNotation", &FRelations);
    AjouterProxyGenerique(info, 10);
}

void TServiceRelationNiveauPeriodeNotation::CreerSurModele(
    TypeRelationNiveauPeriodeNotation& ARelationNiveauPeriodeNotation, uint32_t& ANumeroCree) {
    ANumeroCree = FRelations.Creer(ARelationNiveauPeriodeNotation);
}

void TServiceRelationNiveauPeriodeNotation::Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroNiveau,
                                                  uint32_t& ANumeroCree) {
    FPeriodes.VerifierArticle(ANumeroPeriodeNotation);
    FNiveaux.VerifierArticle(ANumeroNiveau);
    TypeRelationNiveauPeriodeNotation relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    relation.NumeroNiveau = ANumeroNiveau;
    ANumeroCree = FRelations.Creer(relation);
}

void TServiceRelationNiveauPeriodeNotation::Supprimer(uint32_t ANumeroRelationNiveauPeriodeNotation) {
    VerifierArticleSupprimable(&FRelations, ANumeroRelationNiveauPeriodeNotation);
    FRelations.Supprimer(ANumeroRelationNiveauPeriodeNotation);
}

} // namespace vsm
