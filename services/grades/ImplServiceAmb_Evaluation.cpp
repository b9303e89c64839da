#include "services/grades/ImplServiceAmb_Evaluation.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Evaluation.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_RelationEvaluationSousItem.h"
#include "model/tables/TableAmb_Service.h"
#include "services/grades/IServiceRelationEvaluationSousItem.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceEvaluation::TServiceEvaluation(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                       TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FEvaluations(ABase->Xi<TXiEvaluation>()),
      FMatieres(ABase->Xi<TXiMatiere>()), FServices(ABase->Xi<TXiService>()) {}

void TServiceEvaluation::DeclarerProxies() {
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle;
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroEtGenreArticle;
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceEvaluation>();
    auto numero = [&](const char* AOperation, const char* AParametre, TXiClientServeur_* ATable) {
        AffecterSerialisateurNumeroArticle(info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre),
                                           ATable);
    };
    auto parGenre = [&](const char* AOperation, const char* AParametre, const TTypeInfo& AGenre,
                        const char* AParametreGenre) {
        AffecterSerialisateurNumeroEtGenreArticle(
            info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre),
            FBaseAmb->AssociationGenres().TablesDeGenre(&AGenre), QString::fromLatin1(AParametreGenre));
    };
    // AEvaluation of CreerSurModele keeps the record serializer of the
    // description: the tables do not offer their stored layout to the
    // invocation layer yet.
    numero("CreerSurModele", "ANumeroCree", &FEvaluations);
    parGenre("CreerDeProfesseur", "ANumeroIndividu", TypeInfoTypeGenreIndividu, "AGenreIndividu");
    numero("CreerDeProfesseur", "ANumeroService", &FServices);
    numero("CreerDeProfesseur", "ANumeroCree", &FEvaluations);
    parGenre("CreerDePersonnel", "ANumeroIndividu", TypeInfoTypeGenreIndividu, "AGenreIndividu");
    parGenre("CreerDePersonnel", "ANumeroRessource", TypeInfoTypeGenreRessource, "AGenreRessource");
    numero("CreerDePersonnel", "ANumeroMatiere", &FMatieres);
    numero("CreerDePersonnel", "ANumeroCree", &FEvaluations);
    for (const char* operation :
         {"ModifierLibelle", "ModifierDescriptif", "ModifierDateValidation", "ModifierAcquiseParDefaut",
          "ModifierServiceLVE", "ModifierDatePublication", "ModifierPrive", "AntiDater", "Supprimer"})
        numero(operation, "ANumeroEvaluation", &FEvaluations);
    numero("ModifierServiceLVE", "ANumeroServiceLVE", &FServices);
    numero("SupprimerTableau", "ATableauEvaluations.Elements", &FEvaluations);
    AjouterProxyGenerique(info, 10);
}

void TServiceEvaluation::CreerSurModele(TypeEvaluation& AEvaluation, uint32_t& ANumeroCree) {
    ANumeroCree = FEvaluations.Creer(AEvaluation);
}

void TServiceEvaluation::CreerDeProfesseur(TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                                           uint32_t ANumeroService, const QString& ALibelle, uint32_t& ANumeroCree) {
    TypeEvaluation evaluation;
    FEvaluations.InitialiserArticle(evaluation);
    evaluation.GenreIndividu = AGenreIndividu;
    evaluation.NumeroIndividu = ANumeroIndividu;
    evaluation.NumeroService = ANumeroService;
    evaluation.Libelle = ALibelle;
    FEvaluations.RendreGUIDUnique(0, evaluation);
    ANumeroCree = FEvaluations.Creer(evaluation);
}

void TServiceEvaluation::CreerDePersonnel(TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                                          TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                          uint32_t ANumeroMatiere, const QString& ALibelle, uint32_t& ANumeroCree) {
    TypeEvaluation evaluation;
    FEvaluations.InitialiserArticle(evaluation);
    evaluation.GenreIndividu = AGenreIndividu;
    evaluation.NumeroIndividu = ANumeroIndividu;
    evaluation.GenreRessource = AGenreRessource;
    evaluation.NumeroRessource = ANumeroRessource;
    evaluation.NumeroMatiere = ANumeroMatiere;
    evaluation.Libelle = ALibelle;
    FEvaluations.RendreGUIDUnique(0, evaluation);
    ANumeroCree = FEvaluations.Creer(evaluation);
}

void TServiceEvaluation::ModifierLibelle(uint32_t ANumeroEvaluation, const QString& ALibelle) {
    ModifierArticle(FEvaluations, ANumeroEvaluation, [&](TypeEvaluation& AEvaluation) {
        AEvaluation.Libelle = ALibelle;
        return true;
    });
}

void TServiceEvaluation::ModifierDescriptif(uint32_t ANumeroEvaluation, const QString& ADescriptif) {
    ModifierArticle(FEvaluations, ANumeroEvaluation, [&](TypeEvaluation& AEvaluation) {
        AEvaluation.Descriptif = ADescriptif;
        return true;
    });
}

void TServiceEvaluation::ModifierDateValidation(uint32_t ANumeroEvaluation, TDateTime ADateValidation) {
    ModifierArticle(FEvaluations, ANumeroEvaluation, [&](TypeEvaluation& AEvaluation) {
        AEvaluation.DateValidation = ADateValidation;
        AEvaluation.DateOrigine = 0;
        return true;
    });
}

void TServiceEvaluation::ModifierAcquiseParDefaut(uint32_t ANumeroEvaluation, bool AAcquiseParDefaut) {
    bool active = false;
    ModifierArticle(FEvaluations, ANumeroEvaluation, [&](TypeEvaluation& AEvaluation) {
        active = !AEvaluation.AcquiseParDefaut && AAcquiseParDefaut;
        AEvaluation.AcquiseParDefaut = AAcquiseParDefaut;
        return true;
    });
    if (active)
        ServiceRequis<IServiceRelationEvaluationSousItem>(ListeProxies())
            ->PostTraitementSurAcquisParDefaut(tGE_Evaluation, ANumeroEvaluation, 0);
}

void TServiceEvaluation::ModifierServiceLVE(uint32_t ANumeroEvaluation, uint32_t ANumeroServiceLVE) {
    ModifierArticle(FEvaluations, ANumeroEvaluation, [&](TypeEvaluation& AEvaluation) {
        if (AEvaluation.GenreIndividu != tGI_Personnel)
            return false;
        AEvaluation.NumeroService = ANumeroServiceLVE;
        return true;
    });
}

void TServiceEvaluation::ModifierDatePublication(uint32_t ANumeroEvaluation, TDateTime ADatePublication) {
    ModifierArticle(FEvaluations, ANumeroEvaluation, [&](TypeEvaluation& AEvaluation) {
        AEvaluation.DatePublication = ADatePublication;
        return true;
    });
}

void TServiceEvaluation::ModifierPrive(uint32_t ANumeroEvaluation, bool APrive) {
    ModifierArticle(FEvaluations, ANumeroEvaluation, [&](TypeEvaluation& AEvaluation) {
        AEvaluation.Prive = APrive;
        return true;
    });
}

void TServiceEvaluation::AntiDater(uint32_t ANumeroEvaluation, TDateTime ADate) {
    ModifierArticle(FEvaluations, ANumeroEvaluation, [&](TypeEvaluation& AEvaluation) {
        if (AEvaluation.DateOrigine == 0)
            AEvaluation.DateOrigine = AEvaluation.DateValidation;
        AEvaluation.DateValidation = ADate;
        return true;
    });
}

void TServiceEvaluation::Supprimer(uint32_t ANumeroEvaluation) {
    VerifierArticleSupprimable(&FEvaluations, ANumeroEvaluation);
    ExecuterEnTransaction([&] {
        const TCardinalDynArray items =
            FBaseAmb->Xi<TXiRelationEvaluationSousItem>().ListerParEvaluation(ANumeroEvaluation, tGE_Evaluation);
        ServiceRequis<IServiceRelationEvaluationSousItem>(ListeProxies())
            ->SupprimerTableau(std::vector<uint32_t>(items.begin(), items.end()), OOT_AnnulerSiErreur);
        FEvaluations.Supprimer(ANumeroEvaluation);
    });
}

IPtr<IResultat> TServiceEvaluation::SupprimerTableau(const std::vector<uint32_t>& ATableauEvaluations,
                                                     TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FEvaluations, ATableauEvaluations, AOption,
                              [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
