#include "model/queries/Requetes_Inspecteur.h"

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationInspecteurDiscipline.h"

namespace vsm {

TRequetesInspecteur::TRequetesInspecteur(TBaseXi* ABase, TXiDiscipline* AXiDiscipline,
                                         TXiInspecteurPedagogique* AXiInspecteurPedagogique,
                                         TXiProfesseur* AXiProfesseur,
                                         TXiRelationInspecteurDiscipline* AXiRelationInspecteurDiscipline)
    : TRequetesXi(ABase), FXiDiscipline(AXiDiscipline), FXiInspecteurPedagogique(AXiInspecteurPedagogique),
      FXiProfesseur(AXiProfesseur), FXiRelationInspecteurDiscipline(AXiRelationInspecteurDiscipline) {}

void TRequetesInspecteur::GetProfesseursDInspecteur(uint32_t AInspecteur, TCardinalDynArray& AProfesseurs) const {
    AProfesseurs = TCardinalDynArray();
    if (AInspecteur == 0)
        return;
    TypeEnsembleCardinal professeurs;
    for (const uint32_t discipline : FXiRelationInspecteurDiscipline->ListerDisciplinesDInspecteur(AInspecteur)) {
        if (discipline == 0)
            continue;
        TCardinalDynArray deDiscipline;
        FXiProfesseur->GetNumerosParNumeroDiscipline(discipline, deDiscipline);
        professeurs.Add(std::span<const uint32_t>(deDiscipline.data(), deDiscipline.size()));
    }
    AProfesseurs = professeurs.Items();
}

} // namespace vsm
