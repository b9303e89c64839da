#include "services/staff/ImplServiceAmb_RelationProfsIncompatibles.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationProfsIncompatibles.h"
#include "services/grades/OperationTableauServices.h"
#include "services/staff/OutilsServicesRelation.h"

namespace vsm {

TServiceRelationProfsIncompatibles::TServiceRelationProfsIncompatibles(TListeProxiesServicesInvocables* AListeProxies,
                                                                       TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase),
      FRelations(ABase->Xi<TXiRelationProfsIncompatibles>()) {}

void TServiceRelationProfsIncompatibles::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationProfsIncompatibles>();
    auto* professeurs = &FBase->Xi<TXiProfesseur>();
    LierNumerosArticlesRelation(info.get(),
                                {{"Creer", "ANumeroProf1", professeurs},
                                 {"Creer", "ANumeroProf2", professeurs},
                                 {"Creer", "ANumeroCree", &FRelations},
                                 {"Supprimer", "ANumeroRelationProfsIncompatibles", &FRelations},
                                 {"SupprimerTableau", "ATableauRelationsProfsIncompatibles.Elements", &FRelations}});
    AjouterProxyGenerique(info, 10);
}

void TServiceRelationProfsIncompatibles::Creer(uint32_t ANumeroProf1, uint32_t ANumeroProf2, uint32_t& ANumeroCree) {
    TypeRelationProfsIncompatibles relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroProf1 = ANumeroProf1;
    relation.NumeroProf2 = ANumeroProf2;
    ANumeroCree = FRelations.Creer(relation);
}

void TServiceRelationProfsIncompatibles::Supprimer(uint32_t ANumeroRelationProfsIncompatibles) {
    FRelations.VerifierArticle(ANumeroRelationProfsIncompatibles);
    FRelations.Supprimer(ANumeroRelationProfsIncompatibles);
}

IPtr<IResultat>
TServiceRelationProfsIncompatibles::SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsProfsIncompatibles,
                                                     TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FRelations,
                              ATableauRelationsProfsIncompatibles, AOption,
                              [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
