#include "services/staff/ImplServiceAmb_RelationProfMetaMatiere.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationProfMetaMatiere.h"
#include "services/grades/OperationTableauServices.h"
#include "services/staff/OutilsServicesRelation.h"

namespace vsm {

TServiceRelationProfMetaMatiere::TServiceRelationProfMetaMatiere(TListeProxiesServicesInvocables* AListeProxies,
                                                                 TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase),
      FRelations(ABase->Xi<TXiRelationProfMetaMatiere>()) {}

void TServiceRelationProfMetaMatiere::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationProfMetaMatiere>();
    // The whole records keep the record serializer of the description: the
    // tables do not offer their stored layout to the invocation layer yet.
    LierNumerosArticlesRelation(info.get(),
                                {{"CreerSurModele", "ANumeroCree", &FRelations},
                                 {"Creer", "ANumeroProfesseur", &FBase->Xi<TXiProfesseur>()},
                                 {"Creer", "ANumeroMetaMatiere", &FBase->Xi<TXiMetaMatiere>()},
                                 {"Creer", "ANumeroNiveau", &FBase->Xi<TXiNiveau>()},
                                 {"Creer", "ANumeroCree", &FRelations},
                                 {"Modifier", "ANumeroRelationProfMetaMatiere", &FRelations},
                                 {"Supprimer", "ANumeroRelationProfMetaMatiere", &FRelations},
                                 {"SupprimerTableau", "ATableauRelationsProfMetaMatiere.Elements", &FRelations}});
    AjouterProxyGenerique(info, 10);
}

void TServiceRelationProfMetaMatiere::CreerSurModele(TypeRelationProfMetaMatiere& ARelationProfMetaMatiere,
                                                     uint32_t& ANumeroCree) {
    ANumeroCree = FRelations.Creer(ARelationProfMetaMatiere);
}

void TServiceRelationProfMetaMatiere::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere,
                                            uint32_t ANumeroNiveau, uint32_t& ANumeroCree) {
    ExecuterEnTransaction([&] {
        FBase->Xi<TXiProfesseur>().VerifierArticle(ANumeroProfesseur);
        FBase->Xi<TXiMetaMatiere>().VerifierArticle(ANumeroMetaMatiere);
        FBase->Xi<TXiNiveau>().VerifierArticle(ANumeroNiveau);
        TypeRelationProfMetaMatiere relation;
        FRelations.InitialiserArticle(relation);
        relation.NumeroProfesseur = ANumeroProfesseur;
        relation.NumeroMetaMatiere = ANumeroMetaMatiere;
        relation.NumeroNiveau = ANumeroNiveau;
        ANumeroCree = FRelations.Creer(relation);
    });
}

void TServiceRelationProfMetaMatiere::Modifier(uint32_t ANumeroRelationProfMetaMatiere,
                                               TypeRelationProfMetaMatiere& ARelationProfMetaMatiere) {
    TypeRelationProfMetaMatiere stocke;
    FRelations.LireArticle(ANumeroRelationProfMetaMatiere, stocke);
    TypeRelationProfMetaMatiere nouveau = ARelationProfMetaMatiere;
    nouveau.Ident = stocke.Ident;
    FRelations.Modifier(ANumeroRelationProfMetaMatiere, nouveau);
}

void TServiceRelationProfMetaMatiere::Supprimer(uint32_t ANumeroRelationProfMetaMatiere) {
    FRelations.VerifierArticle(ANumeroRelationProfMetaMatiere);
    FRelations.Supprimer(ANumeroRelationProfMetaMatiere);
}

IPtr<IResultat>
TServiceRelationProfMetaMatiere::SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsProfMetaMatiere,
                                                  TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FRelations, ATableauRelationsProfMetaMatiere,
                              AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
