#include "model/tables/TableAmb_RelationEleveJeuCoefficient.h"

#include "model/tables/TableAmb_PeriodeNotation.h"

namespace vsm {

uint32_t TXiRelationEleveJeuCoefficient::GetNumeroRelation(uint32_t ANumeroEleve,
                                                          uint32_t ANumeroPeriodeNotation) const {
    TypeRelationEleveJeuCoefficient cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    return FIndexElevePeriode->ChercherPremier(cle, 2);
}

uint32_t TXiRelationEleveJeuCoefficient::GetNumeroJeuCoefficient(uint32_t ANumeroEleve,
                                                                uint32_t ANumeroPeriodeNotation) const {
    if (ANumeroPeriodeNotation != 0 && FXiPeriodeNotation)
        FXiPeriodeNotation->NormaliserNumeroPeriode(ANumeroPeriodeNotation);
    return GetNumeroJeuDeRelation(GetNumeroRelation(ANumeroEleve, ANumeroPeriodeNotation));
}

TCardinalDynArray TXiRelationEleveJeuCoefficient::GetNumerosRelationsDeEleve(uint32_t ANumeroEleve) const {
    TypeRelationEleveJeuCoefficient cle;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexElevePeriode->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEleveJeuCoefficient::GetNumerosRelationsDeJeu(uint32_t ANumeroJeu) const {
    TypeRelationEleveJeuCoefficient cle;
    cle.NumeroJeuCoefficient = ANumeroJeu;
    return FIndexJeuEleve->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEleveJeuCoefficient::GetNumerosRelationsDePeriode(
    uint32_t ANumeroPeriodeNotation) const {
    TypeRelationEleveJeuCoefficient cle;
    cle.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    return FIndexPeriodeEleve->ChercherNumeros(cle, 1);
}

bool TXiRelationEleveJeuCoefficient::JeuEstUtilise(uint32_t ANumeroJeu) const {
    if (ANumeroJeu == 0)
        return false;
    TypeRelationEleveJeuCoefficient cle;
    cle.NumeroJeuCoefficient = ANumeroJeu;
    return FIndexJeuEleve->ChercherPremier(cle, 1) != 0;
}

} // namespace vsm
