#include "model/tables/TableAmb_RelationRelationsMatiereMEF.h"

#include "model/tables/TableAmb_RelationMatiereMEF.h"

namespace vsm {

uint32_t TXiRelationRelationsMatiereMEF::GetNumeroParRelationFille(uint32_t ANumeroRelationFille) {
    TypeRelationRelationsMatiereMEF cle;
    cle.NumeroRelationFille = ANumeroRelationFille;
    return FIndexFille->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationRelationsMatiereMEF::GetNumerosParRelationMere(uint32_t ANumeroRelationMere) {
    TypeRelationRelationsMatiereMEF cle;
    cle.NumeroRelationMere = ANumeroRelationMere;
    return FIndexMereFille->ChercherNumeros(cle, 1);
}

uint32_t TXiRelationRelationsMatiereMEF::GetNombreFilles(uint32_t ANumeroRelationMere) {
    TypeRelationRelationsMatiereMEF cle;
    cle.NumeroRelationMere = ANumeroRelationMere;
    return FIndexMereFille->CompterEgaux(cle, 1);
}

bool TXiRelationRelationsMatiereMEF::EstMereSansFille(uint32_t ANumeroRelationMatiereMEF) {
    const TypeRelationMatiereMEF* r = XiRelationMatiereMEF()->Contenu(ANumeroRelationMatiereMEF);
    return r && r->NumeroRelationMere == ANumeroRelationMatiereMEF && GetNombreFilles(ANumeroRelationMatiereMEF) == 0;
}

void TXiRelationRelationsMatiereMEF::GetRelationsMatiereMEFDuMEF(uint32_t ANumeroMEF, bool AAvecMeres,
                                                                 bool AAvecDesactivees,
                                                                 TypeEnsembleCardinal& AEnsemble) {
    AEnsemble.Clear();
    TXiRelationMatiereMEF* lignes = XiRelationMatiereMEF();
    // The first row of the formation in (formation, subject, election mode) order.
    TypeRelationMatiereMEF cle;
    cle.NumeroMEF = ANumeroMEF;
    cle.NumeroMatiere = 0;
    cle.ModaliteDElection = TypeModaliteDElection::SansModalite;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(lignes->IndexMEFMatiereModalite(), &cle, 0);
    while (curseur.Suivant()) {
        const TypeRelationMatiereMEF* r = lignes->Contenu(curseur.FNumero);
        if (r->NumeroMEF != ANumeroMEF)
            break;
        if (!AAvecDesactivees && r->Desactivee)
            continue;
        if (!AAvecMeres && GetNombreFilles(curseur.FNumero) > 0)
            continue;
        AEnsemble.Add(curseur.FNumero);
    }
}

} // namespace vsm
