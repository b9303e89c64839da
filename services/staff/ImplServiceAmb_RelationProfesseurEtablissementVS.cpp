#include "services/staff/ImplServiceAmb_RelationProfesseurEtablissementVS.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationProfesseurEtablissementVS.h"
#include "services/grades/OperationTableauServices.h"
#include "services/staff/OutilsServicesRelation.h"

#include <algorithm>

namespace vsm {

TServiceRelationProfesseurEtablissementVS::TServiceRelationProfesseurEtablissementVS(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase),
      FRelations(ABase->Xi<TXiRelationProfesseurEtablissementVS>()) {}

void TServiceRelationProfesseurEtablissementVS::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationProfesseurEtablissementVS>();
    auto* professeurs = &FBase->Xi<TXiProfesseur>();
    auto* etablissements = &FBase->Xi<TXiEtablissement>();
    LierNumerosArticlesRelation(
        info.get(), {{"Creer", "ANumeroProfesseur", professeurs},
                     {"Creer", "ANumeroEtablissement", etablissements},
                     {"Creer", "ANumeroCree", &FRelations},
                     {"Supprimer", "ANumeroRelationProfesseurEtablissementVS", &FRelations},
                     {"SupprimerTableau", "ATableauRelationsProfesseurEtablissementVS.Elements", &FRelations},
                     {"DefinirEtablissementPourProfesseur", "ANumeroProfesseur", professeurs},
                     {"DefinirEtablissementPourProfesseur", "ATableauEtablissements.Elements", etablissements}});
    AjouterProxyGenerique(info, 10);
}

void TServiceRelationProfesseurEtablissementVS::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroEtablissement,
                                                      uint32_t& ANumeroCree) {
    TypeRelationProfesseurEtablissementVS relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroProfesseur = ANumeroProfesseur;
    relation.NumeroEtablissement = ANumeroEtablissement;
    ANumeroCree = FRelations.Creer(relation);
}

void TServiceRelationProfesseurEtablissementVS::Supprimer(uint32_t ANumeroRelationProfesseurEtablissementVS) {
    VerifierArticleSupprimable(&FRelations, ANumeroRelationProfesseurEtablissementVS);
    FRelations.Supprimer(ANumeroRelationProfesseurEtablissementVS);
}

IPtr<IResultat> TServiceRelationProfesseurEtablissementVS::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsProfesseurEtablissementVS, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FRelations,
                              ATableauRelationsProfesseurEtablissementVS, AOption,
                              [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceRelationProfesseurEtablissementVS::DefinirEtablissementPourProfesseur(
    uint32_t ANumeroProfesseur, const std::vector<uint32_t>& ATableauEtablissements) {
    ExecuterEnTransaction([&] {
        TCardinalDynArray relations;
        FRelations.GetNumerosParNumeroProfesseur(ANumeroProfesseur, relations);
        for (const uint32_t relation : relations) {
            const uint32_t etablissement = FRelations.Contenu(relation)->NumeroEtablissement;
            if (std::find(ATableauEtablissements.begin(), ATableauEtablissements.end(), etablissement) ==
                ATableauEtablissements.end())
                Supprimer(relation);
        }
        for (const uint32_t etablissement : ATableauEtablissements) {
            if (FRelations.GetNumeroParProfesseurEtablissement(ANumeroProfesseur, etablissement))
                continue;
            uint32_t cree = 0;
            Creer(ANumeroProfesseur, etablissement, cree);
        }
    });
}

} // namespace vsm
