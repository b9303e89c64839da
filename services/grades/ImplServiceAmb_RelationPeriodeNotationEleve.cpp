#include "services/grades/ImplServiceAmb_RelationPeriodeNotationEleve.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Mention.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationPeriodeNotationEleve.h"
#include "services/grades/OperationTableauServices.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceRelationPeriodeNotationEleve::TServiceRelationPeriodeNotationEleve(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FEleves(ABase->Xi<TXiEleve>()),
      FMentions(ABase->Xi<TXiMention>()), FPeriodes(ABase->Xi<TXiPeriodeNotation>()),
      FRelations(ABase->Xi<TXiRelationPeriodeNotationEleve>()) {}

void TServiceRelationPeriodeNotationEleve::DeclarerProxies() {
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle;
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationPeriodeNotationEleve>();
    auto numero = [&](const char* AOperation, const char* AParametre, TXiClientServeur_* ATable) {
        AffecterSerialisateurNumeroArticle(info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre),
                                           ATable);
    };
    // ARelationPeriodeNotationEleve of CreerSurModele keeps the record
    // serializer of the description: the tables do not offer their stored
    // layout to the invocation layer yet.
    numero("CreerSurModele", "ANumeroCree", &FRelations);
    numero("Creer", "ANumeroEleve", &FEleves);
    numero("Creer", "ANumeroPeriodeNotation", &FPeriodes);
    numero("Creer", "ANumeroMention", &FMentions);
    numero("Creer", "ANumeroCree", &FRelations);
    for (const char* operation : {"ModifierPeriodeNotation", "ModifierMention", "ModifierCommentaire", "Supprimer"})
        numero(operation, "ANumeroRelationPeriodeNotationEleve", &FRelations);
    numero("ModifierPeriodeNotation", "ANumeroPeriodeNotation", &FPeriodes);
    numero("ModifierMention", "ANumeroMention", &FMentions);
    numero("SupprimerTableau", "ATableauRelations.Elements", &FRelations);
    AjouterProxyGenerique(info, 10);
}

void TServiceRelationPeriodeNotationEleve::CreerSurModele(
    TypeRelationPeriodeNotationEleve& ARelationPeriodeNotationEleve, uint32_t& ANumeroCree) {
    ANumeroCree = FRelations.Creer(ARelationPeriodeNotationEleve);
}

void TServiceRelationPeriodeNotationEleve::Creer(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation,
                                                 uint32_t ANumeroMention, uint32_t& ANumeroCree) {
    FEleves.VerifierArticle(ANumeroEleve);
    FPeriodes.VerifierArticle(ANumeroPeriodeNotation);
    FMentions.VerifierArticle(ANumeroMention);
    TypeRelationPeriodeNotationEleve relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    relation.NumeroEleve = ANumeroEleve;
    relation.NumeroMention = ANumeroMention;
    ANumeroCree = FRelations.Creer(relation);
}

void TServiceRelationPeriodeNotationEleve::ModifierPeriodeNotation(uint32_t ANumeroRelationPeriodeNotationEleve,
                                                                   uint32_t ANumeroPeriodeNotation) {
    FPeriodes.VerifierArticle(ANumeroPeriodeNotation);
    ModifierArticle(FRelations, ANumeroRelationPeriodeNotationEleve, [&](TypeRelationPeriodeNotationEleve& ARelation) {
        ARelation.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    });
}

void TServiceRelationPeriodeNotationEleve::ModifierMention(uint32_t ANumeroRelationPeriodeNotationEleve,
                                                           uint32_t ANumeroMention) {
    FMentions.VerifierArticle(ANumeroMention);
    ModifierArticle(FRelations, ANumeroRelationPeriodeNotationEleve,
                    [&](TypeRelationPeriodeNotationEleve& ARelation) { ARelation.NumeroMention = ANumeroMention; });
}

void TServiceRelationPeriodeNotationEleve::ModifierCommentaire(uint32_t ANumeroRelationPeriodeNotationEleve,
                                                               const QString& ACommentaire) {
    ModifierArticle(FRelations, ANumeroRelationPeriodeNotationEleve,
                    [&](TypeRelationPeriodeNotationEleve& ARelation) { ARelation.Commentaire = ACommentaire; });
}

void TServiceRelationPeriodeNotationEleve::Supprimer(uint32_t ANumeroRelationPeriodeNotationEleve) {
    VerifierArticleSupprimable(&FRelations, ANumeroRelationPeriodeNotationEleve);
    FRelations.Supprimer(ANumeroRelationPeriodeNotationEleve);
}

IPtr<IResultat> TServiceRelationPeriodeNotationEleve::SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                                                       TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FRelations, ATableauRelations, AOption,
                              [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
