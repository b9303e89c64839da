#include "model/queries/Requetes_Appreciation.h"

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/TableAmb_Appreciation.h"
#include "model/tables/TableAmb_AppreciationAnnuelle.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_Service.h"

#include <vector>

namespace vsm {

TRequetesAppreciation::TRequetesAppreciation(TBaseXi* ABase, TXiAppreciation* AXiAppreciation, TXiService* AXiService,
                                             TXiAppreciationAnnuelle* AXiAppreciationAnnuelle,
                                             TXiBulletin* AXiBulletin,
                                             TXiRelationPeriodeNotationClasse* AXiRelationPeriodeNotationClasse)
    : TRequetesXi(ABase), FXiAppreciation(AXiAppreciation), FXiService(AXiService),
      FXiAppreciationAnnuelle(AXiAppreciationAnnuelle), FXiBulletin(AXiBulletin),
      FXiRelationPeriodeNotationClasse(AXiRelationPeriodeNotationClasse) {}

void TRequetesAppreciation::GetAppreciationsDEleveDansService(uint32_t AEleve, uint32_t AService,
                                                              bool AAvecSousServices, bool AAvecAnnuelles,
                                                              TCardinalDynArray& AAppreciations) const {
    TypeEnsembleCardinal resultat;
    std::vector<uint32_t> services{AService};
    if (AAvecSousServices) {
        TCardinalDynArray sousServices;
        FXiService->GetNumerosSousServices(AService, sousServices);
        services.insert(services.end(), sousServices.begin(), sousServices.end());
    }
    if (AEleve != 0 && AService != 0)
        for (const uint32_t s : services) {
            TCardinalDynArray numeros;
            FXiAppreciation->ListerAppreciationsDEleveDansService(AEleve, s, numeros);
            resultat.Add(std::span<const uint32_t>(numeros.begin(), numeros.end()));
            if (AAvecAnnuelles) {
                FXiAppreciationAnnuelle->ListerAppreciationsDEleveDansService(AEleve, s, numeros);
                resultat.Add(std::span<const uint32_t>(numeros.begin(), numeros.end()));
            }
        }
    AAppreciations = resultat.GetItems();
}

void TRequetesAppreciation::GetAppreciationsDuBulletin(uint32_t AService, uint32_t AEleve, uint32_t AClasse,
                                                       uint32_t APeriode, bool AAvecSousServices,
                                                       QString& ATexte) const {
    ATexte.clear();
    const TypeBulletin* bulletin =
        FXiBulletin->Contenu(FXiRelationPeriodeNotationClasse->GetNumeroBulletin(AClasse, APeriode));
    if (!bulletin)
        return;
    for (uint32_t rang = 1; rang <= std::size(bulletin->Appreciations); ++rang) {
        if (!bulletin->Appreciations[rang - 1].Affiche)
            continue;
        QString texte;
        FXiAppreciation->GetIntituleAppreciation(AService, AEleve, rang, AClasse, APeriode, AAvecSousServices, texte);
        ATexte += QLatin1Char(' ') + texte;
    }
}

} // namespace vsm
