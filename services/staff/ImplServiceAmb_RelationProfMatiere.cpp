#include "services/staff/ImplServiceAmb_RelationProfMatiere.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_AlignementMatierePrevisionnel.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_ProfesseurPrevisionnel.h"
#include "model/tables/TableAmb_RelationProfMatiere.h"
#include "model/tables/TableAmb_RelationProfesseurPrevisionnel.h"
#include "services/grades/OperationTableauServices.h"
#include "services/staff/OutilsServicesRelation.h"

#include <algorithm>
#include <map>

namespace vsm {

TServiceRelationProfMatiere::TServiceRelationProfMatiere(TListeProxiesServicesInvocables* AListeProxies,
                                                         TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase), FRelations(ABase->Xi<TXiRelationProfMatiere>()) {}

void TServiceRelationProfMatiere::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationProfMatiere>();
    // ARelationProfMatiere keeps the record serializer of the description:
    // the tables do not offer their stored layout to the invocation layer yet.
    LierNumerosArticlesRelation(
        info.get(), {{"CreerSurModele", "ANumeroCree", &FRelations},
                     {"Creer", "ANumeroProf", &FBase->Xi<TXiProfesseur>()},
                     {"Creer", "ANumeroMatiere", &FBase->Xi<TXiMatiere>()},
                     {"Creer", "ANumeroCree", &FRelations},
                     {"ModifierMatierePrincipale", "ANumeroRelationProfMatiere", &FRelations},
                     {"ModifierMatierePrincipaleTableau", "ATableauRelationsProfMatiere.Elements", &FRelations},
                     {"ModifierCreationManuelle", "ANumeroRelationProfMatiere", &FRelations},
                     {"Supprimer", "ANumeroRelationProfMatiere", &FRelations},
                     {"SupprimerTableau", "ATableauRelationsProfMatiere.Elements", &FRelations}});
    AjouterProxyGenerique(info, 10);
}

void TServiceRelationProfMatiere::CreerSurModele(TypeRelationProfMatiere& ARelationProfMatiere, uint32_t& ANumeroCree) {
    ANumeroCree = FRelations.Creer(ARelationProfMatiere);
}

void TServiceRelationProfMatiere::Creer(uint32_t ANumeroProf, uint32_t ANumeroMatiere, bool ACreationManuelle,
                                        uint32_t& ANumeroCree) {
    TypeRelationProfMatiere relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroProf = ANumeroProf;
    relation.NumeroMatiere = ANumeroMatiere;
    relation.CreationManuelle = ACreationManuelle;
    ANumeroCree = FRelations.Creer(relation);
}

void TServiceRelationProfMatiere::ModifierMatierePrincipale(uint32_t ANumeroRelationProfMatiere,
                                                            bool AMatierePrincipale) {
    TypeRelationProfMatiere relation;
    FRelations.LireArticle(ANumeroRelationProfMatiere, relation);
    relation.MatierePrincipale = AMatierePrincipale;
    FRelations.Modifier(ANumeroRelationProfMatiere, relation);
}

IPtr<IResultat>
TServiceRelationProfMatiere::ModifierMatierePrincipaleTableau(const std::vector<uint32_t>& ATableauRelationsProfMatiere,
                                                              bool AMatierePrincipale,
                                                              TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FRelations, ATableauRelationsProfMatiere,
                              AOption,
                              [&](uint32_t ANumero) { ModifierMatierePrincipale(ANumero, AMatierePrincipale); });
}

void TServiceRelationProfMatiere::ModifierCreationManuelle(uint32_t ANumeroRelationProfMatiere,
                                                           bool ACreationManuelle) {
    TypeRelationProfMatiere relation;
    FRelations.LireArticle(ANumeroRelationProfMatiere, relation);
    relation.CreationManuelle = ACreationManuelle;
    FRelations.Modifier(ANumeroRelationProfMatiere, relation);
}

void TServiceRelationProfMatiere::InitialiserMatierePrincipale() {
    auto& professeurs = FBase->Xi<TXiProfesseur>();
    auto& previsionnels = FBase->Xi<TXiProfesseurPrevisionnel>();
    auto& liensPrevisionnels = FBase->Xi<TXiRelationProfesseurPrevisionnel>();
    auto& alignements = FBase->Xi<TXiAlignementMatierePrevisionnel>();
    const TParametresGrille& grille = FBase->ParametresGrille();
    ExecuterEnTransaction([&] {
        for (const uint32_t professeur : professeurs.Numeros()) {
            if (professeur == professeurs.NumeroProfesseurParDefaut() ||
                professeur == professeurs.NumeroProfesseurNonDesigne())
                continue;
            // Timetable places per subject relation of the teacher.
            std::map<uint32_t, int64_t> totaux;
            int64_t maximum = 0;
            for (const uint32_t entree : liensPrevisionnels.GetNumerosParProfPropose(professeur, false)) {
                const TypeProfesseurPrevisionnel* service = previsionnels.Contenu(entree);
                if (!service || !service->NumeroAlignementMatiere)
                    continue;
                const auto* alignement = alignements.Contenu(service->NumeroAlignementMatiere);
                if (!alignement)
                    continue;
                const uint32_t relation = FRelations.GetNumeroParProfMatiere(professeur, alignement->NumeroMatiere);
                if (!relation)
                    continue;
                int64_t& total = totaux[relation];
                total += grille.NombrePlacesDeDuree(service->Duree);
                maximum = std::max(maximum, total);
            }
            std::vector<uint32_t> principales, autres;
            TCardinalDynArray relations;
            FRelations.GetNumerosParNumeroProf(professeur, relations);
            for (const uint32_t relation : relations) {
                if (FRelations.Contenu(relation)->CreationManuelle)
                    continue;
                const auto total = totaux.find(relation);
                if (total != totaux.end() && total->second == maximum)
                    principales.push_back(relation);
                else
                    autres.push_back(relation);
            }
            if (!principales.empty())
                ModifierMatierePrincipaleTableau(principales, true, OOT_ContinuerSiErreur);
            if (!autres.empty())
                ModifierMatierePrincipaleTableau(autres, false, OOT_ContinuerSiErreur);
        }
    });
}

void TServiceRelationProfMatiere::Supprimer(uint32_t ANumeroRelationProfMatiere) {
    FRelations.VerifierArticle(ANumeroRelationProfMatiere);
    FRelations.Supprimer(ANumeroRelationProfMatiere);
}

IPtr<IResultat> TServiceRelationProfMatiere::SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsProfMatiere,
                                                              TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FRelations, ATableauRelationsProfMatiere,
                              AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
