#include "model/tables/TableAmb_RelationProfMetaMatiere.h"

namespace vsm {

uint32_t TXiRelationProfMetaMatiere::ChercherRelation(uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau,
                                                      uint32_t ANumeroProfesseur) const {
    TypeRelationProfMetaMatiere cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    cle.NumeroNiveau = ANumeroNiveau;
    cle.NumeroProfesseur = ANumeroProfesseur;
    return IndexCle()->ChercherPremier(cle);
}

void TXiRelationProfMetaMatiere::ListerRelationsDeMetaMatiere(uint32_t ANumeroMetaMatiere,
                                                              TCardinalDynArray& ANumeros) const {
    TypeRelationProfMetaMatiere cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    ANumeros = IndexMetaMatiereProfesseurNiveau()->ChercherNumeros(cle, 1);
}

void TXiRelationProfMetaMatiere::ListerRelationsDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) const {
    TypeRelationProfMetaMatiere cle;
    cle.NumeroNiveau = ANumeroNiveau;
    ANumeros = IndexNiveauProfesseurMetaMatiere()->ChercherNumeros(cle, 1);
}

void TXiRelationProfMetaMatiere::ListerRelationsDeProfesseur(uint32_t ANumeroProfesseur,
                                                             TCardinalDynArray& ANumeros) const {
    TypeRelationProfMetaMatiere cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    ANumeros = IndexProfesseurMetaMatiere()->ChercherNumeros(cle, 1);
}

} // namespace vsm
