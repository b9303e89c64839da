#include "services/staff/ImplServiceAmb_RelationPersonnelRessource.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_RelationPersonnelRessource.h"
#include "services/grades/OperationTableauServices.h"
#include "services/staff/OutilsServicesRelation.h"
#include "store/commands/SerialisateurNumeroArticle.h"

#include <algorithm>
#include <set>

namespace vsm {

TServiceRelationPersonnelRessource::TServiceRelationPersonnelRessource(TListeProxiesServicesInvocables* AListeProxies,
                                                                       TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase),
      FRelations(ABase->Xi<TXiRelationPersonnelRessource>()) {}

void TServiceRelationPersonnelRessource::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationPersonnelRessource>();
    // The resources travel as numbers of the table their kind names.
    const auto tables = FBase->AssociationGenres().TablesDeGenre(&TypeInfoTypeGenreRessource);
    SerialisateurNumeroArticle::AffecterSerialisateurNumeroEtGenreArticle(info.get(), QStringLiteral("Creer"),
                                                                          QStringLiteral("ANumeroRessource"), tables,
                                                                          QStringLiteral("AGenreRessource"));
    SerialisateurNumeroArticle::AffecterSerialisateurNumeroEtGenreArticle(
        info.get(), QStringLiteral("AffecterLesResourcesAuPersonnel"), QStringLiteral("ATableauRessources.Elements"),
        tables, QStringLiteral("AGenreRessource"));
    auto* personnels = &FBase->Xi<TXiPersonnel>();
    LierNumerosArticlesRelation(info.get(),
                                {{"Creer", "ANumeroPersonnel", personnels},
                                 {"Creer", "ANumeroCree", &FRelations},
                                 {"AffecterLesResourcesAuPersonnel", "ANumeroPersonnel", personnels},
                                 {"Supprimer", "ANumeroRelationPersonnelRessource", &FRelations},
                                 {"SupprimerTableau", "ATableauRelationsPersonnelRessource.Elements", &FRelations}});
    AjouterProxyGenerique(info, 10);
}

void TServiceRelationPersonnelRessource::Creer(uint32_t ANumeroPersonnel, TypeGenreRessource AGenreRessource,
                                               uint32_t ANumeroRessource, uint32_t& ANumeroCree) {
    TypeRelationPersonnelRessource relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroPersonnel = ANumeroPersonnel;
    relation.GenreRessource = AGenreRessource;
    relation.NumeroRessource = ANumeroRessource;
    ANumeroCree = FRelations.Creer(relation);
}

IPtr<IResultat> TServiceRelationPersonnelRessource::AffecterLesResourcesAuPersonnel(
    const std::vector<uint32_t>& ATableauRessources, TypeGenreRessource AGenreRessource, uint32_t ANumeroPersonnel,
    TypeOptionOperationTableau AOption) {
    const TCardinalDynArray actuels = FRelations.GetNumerosRessourcesDePersonnel(ANumeroPersonnel, AGenreRessource);
    const std::set<uint32_t> courantes(actuels.begin(), actuels.end());
    const std::set<uint32_t> donnees(ATableauRessources.begin(), ATableauRessources.end());
    std::vector<uint32_t> aCreer, aSupprimer;
    std::set_difference(donnees.begin(), donnees.end(), courantes.begin(), courantes.end(), std::back_inserter(aCreer));
    std::set_difference(courantes.begin(), courantes.end(), donnees.begin(), donnees.end(),
                        std::back_inserter(aSupprimer));
    // One result for both runs: the relations created, then those removed.
    IPtr<IEditionResultatOperationTableau> resultat = CreerResultatModificationTableauPartielle();
    resultat->SetTable(&FRelations);
    auto executer = [&](uint32_t ANumero, const auto& AOperation) {
        try {
            AOperation(ANumero);
        } catch (const Exception& e) {
            resultat->IntegrerException(e, ANumero, AOption);
            return;
        }
        resultat->AjouterSucces();
    };
    for (const uint32_t ressource : aCreer)
        executer(ressource, [&](uint32_t ANumero) {
            uint32_t cree = 0;
            Creer(ANumeroPersonnel, AGenreRessource, ANumero, cree);
        });
    for (const uint32_t ressource : aSupprimer)
        executer(ressource, [&](uint32_t ANumero) {
            Supprimer(FRelations.GetNumeroRelation(ANumeroPersonnel, AGenreRessource, ANumero));
        });
    IPtr<IResultat> r;
    resultat->GetResultat(AOption, r);
    return r;
}

void TServiceRelationPersonnelRessource::Supprimer(uint32_t ANumeroRelationPersonnelRessource) {
    VerifierArticleSupprimable(&FRelations, ANumeroRelationPersonnelRessource);
    FRelations.Supprimer(ANumeroRelationPersonnelRessource);
}

IPtr<IResultat>
TServiceRelationPersonnelRessource::SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsPersonnelRessource,
                                                     TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FRelations,
                              ATableauRelationsPersonnelRessource, AOption,
                              [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
