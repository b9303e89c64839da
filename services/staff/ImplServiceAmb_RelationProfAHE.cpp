#include "services/staff/ImplServiceAmb_RelationProfAHE.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationProfAHE.h"
#include "services/grades/OperationTableauServices.h"
#include "services/staff/OutilsServicesRelation.h"

namespace vsm {

TServiceRelationProfAHE::TServiceRelationProfAHE(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                                 TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase), FRelations(ABase->Xi<TXiRelationProfAHE>()) {}

void TServiceRelationProfAHE::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationProfAHE>();
    // ARelationProfAHE keeps the record serializer of the description: the
    // tables do not offer their stored layout to the invocation layer yet.
    LierNumerosArticlesRelation(info.get(), {{"CreerSurModele", "ANumeroCree", &FRelations},
                                             {"Creer", "ANumeroProfesseur", &FBase->Xi<TXiProfesseur>()},
                                             {"Creer", "ANumeroAHE", &FBase->Xi<TXiAHE>()},
                                             {"Creer", "ANumeroCree", &FRelations},
                                             {"ModifierDuree", "ANumeroRelationProfAHE", &FRelations},
                                             {"Supprimer", "ANumeroRelationProfAHE", &FRelations},
                                             {"SupprimerTableau", "ATableauRelationsProfAHE.Elements", &FRelations}});
    AjouterProxyGenerique(info, 10);
}

void TServiceRelationProfAHE::CreerSurModele(TypeRelationProfAHE& ARelationProfAHE, uint32_t& ANumeroCree) {
    ANumeroCree = FRelations.Creer(ARelationProfAHE);
}

void TServiceRelationProfAHE::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroAHE, const TypeDuree& ADureeAHE,
                                    uint32_t& ANumeroCree) {
    TypeRelationProfAHE relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroProfesseur = ANumeroProfesseur;
    relation.NumeroAHE = ANumeroAHE;
    relation.DureeAHE = ADureeAHE;
    ANumeroCree = FRelations.Creer(relation);
}

void TServiceRelationProfAHE::ModifierDuree(uint32_t ANumeroRelationProfAHE, const TypeDuree& ADureeAHE) {
    TypeRelationProfAHE relation;
    FRelations.LireArticle(ANumeroRelationProfAHE, relation);
    relation.DureeAHE = ADureeAHE;
    FRelations.Modifier(ANumeroRelationProfAHE, relation);
}

void TServiceRelationProfAHE::Supprimer(uint32_t ANumeroRelationProfAHE) {
    FRelations.VerifierArticle(ANumeroRelationProfAHE);
    FRelations.Supprimer(ANumeroRelationProfAHE);
}

IPtr<IResultat> TServiceRelationProfAHE::SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsProfAHE,
                                                          TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FRelations, ATableauRelationsProfAHE,
                              AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
