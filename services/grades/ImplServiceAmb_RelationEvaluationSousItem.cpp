#include "services/grades/ImplServiceAmb_RelationEvaluationSousItem.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Competence.h"
#include "model/tables/TableAmb_Evaluation.h"
#include "model/tables/TableAmb_NiveauDAcquisition.h"
#include "model/tables/TableAmb_RelationEvaluationEleve.h"
#include "model/tables/TableAmb_RelationEvaluationSousItem.h"
#include "model/tables/TableAmb_SousItem.h"
#include "platform/rtl/DateTime.h"
#include "services/grades/IServiceRelationEvaluationEleve.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceRelationEvaluationSousItem::TServiceRelationEvaluationSousItem(TListeProxiesServicesInvocables* AListeProxies,
                                                                       TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FCompetences(ABase->Xi<TXiCompetence>()),
      FEvaluations(ABase->Xi<TXiEvaluation>()), FResultats(ABase->Xi<TXiRelationEvaluationEleve>()),
      FItems(ABase->Xi<TXiRelationEvaluationSousItem>()), FSousItems(ABase->Xi<TXiSousItem>()) {}

void TServiceRelationEvaluationSousItem::DeclarerProxies() {
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle;
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroEtGenreArticle;
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationEvaluationSousItem>();
    auto numero = [&](const char* AOperation, const char* AParametre, TXiClientServeur_* ATable) {
        AffecterSerialisateurNumeroArticle(info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre),
                                           ATable);
    };
    auto evaluation = [&](const char* AOperation) {
        AffecterSerialisateurNumeroEtGenreArticle(
            info.get(), QString::fromLatin1(AOperation), QStringLiteral("ANumeroEvaluation"),
            FBaseAmb->AssociationGenres().TablesDeGenre(&TypeInfoTypeGenreEvaluation),
            QStringLiteral("AGenreEvaluation"));
    };
    evaluation("CreerAvecSousItem");
    numero("CreerAvecSousItem", "ANumeroSousItem", &FSousItems);
    numero("CreerAvecSousItem", "ANumeroCree", &FItems);
    evaluation("CreerAvecCompetence");
    numero("CreerAvecCompetence", "ANumeroCompetence", &FCompetences);
    numero("CreerAvecCompetence", "ANumeroCree", &FItems);
    // The records of CreerListe keep the record serializer of the
    // description: the tables do not offer their stored layout to the
    // invocation layer yet.
    evaluation("PostTraitementSurAcquisParDefaut");
    numero("PostTraitementSurAcquisParDefaut", "ANumeroRelationESI", &FItems);
    numero("Supprimer", "ANumeroRelationEvaluationSousItem", &FItems);
    numero("SupprimerTableau", "ATableauRelationsEvaluationSousItem.Elements", &FItems);
    AjouterProxyGenerique(info, 10);
}

uint32_t TServiceRelationEvaluationSousItem::CreerItem(const TypeRelationEvaluationSousItem& AItem) {
    TypeRelationEvaluationSousItem item = AItem;
    const uint32_t numero = FItems.Creer(item);
    if (numero != 0 && item.GenreEvaluation == tGE_Evaluation)
        PostTraitementSurAcquisParDefaut(item.GenreEvaluation, item.NumeroEvaluation, numero);
    return numero;
}

void TServiceRelationEvaluationSousItem::CreerAvecSousItem(TypeGenreEvaluation AGenreEvaluation,
                                                           uint32_t ANumeroEvaluation, uint32_t ANumeroSousItem,
                                                           uint32_t& ANumeroCree) {
    TypeRelationEvaluationSousItem item;
    FItems.InitialiserArticle(item);
    item.GenreEvaluation = AGenreEvaluation;
    item.NumeroEvaluation = ANumeroEvaluation;
    item.NumeroSousItem = ANumeroSousItem;
    ANumeroCree = CreerItem(item);
}

void TServiceRelationEvaluationSousItem::CreerAvecCompetence(TypeGenreEvaluation AGenreEvaluation,
                                                             uint32_t ANumeroEvaluation, uint32_t ANumeroCompetence,
                                                             uint32_t& ANumeroCree) {
    TypeRelationEvaluationSousItem item;
    FItems.InitialiserArticle(item);
    item.GenreEvaluation = AGenreEvaluation;
    item.NumeroEvaluation = ANumeroEvaluation;
    item.NumeroCompetence = ANumeroCompetence;
    ANumeroCree = CreerItem(item);
}

void TServiceRelationEvaluationSousItem::CreerListe(
    const std::vector<TypeRelationEvaluationSousItem>& ATableauRelationsEvaluationSousItem) {
    for (const TypeRelationEvaluationSousItem& item : ATableauRelationsEvaluationSousItem)
        CreerItem(item);
}

void TServiceRelationEvaluationSousItem::PostTraitementSurAcquisParDefaut(TypeGenreEvaluation AGenreEvaluation,
                                                                          uint32_t ANumeroEvaluation,
                                                                          uint32_t ANumeroRelationESI) {
    if (AGenreEvaluation != tGE_Evaluation || ANumeroEvaluation == 0)
        return;
    TypeEvaluation evaluation;
    FEvaluations.LireArticle(ANumeroEvaluation, evaluation);
    if (!evaluation.AcquiseParDefaut)
        return;
    const TCardinalDynArray items = ANumeroRelationESI != 0
                                        ? TCardinalDynArray{ANumeroRelationESI}
                                        : FItems.ListerParEvaluation(ANumeroEvaluation, tGE_Evaluation);
    if (items.size() == 0)
        return;
    // Without its acquired level the base has nothing to give: no result is
    // better than a result without a level.
    const uint32_t acquis = FBaseAmb->Xi<TXiNiveauDAcquisition>().NumeroNiveauAcquis();
    if (acquis == 0)
        return;
    TCardinalDynArray eleves;
    const TRequetesEleve& requetes = FBaseAmb->Requetes<TRequetesEleve>();
    const TDateTime jour = evaluation.DateValidation;
    if (const uint32_t classe = FEvaluations.NumeroClasse(ANumeroEvaluation))
        requetes.GetElevesDeClasse(classe, false, jour, jour, eleves);
    else if (const uint32_t groupe = FEvaluations.NumeroGroupe(ANumeroEvaluation))
        requetes.GetElevesDeGroupe(groupe, GAEV_SansImportance, jour, jour, eleves);
    const TDateTime date = FBaseAmb->ParametresAnnee().RamenerDansAnnee(Date());
    std::vector<TypeRelationEvaluationEleve> resultats;
    for (const uint32_t item : items)
        for (const uint32_t eleve : eleves) {
            if (FResultats.ChercherParItemEtEleve(item, eleve) != 0)
                continue;
            TypeRelationEvaluationEleve resultat;
            FResultats.InitialiserArticle(resultat);
            resultat.NumeroRelationEvaluationSousItem = item;
            resultat.NumeroEleve = eleve;
            resultat.NumeroNiveauDAcquisition = acquis;
            resultat.DateEvaluation = date;
            resultat.Observation.clear();
            resultats.push_back(std::move(resultat));
        }
    if (!resultats.empty())
        ServiceRequis<IServiceRelationEvaluationEleve>(ListeProxies())->CreerListe(resultats);
}

void TServiceRelationEvaluationSousItem::Supprimer(uint32_t ANumeroRelationEvaluationSousItem) {
    VerifierArticleSupprimable(&FItems, ANumeroRelationEvaluationSousItem);
    ExecuterEnTransaction([&] {
        const TCardinalDynArray resultats = FResultats.ListerParItem(ANumeroRelationEvaluationSousItem);
        ServiceRequis<IServiceRelationEvaluationEleve>(ListeProxies())
            ->SupprimerTableau(std::vector<uint32_t>(resultats.begin(), resultats.end()), OOT_AnnulerSiErreur);
        FItems.Supprimer(ANumeroRelationEvaluationSousItem);
    });
}

IPtr<IResultat>
TServiceRelationEvaluationSousItem::SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsEvaluationSousItem,
                                                     TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FItems, ATableauRelationsEvaluationSousItem,
                              AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
