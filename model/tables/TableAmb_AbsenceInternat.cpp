#include "model/tables/TableAmb_AbsenceInternat.h"

#include "model/tables/ArticlesParJour.h"

#include "model/tables/TableAmb_MotifAbsenceEleve.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vsm {

namespace {

TCardinalDynArray Tableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

using parjour::Jour;

} // namespace

uint32_t TXiAbsenceInternat::GetNumeroParEleveEtDateDebut(uint32_t ANumeroEleve, TDateTime ADateDebut) {
    TypeAbsenceInternat cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.DateDebut = ADateDebut;
    return FIndexNumeroEleveDateDebut->ChercherPremier(cle);
}

TCardinalDynArray TXiAbsenceInternat::GetNumerosDeLEleve(uint32_t ANumeroEleve) {
    TypeAbsenceInternat cle;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexNumeroEleveDateFin->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiAbsenceInternat::GetNumerosParLettreType(uint32_t ANumeroLettreType) {
    TypeAbsenceInternat cle;
    cle.NumeroLettreType = ANumeroLettreType;
    return FIndexNumeroLettreType->ChercherNumeros(cle);
}

TCardinalDynArray TXiAbsenceInternat::GetNumerosParMotif(uint32_t ANumeroMotif) {
    TypeAbsenceInternat cle;
    cle.NumeroMotif = ANumeroMotif;
    return FIndexNumeroMotif->ChercherNumeros(cle);
}

TCardinalDynArray TXiAbsenceInternat::GetNumerosParSMSType(uint32_t ANumeroSMSType) {
    TypeAbsenceInternat cle;
    cle.NumeroSMSType = ANumeroSMSType;
    return FIndexNumeroSMSType->ChercherNumeros(cle);
}

TColor TXiAbsenceInternat::GetCouleur(uint32_t ANumero) const {
    const TypeAbsenceInternat* a = Contenu(ANumero);
    return a ? FXiMotifAbsenceEleve->GetCouleur(a->NumeroMotif) : clWhite;
}

TCardinalDynArray TXiAbsenceInternat::GetAbsencesDeLEleveSurPeriode(uint32_t ANumeroEleve, TDateTime ADebut,
                                                                    TDateTime AFin) {
    TypeAbsenceInternat cle;
    cle.NumeroEleve = ANumeroEleve;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexNumeroEleveDateDebut, &cle, 1);
    std::vector<uint32_t> r;
    TypeAbsenceInternat a;
    while (curseur.SuivantEtLire(&a) && a.NumeroEleve == ANumeroEleve && a.DateDebut <= AFin)
        if (a.DateFin >= ADebut)
            r.push_back(curseur.FNumero);
    return Tableau(r);
}

uint32_t TXiAbsenceInternat::GetAbsenceEnCours(uint32_t ANumeroEleve, TDateTime AInstant) {
    const TCardinalDynArray r = GetAbsencesDeLEleveSurPeriode(ANumeroEleve, AInstant, AInstant);
    return r.empty() ? 0 : r[0];
}

TCardinalDynArray TXiAbsenceInternat::GetAbsencesDuJour(TDateTime ADate) {
    std::vector<uint32_t> r;
    for (const uint32_t n : FIndexDateDebut->Numeros()) {
        const TypeAbsenceInternat* a = Contenu(n);
        if (Jour(a->DateDebut) > ADate)
            break;
        if (Jour(a->DateFin) >= ADate)
            r.push_back(n);
    }
    return Tableau(r);
}

void TXiAbsenceInternat::GetPeriodeGlobale(TypeDatePeriode& APeriode) const {
    parjour::PeriodeGlobale(
        Numeros(), [this](uint32_t ANumero) { return Contenu(ANumero)->DateDebut; },
        [this](uint32_t ANumero) { return Contenu(ANumero)->DateFin; }, APeriode);
}

TCardinalDynArray TXiAbsenceInternat::GetAbsencesAvant(TDateTime ADate, bool AInclus) {
    return parjour::Avant(
        FIndexDateDebut->Numeros(), [this](uint32_t ANumero) { return Contenu(ANumero)->DateDebut; }, ADate, AInclus);
}

TCardinalDynArray TXiAbsenceInternat::GetAbsencesApres(TDateTime ADate, bool AInclus) {
    return parjour::Apres(
        FIndexDateDebut->Numeros(), [this](uint32_t ANumero) { return Contenu(ANumero)->DateDebut; }, ADate, AInclus);
}

} // namespace vsm
