#include "model/tables/TableAmb_AbsenceRepas.h"

#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

// The days of two dates compared, their times ignored (-1, 0, 1).
int CompareDate(TDateTime A, TDateTime B) {
    const TDateTime a = DateOf(A), b = DateOf(B);
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool PrevueOuEffective(TypeSetEtatAbsenceRepas AEtats) {
    return ContientEtat(AEtats, EAR_Prevue) || ContientEtat(AEtats, EAR_Effective);
}

} // namespace

// --- Lookups of the generated part

uint32_t TXiAbsenceRepas_Base::ChercherParEleveEtDate(uint32_t ANumeroEleve, TDateTime ADateRepas) {
    TypeAbsenceRepas cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.DateRepas = ADateRepas;
    return FIndexNumeroEleveDateRepas->ChercherPremier(cle);
}

void TXiAbsenceRepas_Base::ListerAbsencesDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
    TypeAbsenceRepas cle;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = FIndexNumeroEleveDateRepas->ChercherNumeros(cle, 1);
}

void TXiAbsenceRepas_Base::ListerParLettreType(uint32_t ANumeroLettreType, TCardinalDynArray& ANumeros) {
    TypeAbsenceRepas cle;
    cle.NumeroLettreType = ANumeroLettreType;
    ANumeros = FIndexNumeroLettreType->ChercherNumeros(cle, 1);
}

void TXiAbsenceRepas_Base::ListerParSMSType(uint32_t ANumeroSMSType, TCardinalDynArray& ANumeros) {
    TypeAbsenceRepas cle;
    cle.NumeroSMSType = ANumeroSMSType;
    ANumeros = FIndexNumeroSMSType->ChercherNumeros(cle, 1);
}

// --- States

bool TXiAbsenceRepas::AEtat(uint32_t ANumero, TypeGenreRepasEleve AGenre, TypeEtatAbsenceRepas AEtat) const {
    const TypeAbsenceRepas* a = Contenu(ANumero);
    return a && ContientEtat(a->GenreAbsenceRepas[AGenre], AEtat);
}

bool TXiAbsenceRepas::EstAbsencePrevue(uint32_t ANumeroEleve, TypeGenreRepasEleve AGenre, TDateTime ADate) {
    return AEtat(ChercherParEleveEtDate(ANumeroEleve, ADate), AGenre, EAR_Prevue);
}

// --- Lists

void TXiAbsenceRepas::ListerAbsencesALaDate(TCardinalDynArray& ANumeros, TDateTime ADate) {
    TypeAbsenceRepas cle;
    cle.DateRepas = ADate;
    ANumeros = FIndexDateRepas->ChercherNumeros(cle, 1);
}

void TXiAbsenceRepas::ListerAbsencesPrevuesDEleveDepuis(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros,
                                                        TDateTime ADate) {
    TCardinalDynArray absences;
    ListerAbsencesDEleve(ANumeroEleve, absences);
    std::vector<uint32_t> gardees;
    for (uint32_t n : absences) {
        const TypeAbsenceRepas* a = Contenu(n);
        if (a->DateRepas >= ADate && (ContientEtat(a->GenreAbsenceRepas[RepasMidi], EAR_Prevue) ||
                                      ContientEtat(a->GenreAbsenceRepas[RepasSoir], EAR_Prevue)))
            gardees.push_back(n);
    }
    ANumeros = EnTableau(gardees);
}

void TXiAbsenceRepas::ListerAbsencesPrevuesDEleveDepuisPourRepas(uint32_t ANumeroEleve, TypeGenreRepasEleve AGenre,
                                                                 TCardinalDynArray& ANumeros, TDateTime ADate) {
    TCardinalDynArray prevues;
    ListerAbsencesPrevuesDEleveDepuis(ANumeroEleve, prevues, ADate);
    std::vector<uint32_t> gardees;
    for (uint32_t n : prevues)
        if (ContientEtat(Contenu(n)->GenreAbsenceRepas[AGenre], EAR_Prevue))
            gardees.push_back(n);
    ANumeros = EnTableau(gardees);
}

void TXiAbsenceRepas::ListerAbsencesDEleveEntreLesDates(uint32_t ANumeroEleve, TypeRepasEleve AGenres,
                                                        TDateTime ADebut, TDateTime AFin,
                                                        TCardinalDynArray& ANumeros) {
    TCardinalDynArray absences;
    ListerAbsencesDEleve(ANumeroEleve, absences);
    std::vector<uint32_t> gardees;
    for (uint32_t n : absences) {
        const TypeAbsenceRepas* a = Contenu(n);
        if (a->DateRepas < ADebut || a->DateRepas > AFin)
            continue;
        for (TypeGenreRepasEleve g : {RepasMidi, RepasSoir})
            if (ContientRepas(AGenres, g) && PrevueOuEffective(a->GenreAbsenceRepas[g])) {
                gardees.push_back(n);
                break;
            }
    }
    ANumeros = EnTableau(gardees);
}

void TXiAbsenceRepas::ListerAbsencesJusquA(bool AInclus, TCardinalDynArray& ANumeros, TDateTime ADate) {
    std::vector<uint32_t> gardees;
    for (uint32_t n : FIndexDateRepas->Numeros()) {
        const TypeAbsenceRepas* a = Contenu(n);
        if (!a)
            continue;
        const int comparaison = CompareDate(a->DateRepas, ADate);
        if (comparaison > 0 || (comparaison == 0 && !AInclus))
            break;
        gardees.push_back(n);
    }
    ANumeros = EnTableau(gardees);
}

void TXiAbsenceRepas::ListerAbsencesAPartirDe(bool AInclus, TCardinalDynArray& ANumeros, TDateTime ADate) {
    const TCardinalDynArray parDate = FIndexDateRepas->Numeros();
    std::vector<uint32_t> gardees;
    for (auto it = parDate.end(); it != parDate.begin();) {
        const uint32_t n = *--it;
        const TypeAbsenceRepas* a = Contenu(n);
        if (!a)
            continue;
        const int comparaison = CompareDate(a->DateRepas, ADate);
        if (comparaison < 0 || (comparaison == 0 && !AInclus))
            break;
        gardees.push_back(n);
    }
    ANumeros = EnTableau(gardees);
}

void TXiAbsenceRepas::GetPeriodeDesAbsences(TypeDatePeriode& APeriode) const {
    APeriode.InitMinMax();
    for (uint32_t n : Numeros()) {
        const TDateTime date = Contenu(n)->DateRepas;
        APeriode.Debut = std::min(APeriode.Debut, date);
        APeriode.Fin = std::max(APeriode.Fin, date);
    }
}

} // namespace vsm
