#include "services/staff/ImplServiceAmb_RelationRemplacantMatiere.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/TableAmb_RelationRemplacantMatiere.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "services/staff/IServiceProfesseur.h"
#include "services/staff/OutilsServicesRelation.h"

namespace vsm {

TServiceRelationRemplacantMatiere::TServiceRelationRemplacantMatiere(TListeProxiesServicesInvocables* AListeProxies,
                                                                     TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase),
      FRelations(ABase->Xi<TXiRelationRemplacantMatiere>()) {}

void TServiceRelationRemplacantMatiere::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationRemplacantMatiere>();
    auto* professeurs = &FBase->Xi<TXiProfesseur>();
    auto* matieres = &FBase->Xi<TXiMatiere>();
    LierNumerosArticlesRelation(
        info.get(), {{"Creer", "ANumeroRemplacant", professeurs},
                     {"Creer", "ANumeroMatiere", matieres},
                     {"Creer", "ANumeroCree", &FRelations},
                     {"Supprimer", "ANumeroRelationRemplacantMatiere", &FRelations},
                     {"SupprimerTableau", "ATableauRelationsRemplacantMatiere.Elements", &FRelations},
                     {"AffecterToutesLesMatieresAuProfesseur", "ANumeroProfesseur", professeurs},
                     {"AffecterToutesLesMatieresAuxProfesseurs", "ANumerosProfesseurs.Elements", professeurs},
                     {"AffecterLesMatieresEnseigneesAuProfesseur", "ANumeroProfesseur", professeurs},
                     {"AffecterLesMatieresEnseigneesAuxProfesseurs", "ANumerosProfesseurs.Elements", professeurs},
                     {"AffecterMatieresAuProfesseur", "ANumerosMatieres.Elements", matieres},
                     {"AffecterMatieresAuProfesseur", "ANumeroProfesseur", professeurs},
                     {"AffecterMatieresAuxProfesseurs", "ANumerosMatieres.Elements", matieres},
                     {"AffecterMatieresAuxProfesseurs", "ANumerosProfesseurs.Elements", professeurs}});
    AjouterProxyGenerique(info, 10);
}

void TServiceRelationRemplacantMatiere::Creer(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere,
                                              uint32_t& ANumeroCree) {
    TypeRelationRemplacantMatiere relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroRemplacant = ANumeroRemplacant;
    relation.NumeroMatiere = ANumeroMatiere;
    ANumeroCree = FRelations.Creer(relation);
}

void TServiceRelationRemplacantMatiere::Supprimer(uint32_t ANumeroRelationRemplacantMatiere) {
    FRelations.VerifierArticle(ANumeroRelationRemplacantMatiere);
    FRelations.Supprimer(ANumeroRelationRemplacantMatiere);
}

IPtr<IResultat>
TServiceRelationRemplacantMatiere::SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsRemplacantMatiere,
                                                    TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FRelations,
                              ATableauRelationsRemplacantMatiere, AOption,
                              [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// Every operation that gives subjects ends by making the teacher a potential
// substitute.
void TServiceRelationRemplacantMatiere::MarquerRemplacantPotentiel(uint32_t ANumeroProfesseur) {
    const TypeProfesseur* professeur = FBase->Xi<TXiProfesseur>().Contenu(ANumeroProfesseur);
    if (professeur && !professeur->RemplacantPotentiel)
        ServiceRequis<IServiceProfesseur>(ListeProxies())->ModifierRemplacantPotentiel(ANumeroProfesseur, true);
}

void TServiceRelationRemplacantMatiere::AffecterToutesLesMatieresAuProfesseur(uint32_t ANumeroProfesseur) {
    auto& matieres = FBase->Xi<TXiMatiere>();
    ExecuterEnTransaction([&] {
        for (const uint32_t matiere : matieres.Numeros()) {
            if (matiere == matieres.GetNumeroMatiereParDefaut() ||
                FRelations.GetNumeroRelation(ANumeroProfesseur, matiere))
                continue;
            uint32_t cree = 0;
            Creer(ANumeroProfesseur, matiere, cree);
        }
        MarquerRemplacantPotentiel(ANumeroProfesseur);
    });
}

IPtr<IResultat> TServiceRelationRemplacantMatiere::AffecterToutesLesMatieresAuxProfesseurs(
    const std::vector<uint32_t>& ANumerosProfesseurs, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FBase->Xi<TXiProfesseur>(),
                              ANumerosProfesseurs, AOption,
                              [&](uint32_t ANumero) { AffecterToutesLesMatieresAuProfesseur(ANumero); });
}

void TServiceRelationRemplacantMatiere::AffecterLesMatieresEnseigneesAuProfesseur(uint32_t ANumeroProfesseur) {
    ExecuterEnTransaction([&] {
        const TCardinalDynArray actuelles = FRelations.GetNumerosDuRemplacant(ANumeroProfesseur);
        SupprimerTableau(std::vector<uint32_t>(actuelles.begin(), actuelles.end()), OOT_AnnulerSiErreur);
        // The subjects of the teacher's courses in every week of the year,
        // each once, in the order of the teacher's relations to courses.
        auto& cours = FBase->Xi<TXiCours>();
        for (const uint32_t lien : FBase->Xi<TXiRelationCoursRessource>().GetNumerosRelationsDeRessource(
                 ANumeroProfesseur, TypeGenreRessource::Professeur)) {
            const auto* relation = FBase->Xi<TXiRelationCoursRessource>().Contenu(lien);
            const TypeCours* unCours = relation ? cours.Contenu(relation->NumeroCours) : nullptr;
            if (!unCours || !unCours->NumeroMatiere ||
                FRelations.GetNumeroRelation(ANumeroProfesseur, unCours->NumeroMatiere))
                continue;
            uint32_t cree = 0;
            Creer(ANumeroProfesseur, unCours->NumeroMatiere, cree);
        }
        MarquerRemplacantPotentiel(ANumeroProfesseur);
    });
}

IPtr<IResultat> TServiceRelationRemplacantMatiere::AffecterLesMatieresEnseigneesAuxProfesseurs(
    const std::vector<uint32_t>& ANumerosProfesseurs, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FBase->Xi<TXiProfesseur>(),
                              ANumerosProfesseurs, AOption,
                              [&](uint32_t ANumero) { AffecterLesMatieresEnseigneesAuProfesseur(ANumero); });
}

void TServiceRelationRemplacantMatiere::AffecterMatieresAuProfesseur(const std::vector<uint32_t>& ANumerosMatieres,
                                                                     uint32_t ANumeroProfesseur) {
    ExecuterEnTransaction([&] {
        for (const uint32_t matiere : ANumerosMatieres) {
            uint32_t cree = 0;
            Creer(ANumeroProfesseur, matiere, cree);
        }
        MarquerRemplacantPotentiel(ANumeroProfesseur);
    });
}

IPtr<IResultat>
TServiceRelationRemplacantMatiere::AffecterMatieresAuxProfesseurs(const std::vector<uint32_t>& ANumerosMatieres,
                                                                  const std::vector<uint32_t>& ANumerosProfesseurs,
                                                                  TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FBase->Xi<TXiProfesseur>(),
                              ANumerosProfesseurs, AOption,
                              [&](uint32_t ANumero) { AffecterMatieresAuProfesseur(ANumerosMatieres, ANumero); });
}

} // namespace vsm
