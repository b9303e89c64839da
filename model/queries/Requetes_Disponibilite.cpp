#include "model/queries/Requetes_Disponibilite.h"

#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_RelationSalles.h"

namespace vsm {

TRequetesDisponibilite::TRequetesDisponibilite(TBaseXi* ABase, TXiProfesseur* AXiProfesseur, TXiClasse* AXiClasse,
                                               TXiSalle* AXiSalle, TXiCours* AXiCours,
                                               TXiDisponibilite* AXiDisponibilite,
                                               TXiPartieDeClasse* AXiPartieDeClasse,
                                               TXiRelationSalles* AXiRelationSalles,
                                               TParametresAnnee* AParametresAnnee,
                                               TRequetesDomaines* ARequetesDomaines)
    : TRequetesXi(ABase), FXiProfesseur(AXiProfesseur), FXiClasse(AXiClasse), FXiSalle(AXiSalle), FXiCours(AXiCours),
      FXiDisponibilite(AXiDisponibilite), FXiPartieDeClasse(AXiPartieDeClasse), FXiRelationSalles(AXiRelationSalles),
      FParametresAnnee(AParametresAnnee), FRequetesDomaines(ARequetesDomaines) {}

uint32_t TRequetesDisponibilite::GetArticleDeDisponibilite(TypeGenreRessource AGenre, uint32_t ANumero) const {
    switch (AGenre) {
    case TypeGenreRessource::PartieDivision: {
        const TypePartieDeClasse* partie = FXiPartieDeClasse->Contenu(ANumero);
        return partie ? partie->NumeroClasse : 0;
    }
    case TypeGenreRessource::Salle:
        return ANumero == 0 ? 0 : FXiRelationSalles->GetGroupeRacine(ANumero);
    default:
        return ANumero;
    }
}

} // namespace vsm
