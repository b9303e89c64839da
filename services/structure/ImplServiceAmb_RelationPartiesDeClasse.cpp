#include "services/structure/ImplServiceAmb_RelationPartiesDeClasse.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_RelationPartiesDeClasse.h"
#include "services/structure/ServicesStructure.h"

namespace vsm {

TServiceRelationPartiesDeClasse::TServiceRelationPartiesDeClasse(TListeProxiesServicesInvocables* AListeProxies,
                                                                 TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase),
      FRelations(ABase->Xi<TXiRelationPartiesDeClasse>()) {}

void TServiceRelationPartiesDeClasse::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationPartiesDeClasse>();
    TXiClientServeur_* relations = &FRelations;
    TXiClientServeur_* parties = &FBaseAmb->Xi<TXiPartieDeClasse>();
    LierNumerosArticles(info.get(),
                        {
                            {"CreerSurModele", "ANumeroCree", relations},
                            {"Creer", "ANumeroPartie1", parties},
                            {"Creer", "ANumeroPartie2", parties},
                            {"Creer", "ANumeroCree", relations},
                            {"ModifierObligatoire", "ANumeroRelationPartiesDeClasse", relations},
                            {"ModifierObligatoireTableau", "ATableauRelationsPartiesDeClasse.Elements", relations},
                            {"ModifierCreationManuelle", "ANumeroRelationPartiesDeClasse", relations},
                            {"ModifierCreationManuelleTableau", "ATableauRelationsPartiesDeClasse.Elements",
                             relations},
                            {"Supprimer", "ANumeroRelationPartiesDeClasse", relations},
                            {"SupprimerTableau", "ATableauRelationsPartiesDeClasse.Elements", relations},
                        });
    AjouterProxyGenerique(info, 10);
}

void TServiceRelationPartiesDeClasse::CreerSurModele(TypeRelationPartiesDeClasse& ARelationPartiesDeClasse,
                                                     uint32_t& ANumeroCree) {
    ANumeroCree = FRelations.Creer(ARelationPartiesDeClasse);
}

void TServiceRelationPartiesDeClasse::Creer(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire,
                                            uint32_t& ANumeroCree) {
    TypeRelationPartiesDeClasse relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroPartie1 = ANumeroPartie1;
    relation.NumeroPartie2 = ANumeroPartie2;
    relation.Obligatoire = AObligatoire;
    ANumeroCree = FRelations.Creer(relation);
}

void TServiceRelationPartiesDeClasse::ModifierObligatoire(uint32_t ANumeroRelationPartiesDeClasse,
                                                          bool AObligatoire) {
    TypeRelationPartiesDeClasse relation;
    FRelations.LireArticle(ANumeroRelationPartiesDeClasse, relation);
    relation.Obligatoire = AObligatoire;
    FRelations.Modifier(ANumeroRelationPartiesDeClasse, relation);
}

IPtr<IResultat> TServiceRelationPartiesDeClasse::ModifierObligatoireTableau(
    const std::vector<uint32_t>& ATableauRelationsPartiesDeClasse, bool AObligatoire,
    TypeOptionOperationTableau AOption) {
    IPtr<IResultat> resultat;
    ExecuterEnTransaction([&] {
        resultat = ExecuterSurTableau(
            CreerResultatModificationTableauPartielle(), &FRelations, ATableauRelationsPartiesDeClasse, AOption,
            [&](uint32_t ANumero) { ModifierObligatoire(ANumero, AObligatoire); }, false);
    });
    return resultat;
}

void TServiceRelationPartiesDeClasse::ModifierCreationManuelle(uint32_t ANumeroRelationPartiesDeClasse,
                                                               bool ACreationManuelle) {
    TypeRelationPartiesDeClasse relation;
    FRelations.LireArticle(ANumeroRelationPartiesDeClasse, relation);
    relation.CreationManuelle = ACreationManuelle;
    FRelations.Modifier(ANumeroRelationPartiesDeClasse, relation);
}

IPtr<IResultat> TServiceRelationPartiesDeClasse::ModifierCreationManuelleTableau(
    const std::vector<uint32_t>& ATableauRelationsPartiesDeClasse, bool ACreationManuelle,
    TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(), &FRelations, ATableauRelationsPartiesDeClasse, AOption,
        [&](uint32_t ANumero) { ModifierCreationManuelle(ANumero, ACreationManuelle); }, false);
}

void TServiceRelationPartiesDeClasse::Supprimer(uint32_t ANumeroRelationPartiesDeClasse) {
    FRelations.VerifierArticle(ANumeroRelationPartiesDeClasse);
    FRelations.Supprimer(ANumeroRelationPartiesDeClasse);
}

IPtr<IResultat> TServiceRelationPartiesDeClasse::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsPartiesDeClasse, TypeOptionOperationTableau AOption) {
    IPtr<IResultat> resultat;
    ExecuterEnTransaction([&] {
        resultat = ExecuterSurTableau(
            CreerResultatSuppressionTableauPartielle(), &FRelations, ATableauRelationsPartiesDeClasse, AOption,
            [&](uint32_t ANumero) { Supprimer(ANumero); }, false);
    });
    return resultat;
}

} // namespace vsm
