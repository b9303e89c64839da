#include "model/tables/TableAmb_JeuCoefficient.h"

#include "model/tables/TableAmb_PeriodeNotation.h"

namespace vsm {

uint32_t TXiJeuCoefficient::PeriodeNormalisee(uint32_t ANumeroPeriodeNotation) const {
    if (FXiPeriodeNotation)
        FXiPeriodeNotation->NormaliserNumeroPeriode(ANumeroPeriodeNotation);
    return ANumeroPeriodeNotation;
}

TCardinalDynArray TXiJeuCoefficient::GetNumerosJeuxDeClasse(uint32_t ANumeroClasse) const {
    TypeJeuCoefficient cle;
    cle.NumeroClasse = ANumeroClasse;
    return FIndexClassePeriodeLibelle->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiJeuCoefficient::GetNumerosJeuxDePeriode(uint32_t ANumeroPeriodeNotation) const {
    TypeJeuCoefficient cle;
    cle.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    return FIndexNumeroPeriodeNotation->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiJeuCoefficient::GetJeuxDeClasseEtPeriode(uint32_t ANumeroClasse,
                                                              uint32_t ANumeroPeriodeNotation) const {
    TypeJeuCoefficient cle;
    cle.NumeroClasse = ANumeroClasse;
    cle.NumeroPeriodeNotation = PeriodeNormalisee(ANumeroPeriodeNotation);
    return FIndexClassePeriodeLibelle->ChercherNumeros(cle, 2);
}

uint32_t TXiJeuCoefficient::NombreJeuxDeClasseEtPeriode(uint32_t ANumeroClasse,
                                                        uint32_t ANumeroPeriodeNotation) const {
    TypeJeuCoefficient cle;
    cle.NumeroClasse = ANumeroClasse;
    cle.NumeroPeriodeNotation = PeriodeNormalisee(ANumeroPeriodeNotation);
    return FIndexClassePeriodeLibelle->CompterEgaux(cle, 2);
}

uint32_t TXiJeuCoefficient::GetRangPremierJeu(uint32_t ANumeroClasse, uint32_t ANumeroPeriodeNotation) const {
    TypeJeuCoefficient cle;
    cle.NumeroClasse = ANumeroClasse;
    cle.NumeroPeriodeNotation = PeriodeNormalisee(ANumeroPeriodeNotation);
    bool trouve = false;
    const uint32_t rang = FIndexClassePeriodeLibelle->Rechercher(cle, 2, trouve);
    return trouve ? rang : 0;
}

QString TXiJeuCoefficient::GetLibelleJeu(uint32_t ANumeroJeu, uint32_t ANumeroPeriodeNotation) const {
    if (ANumeroJeu != 0) {
        const TypeJeuCoefficient* j = Contenu(ANumeroJeu);
        return j ? j->Libelle : QString();
    }
    if (ANumeroPeriodeNotation == 0 || !FXiPeriodeNotation ||
        FXiPeriodeNotation->EstPeriodeOfficielle(PeriodeNormalisee(ANumeroPeriodeNotation)))
        return LibelleJeuStandard();
    return FXiPeriodeNotation->GetLibelle(ANumeroPeriodeNotation);
}

} // namespace vsm
