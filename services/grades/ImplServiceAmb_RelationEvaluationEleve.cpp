#include "services/grades/ImplServiceAmb_RelationEvaluationEleve.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_NiveauDAcquisition.h"
#include "model/tables/TableAmb_RelationEvaluationEleve.h"
#include "model/tables/TableAmb_RelationEvaluationSousItem.h"
#include "services/grades/OperationTableauServices.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceRelationEvaluationEleve::TServiceRelationEvaluationEleve(TListeProxiesServicesInvocables* AListeProxies,
                                                                 TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FEleves(ABase->Xi<TXiEleve>()),
      FNiveaux(ABase->Xi<TXiNiveauDAcquisition>()), FResultats(ABase->Xi<TXiRelationEvaluationEleve>()),
      FItems(ABase->Xi<TXiRelationEvaluationSousItem>()) {}

void TServiceRelationEvaluationEleve::DeclarerProxies() {
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle;
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationEvaluationEleve>();
    auto numero = [&](const char* AOperation, const char* AParametre, TXiClientServeur_* ATable) {
        AffecterSerialisateurNumeroArticle(info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre),
                                           ATable);
    };
    numero("Creer", "ANumeroRelationEvaluationSousItem", &FItems);
    numero("Creer", "ANumeroEleve", &FEleves);
    numero("Creer", "ANumeroNiveauDAcquisition", &FNiveaux);
    numero("Creer", "ANumeroCree", &FResultats);
    for (const char* operation :
         {"ModifierNiveauDAcquisition", "ModifierDateEvaluation", "ModifierObservation", "Supprimer"})
        numero(operation, "ANumeroRelationEvaluationEleve", &FResultats);
    numero("ModifierNiveauDAcquisition", "ANumeroNiveauDAcquisition", &FNiveaux);
    for (const char* operation : {"ModifierNiveauDAcquisitionTableau", "ModifierDateEvaluationTableau",
                                  "ModifierObservationTableau", "SupprimerTableau"})
        numero(operation, "ATableauRelationsEvaluationEleve.Elements", &FResultats);
    numero("ModifierNiveauDAcquisitionTableau", "ANumeroNiveauDAcquisition", &FNiveaux);
    // The records of CreerListe keep the record serializer of the
    // description: the tables do not offer their stored layout to the
    // invocation layer yet.
    AjouterProxyGenerique(info, 10);
}

template <class Changement>
IPtr<IResultat> TServiceRelationEvaluationEleve::ModifierTableau(const std::vector<uint32_t>& ANumeros,
                                                                 TypeOptionOperationTableau AOption,
                                                                 Changement AChangement) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FResultats, ANumeros, AOption,
                              [&](uint32_t ANumero) { ModifierArticle(FResultats, ANumero, AChangement); });
}

void TServiceRelationEvaluationEleve::Creer(uint32_t ANumeroRelationEvaluationSousItem, uint32_t ANumeroEleve,
                                            uint32_t ANumeroNiveauDAcquisition, TDateTime ADateEvaluation,
                                            uint32_t& ANumeroCree) {
    TypeRelationEvaluationEleve resultat;
    FResultats.InitialiserArticle(resultat);
    resultat.NumeroRelationEvaluationSousItem = ANumeroRelationEvaluationSousItem;
    resultat.NumeroEleve = ANumeroEleve;
    resultat.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
    resultat.DateEvaluation = ADateEvaluation;
    ANumeroCree = FResultats.Creer(resultat);
}

void TServiceRelationEvaluationEleve::ModifierNiveauDAcquisition(uint32_t ANumeroRelationEvaluationEleve,
                                                                 uint32_t ANumeroNiveauDAcquisition) {
    ModifierArticle(FResultats, ANumeroRelationEvaluationEleve, [&](TypeRelationEvaluationEleve& AResultat) {
        AResultat.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
    });
}

IPtr<IResultat> TServiceRelationEvaluationEleve::ModifierNiveauDAcquisitionTableau(
    const std::vector<uint32_t>& ATableauRelationsEvaluationEleve, uint32_t ANumeroNiveauDAcquisition,
    TypeOptionOperationTableau AOption) {
    return ModifierTableau(ATableauRelationsEvaluationEleve, AOption, [&](TypeRelationEvaluationEleve& AResultat) {
        AResultat.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
    });
}

void TServiceRelationEvaluationEleve::ModifierDateEvaluation(uint32_t ANumeroRelationEvaluationEleve,
                                                             TDateTime ADateEvaluation) {
    ModifierArticle(FResultats, ANumeroRelationEvaluationEleve,
                     [&](TypeRelationEvaluationEleve& AResultat) { AResultat.DateEvaluation = ADateEvaluation; });
}

IPtr<IResultat> TServiceRelationEvaluationEleve::ModifierDateEvaluationTableau(
    const std::vector<uint32_t>& ATableauRelationsEvaluationEleve, TDateTime ADateEvaluation,
    TypeOptionOperationTableau AOption) {
    return ModifierTableau(ATableauRelationsEvaluationEleve, AOption,
                           [&](TypeRelationEvaluationEleve& AResultat) { AResultat.DateEvaluation = ADateEvaluation; });
}

void TServiceRelationEvaluationEleve::ModifierObservation(uint32_t ANumeroRelationEvaluationEleve,
                                                          const QString& AObservation) {
    ModifierArticle(FResultats, ANumeroRelationEvaluationEleve,
                     [&](TypeRelationEvaluationEleve& AResultat) { AResultat.Observation = AObservation; });
}

IPtr<IResultat> TServiceRelationEvaluationEleve::ModifierObservationTableau(
    const std::vector<uint32_t>& ATableauRelationsEvaluationEleve, const QString& AObservation,
    TypeOptionOperationTableau AOption) {
    return ModifierTableau(ATableauRelationsEvaluationEleve, AOption,
                           [&](TypeRelationEvaluationEleve& AResultat) { AResultat.Observation = AObservation; });
}

void TServiceRelationEvaluationEleve::CreerListe(
    const std::vector<TypeRelationEvaluationEleve>& ATableauRelationsEvaluationEleve) {
    for (TypeRelationEvaluationEleve resultat : ATableauRelationsEvaluationEleve)
        FResultats.Creer(resultat);
}

void TServiceRelationEvaluationEleve::Supprimer(uint32_t ANumeroRelationEvaluationEleve) {
    VerifierArticleSupprimable(&FResultats, ANumeroRelationEvaluationEleve);
    FResultats.Supprimer(ANumeroRelationEvaluationEleve);
}

IPtr<IResultat>
TServiceRelationEvaluationEleve::SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsEvaluationEleve,
                                                  TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FResultats, ATableauRelationsEvaluationEleve,
                              AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
