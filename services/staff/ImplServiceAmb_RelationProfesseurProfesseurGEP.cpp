#include "services/staff/ImplServiceAmb_RelationProfesseurProfesseurGEP.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_ProfesseurGEP.h"
#include "services/grades/OperationTableauServices.h"
#include "services/staff/OutilsServicesRelation.h"

namespace vsm {

TServiceRelationProfesseurProfesseurGEP::TServiceRelationProfesseurProfesseurGEP(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase),
      FRelations(ABase->Xi<TXiRelationProfesseurProfesseurGEP>()) {}

void TServiceRelationProfesseurProfesseurGEP::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationProfesseurProfesseurGEP>();
    // ARelationProfesseurProfesseurGEP keeps the record serializer of the
    // description: the tables do not offer their stored layout to the
    // invocation layer yet.
    LierNumerosArticlesRelation(
        info.get(), {{"CreerSurModele", "ANumeroCree", &FRelations},
                     {"Creer", "ANumeroProfesseur", &FBase->Xi<TXiProfesseur>()},
                     {"Creer", "ANumeroProfesseurGEP", &FBase->Xi<TXiProfesseurGEP>()},
                     {"Creer", "ANumeroCree", &FRelations},
                     {"DeferencerGEP", "ANumeroRelationProfesseurProfesseurGEP", &FRelations},
                     {"DeferencerGEPTableau", "ATableauRelationsProfesseurProfesseurGEP.Elements", &FRelations},
                     {"Supprimer", "ANumeroRelationProfesseurProfesseurGEP", &FRelations},
                     {"SupprimerTableau", "ATableauRelationsProfesseurProfesseurGEP.Elements", &FRelations}});
    AjouterProxyGenerique(info, 10);
}

void TServiceRelationProfesseurProfesseurGEP::CreerSurModele(
    TypeRelationProfesseurProfesseurGEP& ARelationProfesseurProfesseurGEP, uint32_t& ANumeroCree) {
    ANumeroCree = FRelations.Creer(ARelationProfesseurProfesseurGEP);
}

void TServiceRelationProfesseurProfesseurGEP::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroProfesseurGEP,
                                                    const QString& AIndividuGEP, uint32_t& ANumeroCree) {
    TypeRelationProfesseurProfesseurGEP relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroProfesseur = ANumeroProfesseur;
    relation.NumeroProfesseurGEP = ANumeroProfesseurGEP;
    relation.NumeroIndividuGEP = AIndividuGEP;
    ANumeroCree = FRelations.Creer(relation);
}

void TServiceRelationProfesseurProfesseurGEP::DeferencerGEP(uint32_t ANumeroRelationProfesseurProfesseurGEP) {
    VerifierArticleModifiable(&FRelations, ANumeroRelationProfesseurProfesseurGEP);
    TypeRelationProfesseurProfesseurGEP relation;
    FRelations.LireArticle(ANumeroRelationProfesseurProfesseurGEP, relation);
    relation.NumeroProfesseurGEP = 0;
    FRelations.Modifier(ANumeroRelationProfesseurProfesseurGEP, relation);
}

IPtr<IResultat> TServiceRelationProfesseurProfesseurGEP::DeferencerGEPTableau(
    const std::vector<uint32_t>& ATableauRelationsProfesseurProfesseurGEP, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FRelations,
                              ATableauRelationsProfesseurProfesseurGEP, AOption,
                              [&](uint32_t ANumero) { DeferencerGEP(ANumero); });
}

void TServiceRelationProfesseurProfesseurGEP::Supprimer(uint32_t ANumeroRelationProfesseurProfesseurGEP) {
    FRelations.VerifierArticle(ANumeroRelationProfesseurProfesseurGEP);
    FRelations.Supprimer(ANumeroRelationProfesseurProfesseurGEP);
}

IPtr<IResultat> TServiceRelationProfesseurProfesseurGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsProfesseurProfesseurGEP, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FRelations,
                              ATableauRelationsProfesseurProfesseurGEP, AOption,
                              [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
