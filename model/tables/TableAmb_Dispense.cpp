// The hand-written lookups of the dispensations table.

#include "model/tables/decl/DispensesEtConvocations.h"

#include "store/xi/IndexXi.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

TCardinalDynArray EnTableau(std::vector<uint32_t>& ANumeros, bool ATrier) {
    if (ATrier)
        std::sort(ANumeros.begin(), ANumeros.end());
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

void TXiDispense_Base::GetNumerosParNumeroEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
    TypeDispense cle;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = FIndexNumeroEleveNumeroMatiereDateDebutDateFin->ChercherNumeros(cle, 1);
}

uint32_t TXiDispense_Base::NombreParNumeroEleve(uint32_t ANumeroEleve) {
    TypeDispense cle;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexNumeroEleveNumeroMatiereDateDebutDateFin->CompterEgaux(cle, 1);
}

void TXiDispense_Base::GetNumerosParNumeroMatiere(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeDispense cle;
    cle.NumeroMatiere = ANumero;
    ANumeros = FIndexNumeroMatiere->ChercherNumeros(cle);
}

void TXiDispense_Base::GetNumerosEleveSurPeriode(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros,
                                                 TDateTime ADateDebut, TDateTime ADateFin) {
    TCardinalDynArray numeros;
    GetNumerosParNumeroEleve(ANumeroEleve, numeros);
    std::vector<uint32_t> trouves;
    for (uint32_t n : numeros) {
        const TypeDispense* a = Contenu(n);
        if (a->DateDebut <= ADateFin && a->DateFin >= ADateDebut)
            trouves.push_back(n);
    }
    ANumeros = EnTableau(trouves, false);
}

uint32_t TXiDispense_Base::NombreEleveSurPeriode(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
    TCardinalDynArray numeros;
    GetNumerosEleveSurPeriode(ANumeroEleve, numeros, ADateDebut, ADateFin);
    return uint32_t(numeros.size());
}

void TXiDispense_Base::GetNumerosSurPeriode(TCardinalDynArray& ANumeros, TDateTime ADateDebut, TDateTime ADateFin) {
    std::vector<uint32_t> trouves;
    // Along the first dates; none after the period can overlap it.
    for (uint32_t n : FIndexDateDebutDateFin->Numeros()) {
        const TypeDispense* a = Contenu(n);
        if (a->DateDebut > ADateFin)
            break;
        if (a->DateFin >= ADateDebut)
            trouves.push_back(n);
    }
    ANumeros = EnTableau(trouves, true);
}

void TXiDispense_Base::GetNumerosAvecBorneSurPeriode(TCardinalDynArray& ANumeros, TDateTime ADateDebut,
                                                     TDateTime ADateFin) {
    std::vector<uint32_t> trouves;
    for (uint32_t n : FIndexDateDebutDateFin->Numeros()) {
        const TypeDispense* a = Contenu(n);
        if ((ADateDebut <= a->DateFin && a->DateFin <= ADateFin) ||
            (ADateDebut <= a->DateDebut && a->DateDebut <= ADateFin))
            trouves.push_back(n);
    }
    ANumeros = EnTableau(trouves, true);
}

void TXiDispense_Base::GetPeriodeDatesDebut(TypeDatePeriode& APeriode) const {
    APeriode.InitMinMax();
    for (uint32_t n : EnumererNumeros()) {
        const double debut = Contenu(n)->DateDebut;
        APeriode.Debut = std::min(APeriode.Debut, debut);
        APeriode.Fin = std::max(APeriode.Fin, debut);
    }
}

} // namespace vsm
