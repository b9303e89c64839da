#include "services/staff/ImplServiceAmb_ProfesseurHistorique.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_EvaluationHistorique.h"
#include "model/tables/TableAmb_ProfesseurHistorique.h"
#include "services/grades/IServiceEvaluationHistorique.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "services/staff/OutilsServicesRelation.h"

namespace vsm {

TServiceProfesseurHistorique::TServiceProfesseurHistorique(TListeProxiesServicesInvocables* AListeProxies,
                                                           TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase),
      FProfesseurs(ABase->Xi<TXiProfesseurHistorique>()) {}

void TServiceProfesseurHistorique::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceProfesseurHistorique>();
    LierNumerosArticlesRelation(info.get(),
                                {{"Creer", "ANumeroCivilite", &FBase->Xi<TXiCivilite>()},
                                 {"Creer", "ANumeroCree", &FProfesseurs},
                                 {"Supprimer", "ANumeroProfesseurHistorique", &FProfesseurs},
                                 {"SupprimerTableau", "ATableauProfesseursHistoriques.Elements", &FProfesseurs}});
    AjouterProxyGenerique(info, 10);
}

void TServiceProfesseurHistorique::Creer(const QString& ANom, const QString& APrenom, uint32_t ANumeroCivilite,
                                         uint32_t& ANumeroCree) {
    TypeProfesseurHistorique professeur;
    FProfesseurs.InitialiserArticle(professeur);
    professeur.Nom = ANom;
    professeur.Prenom = APrenom;
    professeur.NumeroCivilite = ANumeroCivilite;
    ANumeroCree = FProfesseurs.Creer(professeur);
}

void TServiceProfesseurHistorique::Supprimer(uint32_t ANumeroProfesseurHistorique) {
    VerifierArticleSupprimable(&FProfesseurs, ANumeroProfesseurHistorique);
    ExecuterEnTransaction([&] {
        // The competence and sub-item evaluations this teacher authored go
        // back to the administration through the student-competence and
        // student-sub-item services, not built yet: until then the store
        // refuses the deletion below while one of them names this teacher.
        const TCardinalDynArray historiques = FBase->Xi<TXiEvaluationHistorique>().ListerParIndividu(
            ANumeroProfesseurHistorique, tGI_ProfesseurHistorique);
        if (historiques.Length() > 0)
            ServiceRequis<IServiceEvaluationHistorique>(ListeProxies())
                ->SupprimerTableau(std::vector<uint32_t>(historiques.begin(), historiques.end()),
                                   OOT_ContinuerSiErreur);
        FProfesseurs.Supprimer(ANumeroProfesseurHistorique);
    });
}

IPtr<IResultat>
TServiceProfesseurHistorique::SupprimerTableau(const std::vector<uint32_t>& ATableauProfesseursHistoriques,
                                               TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FProfesseurs,
                              ATableauProfesseursHistoriques, AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
