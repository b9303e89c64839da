#include "services/grades/ImplServiceAmb_EvaluationHistorique.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_EvaluationHistorique.h"
#include "model/tables/TableAmb_RelationEvaluationSousItem.h"
#include "services/grades/IServiceRelationEvaluationSousItem.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceEvaluationHistorique::TServiceEvaluationHistorique(TListeProxiesServicesInvocables* AListeProxies,
                                                           TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase),
      FEvaluations(ABase->Xi<TXiEvaluationHistorique>()) {}

void TServiceEvaluationHistorique::DeclarerProxies() {
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle;
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroEtGenreArticle;
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceEvaluationHistorique>();
    auto numero = [&](const char* AOperation, const char* AParametre) {
        AffecterSerialisateurNumeroArticle(info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre),
                                           &FEvaluations);
    };
    auto individu = [&](const char* AOperation) {
        AffecterSerialisateurNumeroEtGenreArticle(
            info.get(), QString::fromLatin1(AOperation), QStringLiteral("ANumeroIndividu"),
            FBaseAmb->AssociationGenres().TablesDeGenre(&TypeInfoTypeGenreIndividu), QStringLiteral("AGenreIndividu"));
    };
    // The whole records keep the record serializer of the description: the
    // tables do not offer their stored layout to the invocation layer yet.
    numero("CreerSurModele", "ANumeroCree");
    for (const char* operation : {"ModifierSurModele", "ModifierNumeroIndividu", "Supprimer"})
        numero(operation, "ANumeroEvaluationHistorique");
    individu("ModifierNumeroIndividu");
    numero("ModifierNumeroIndividuTableau", "ATableauEvaluationHistorique.Elements");
    individu("ModifierNumeroIndividuTableau");
    numero("SupprimerTableau", "ATableauEvaluationsHistoriques.Elements");
    AjouterProxyGenerique(info, 10);
}

void TServiceEvaluationHistorique::CreerSurModele(TypeEvaluationHistorique& AEvaluationHistorique,
                                                  uint32_t& ANumeroCree) {
    ANumeroCree = FEvaluations.Creer(AEvaluationHistorique);
}

void TServiceEvaluationHistorique::ModifierSurModele(uint32_t ANumeroEvaluationHistorique,
                                                     TypeEvaluationHistorique& AEvaluationHistorique) {
    TypeEvaluationHistorique stocke;
    FEvaluations.LireArticle(ANumeroEvaluationHistorique, stocke);
    AEvaluationHistorique.Ident = stocke.Ident;
    FEvaluations.Modifier(ANumeroEvaluationHistorique, AEvaluationHistorique);
}

void TServiceEvaluationHistorique::ModifierNumeroIndividu(uint32_t ANumeroEvaluationHistorique,
                                                          uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu) {
    VerifierArticleModifiable(&FEvaluations, ANumeroEvaluationHistorique);
    TypeEvaluationHistorique evaluation;
    FEvaluations.LireArticle(ANumeroEvaluationHistorique, evaluation);
    evaluation.NumeroIndividu = ANumeroIndividu;
    evaluation.GenreIndividu = AGenreIndividu;
    FEvaluations.Modifier(ANumeroEvaluationHistorique, evaluation);
}

IPtr<IResultat>
TServiceEvaluationHistorique::ModifierNumeroIndividuTableau(const std::vector<uint32_t>& ATableauEvaluationHistorique,
                                                            uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu,
                                                            TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(), &FEvaluations, ATableauEvaluationHistorique, AOption,
        [&](uint32_t ANumero) { ModifierNumeroIndividu(ANumero, ANumeroIndividu, AGenreIndividu); });
}

void TServiceEvaluationHistorique::Supprimer(uint32_t ANumeroEvaluationHistorique) {
    VerifierArticleSupprimable(&FEvaluations, ANumeroEvaluationHistorique);
    ExecuterEnTransaction([&] {
        const TCardinalDynArray items = FBaseAmb->Xi<TXiRelationEvaluationSousItem>().ListerParEvaluation(
            ANumeroEvaluationHistorique, tGE_EvaluationHistorique);
        ServiceRequis<IServiceRelationEvaluationSousItem>(ListeProxies())
            ->SupprimerTableau(std::vector<uint32_t>(items.begin(), items.end()), OOT_AnnulerSiErreur);
        FEvaluations.Supprimer(ANumeroEvaluationHistorique);
    });
}

IPtr<IResultat>
TServiceEvaluationHistorique::SupprimerTableau(const std::vector<uint32_t>& ATableauEvaluationsHistoriques,
                                               TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FEvaluations, ATableauEvaluationsHistoriques,
                              AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
