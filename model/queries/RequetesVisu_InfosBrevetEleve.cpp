#include "model/queries/RequetesVisu_InfosBrevetEleve.h"

#include "core/journal/ChainesRessources.h"
#include "model/tables/TableAmb_AvisChefDEtablissement.h"
#include "model/tables/TableAmb_InfosBrevetEleve.h"

namespace vsm {

namespace {

inline constexpr TChaineRessource RS_AvisNonRempli{"RS_AvisNonRempli", u"Avis non rempli"};
inline constexpr TChaineRessource RS_EvaluationValide{"RS_EvaluationValide", u"Validé"};
inline constexpr TChaineRessource RS_EvaluationNonValide{"RS_EvaluationNonValide", u"Non validé"};
inline constexpr TChaineRessource RS_EvaluationAbsent{"RS_EvaluationAbsent", u"Absent"};
inline constexpr TChaineRessource RS_EvaluationNonRempli{"RS_EvaluationNonRempli", u"Non rempli"};

} // namespace

TRequetesVisuInfosBrevetEleve::TRequetesVisuInfosBrevetEleve(TBaseXi* ABase, TXiInfosBrevetEleve* AXiInfosBrevetEleve,
                                                             TXiAvisChefDEtablissement* AXiAvisChefDEtablissement)
    : TRequetesVisu(ABase), FXiInfosBrevetEleve(AXiInfosBrevetEleve),
      FXiAvisChefDEtablissement(AXiAvisChefDEtablissement) {}

void TRequetesVisuInfosBrevetEleve::GetAvisChefDEtablissement(uint32_t AEleve, bool AAvecDefaut,
                                                              QString& AText) const {
    AText.clear();
    TypeAvisChefDEtablissement avis;
    if (FXiAvisChefDEtablissement->LireArticleSiExiste(FXiInfosBrevetEleve->NumeroAvisChefDEtablissementP3(AEleve),
                                                       avis))
        AText = avis.Libelle;
    else if (AAvecDefaut)
        AText = ChargerChaineRessource(RS_AvisNonRempli);
}

void TRequetesVisuInfosBrevetEleve::GetEvaluationA2LangueRegionale(uint32_t AEleve, bool AAvecNonRempli,
                                                                   QString& AText) const {
    GetEtatEvaluationEnChaine(FXiInfosBrevetEleve->EvaluationA2LangueRegionaleP3(AEleve), AAvecNonRempli, AText);
}

void TRequetesVisuInfosBrevetEleve::GetEtatEvaluationEnChaine(uint32_t AEtat, bool AAvecNonRempli,
                                                              QString& AText) const {
    AText.clear();
    switch (AEtat) {
    case 1:
        AText = ChargerChaineRessource(RS_EvaluationValide);
        break;
    case 2:
        AText = ChargerChaineRessource(RS_EvaluationNonValide);
        break;
    case 3:
        AText = ChargerChaineRessource(RS_EvaluationAbsent);
        break;
    default:
        if (AAvecNonRempli)
            AText = ChargerChaineRessource(RS_EvaluationNonRempli);
    }
}

} // namespace vsm
