#include "services/structure/ImplServiceAmb_RelationRessourceEleve.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "services/structure/ServicesStructure.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceRelationRessourceEleveAmb::TServiceRelationRessourceEleveAmb(TListeProxiesServicesInvocables* AListeProxies,
                                                                     TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase),
      FRelations(ABase->Xi<TXiRelationRessourceEleve>()) {}

void TServiceRelationRessourceEleveAmb::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationRessourceEleveAmb>();
    // The resource travels as a number of the table its kind names.
    SerialisateurNumeroArticle::AffecterSerialisateurNumeroEtGenreArticle(
        info.get(), QStringLiteral("CreerAvecDates"), QStringLiteral("ANumeroRessource"),
        FBaseAmb->AssociationGenres().TablesDeGenre(&TypeInfoTypeGenreRessource), QStringLiteral("AGenreRessource"));
    // ARelationRessourceEleve of Modifier keeps the record serializer of the
    // description: the tables do not offer their stored layout to the
    // invocation layer yet.
    LierNumerosArticles(info.get(), {
                                        {"CreerAvecDates", "ANumeroEleve", &FBaseAmb->Xi<TXiEleve>()},
                                        {"CreerAvecDates", "ANumeroCree", &FRelations},
                                        {"Modifier", "ANumeroRelationRessourceEleve", &FRelations},
                                        {"Detruire", "ANumeroRelationRessourceEleve", &FRelations},
                                        {"DetruireTableau", "ATableauRelationsRessourceEleve.Elements", &FRelations},
                                    });
    AjouterProxyGenerique(info, 10);
}

void TServiceRelationRessourceEleveAmb::CreerAvecDates(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                                       uint32_t ANumeroEleve, double ADateDebut, double ADateFin,
                                                       uint32_t& ANumeroCree) {
    TypeRelationRessourceEleve relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroRessource = ANumeroRessource;
    relation.GenreRessource = AGenreRessource;
    relation.NumeroEleve = ANumeroEleve;
    relation.DateDebut = ADateDebut;
    relation.DateFin = ADateFin;
    ANumeroCree = FRelations.Creer(relation);
}

void TServiceRelationRessourceEleveAmb::Modifier(uint32_t ANumeroRelationRessourceEleve,
                                                 TypeRelationRessourceEleve& ARelationRessourceEleve) {
    TypeRelationRessourceEleve stocke;
    FRelations.LireArticle(ANumeroRelationRessourceEleve, stocke);
    ARelationRessourceEleve.Ident = stocke.Ident;
    FRelations.Modifier(ANumeroRelationRessourceEleve, ARelationRessourceEleve);
}

void TServiceRelationRessourceEleveAmb::Detruire(uint32_t ANumeroRelationRessourceEleve) {
    VerifierArticleSupprimable(&FRelations, ANumeroRelationRessourceEleve);
    FRelations.Supprimer(ANumeroRelationRessourceEleve);
}

IPtr<IResultat>
TServiceRelationRessourceEleveAmb::DetruireTableau(const std::vector<uint32_t>& ATableauRelationsRessourceEleve,
                                                   TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FRelations, ATableauRelationsRessourceEleve,
                              AOption, [this](uint32_t ANumero) { Detruire(ANumero); });
}

} // namespace vsm
