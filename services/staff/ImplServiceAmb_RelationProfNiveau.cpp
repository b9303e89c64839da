#include "services/staff/ImplServiceAmb_RelationProfNiveau.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationProfNiveau.h"
#include "services/grades/OperationTableauServices.h"
#include "services/staff/OutilsServicesRelation.h"

namespace vsm {

namespace {
// The order of the levels the system gives a teacher.
constexpr int32_t OrdreNiveauParDefaut = 2;
} // namespace

TServiceRelationProfNiveau::TServiceRelationProfNiveau(TListeProxiesServicesInvocables* AListeProxies,
                                                       TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase), FRelations(ABase->Xi<TXiRelationProfNiveau>()) {}

void TServiceRelationProfNiveau::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationProfNiveau>();
    auto* professeurs = &FBase->Xi<TXiProfesseur>();
    // ARelationProfNiveau keeps the record serializer of the description: the
    // tables do not offer their stored layout to the invocation layer yet.
    LierNumerosArticlesRelation(
        info.get(), {{"CreerSurModele", "ANumeroCree", &FRelations},
                     {"Creer", "ANumeroProf", professeurs},
                     {"Creer", "ANumeroNiveau", &FBase->Xi<TXiNiveau>()},
                     {"Creer", "ANumeroCree", &FRelations},
                     {"ModifierNombreMaxClasses", "ANumeroRelationProfNiveau", &FRelations},
                     {"ModifierOrdre", "ANumeroRelationProfNiveau", &FRelations},
                     {"ModifierCreationManuelle", "ANumeroRelationProfNiveau", &FRelations},
                     {"ModifierCreationManuelleTableau", "ATableauRelationsProfNiveau.Elements", &FRelations},
                     {"CreerDefautDuProfesseur", "ANumeroProfesseur", professeurs},
                     {"Supprimer", "ANumeroRelationProfNiveau", &FRelations},
                     {"SupprimerTableau", "ATableauRelationsProfNiveau.Elements", &FRelations}});
    AjouterProxyGenerique(info, 10);
}

void TServiceRelationProfNiveau::CreerSurModele(TypeRelationProfNiveau& ARelationProfNiveau, uint32_t& ANumeroCree) {
    ANumeroCree = FRelations.Creer(ARelationProfNiveau);
}

void TServiceRelationProfNiveau::Creer(uint32_t ANumeroProf, uint32_t ANumeroNiveau, int32_t AOrdre,
                                       bool ACreationManuelle, uint32_t& ANumeroCree) {
    TypeRelationProfNiveau relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroProf = ANumeroProf;
    relation.NumeroNiveau = ANumeroNiveau;
    relation.Ordre = AOrdre;
    relation.CreationManuelle = ACreationManuelle;
    ANumeroCree = FRelations.Creer(relation);
}

void TServiceRelationProfNiveau::ModifierNombreMaxClasses(uint32_t ANumeroRelationProfNiveau,
                                                          int32_t ANombreMaxClasses) {
    TypeRelationProfNiveau relation;
    FRelations.LireArticle(ANumeroRelationProfNiveau, relation);
    relation.NombreMaxClasses = ANombreMaxClasses;
    FRelations.Modifier(ANumeroRelationProfNiveau, relation);
}

void TServiceRelationProfNiveau::ModifierOrdre(uint32_t ANumeroRelationProfNiveau, int32_t AOrdre) {
    TypeRelationProfNiveau relation;
    FRelations.LireArticle(ANumeroRelationProfNiveau, relation);
    relation.Ordre = AOrdre;
    FRelations.Modifier(ANumeroRelationProfNiveau, relation);
}

void TServiceRelationProfNiveau::ModifierCreationManuelle(uint32_t ANumeroRelationProfNiveau, bool ACreationManuelle) {
    TypeRelationProfNiveau relation;
    FRelations.LireArticle(ANumeroRelationProfNiveau, relation);
    relation.CreationManuelle = ACreationManuelle;
    FRelations.Modifier(ANumeroRelationProfNiveau, relation);
}

IPtr<IResultat>
TServiceRelationProfNiveau::ModifierCreationManuelleTableau(const std::vector<uint32_t>& ATableauRelationsProfNiveau,
                                                            bool ACreationManuelle,
                                                            TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FRelations, ATableauRelationsProfNiveau,
                              AOption, [&](uint32_t ANumero) { ModifierCreationManuelle(ANumero, ACreationManuelle); });
}

void TServiceRelationProfNiveau::CreerDefautDuProfesseur(uint32_t ANumeroProfesseur) {
    auto& professeurs = FBase->Xi<TXiProfesseur>();
    auto& niveaux = FBase->Xi<TXiNiveau>();
    professeurs.VerifierArticle(ANumeroProfesseur);
    ExecuterEnTransaction([&] {
        if (ANumeroProfesseur == professeurs.NumeroProfesseurParDefaut() ||
            ANumeroProfesseur == professeurs.NumeroProfesseurNonDesigne())
            return;
        for (const uint32_t niveau : niveaux.Numeros()) {
            const TypeOrigineCreationNiveau origine = niveaux.Contenu(niveau)->OrigineCreation;
            if (origine < OCN_Pre_6EME || origine > OCN_Pre_TERMINALE)
                continue;
            if (FRelations.GetNumeroParProfNiveau(ANumeroProfesseur, niveau))
                continue;
            uint32_t cree = 0;
            Creer(ANumeroProfesseur, niveau, OrdreNiveauParDefaut, false, cree);
        }
    });
}

void TServiceRelationProfNiveau::Supprimer(uint32_t ANumeroRelationProfNiveau) {
    FRelations.VerifierArticle(ANumeroRelationProfNiveau);
    FRelations.Supprimer(ANumeroRelationProfNiveau);
}

IPtr<IResultat> TServiceRelationProfNiveau::SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsProfNiveau,
                                                             TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FRelations, ATableauRelationsProfNiveau,
                              AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
