#include "model/tables/TableAmb_CoefficientGeneral.h"

namespace vsm {

void TXiCoefficientGeneral::InitialiserArticleVide(TypeCoefficientGeneral& AArticle) {
    TXiCoefficientGeneral_Base::InitialiserArticleVide(AArticle);
    AArticle.Coefficient = CoefficientParDefaut;
}

void TXiCoefficientGeneral::GetNumerosDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros) const {
    TypeCoefficientGeneral cle;
    cle.NumeroMatiere = ANumeroMatiere;
    ANumeros = FIndexMatiereClasse->ChercherNumeros(cle, 1);
}

void TXiCoefficientGeneral::GetNumerosDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros) const {
    TypeCoefficientGeneral cle;
    cle.NumeroClasse = ANumeroClasse;
    ANumeros = FIndexClasseMatiere->ChercherNumeros(cle, 1);
}

void TXiCoefficientGeneral::GetNumerosDuJeuCoefficient(uint32_t ANumeroJeuCoefficient,
                                                       TCardinalDynArray& ANumeros) const {
    TypeCoefficientGeneral cle;
    cle.NumeroJeuCoefficient = ANumeroJeuCoefficient;
    ANumeros = FIndexJeuMatiere->ChercherNumeros(cle, 1);
}

void TXiCoefficientGeneral::GetNumerosDePeriodeNotation(uint32_t ANumeroPeriodeNotation,
                                                        TCardinalDynArray& ANumeros) const {
    TypeCoefficientGeneral cle;
    cle.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    ANumeros = FIndexPeriodeClasse->ChercherNumeros(cle, 1);
}

void TXiCoefficientGeneral::GetNumerosDeSimulation(uint32_t ANumeroSimulation, TCardinalDynArray& ANumeros) const {
    TypeCoefficientGeneral cle;
    cle.NumeroSimulation = ANumeroSimulation;
    ANumeros = FIndexSimulationMatiere->ChercherNumeros(cle, 1);
}

} // namespace vsm
