#include "model/tables/TableAmb_ContraintesProfesseur.h"

namespace vsm {

void TXiContraintesProfesseur::InitialiserArticleVide(TypeContraintesProfesseur& AArticle) {
    TXiContraintesProfesseur_Base::InitialiserArticleVide(AArticle);
    AArticle.MaxMatinsTravailles = 8;
    AArticle.MaxApresMidisTravailles = 8;
    if (const TParametresGrille* grille = ParametresGrille()) {
        AArticle.NombreHeuresEcourteesAuPlusTot = grille->PlacesParSequence();
        AArticle.NombreHeuresEcourteesAuPlusTard = grille->PlacesParSequence();
        AArticle.JoursConcernesDemiPension = grille->JoursOuvres();
    }
}

} // namespace vsm
