#include "model/tables/TableAmb_PassageInfirmerie.h"

#include "model/tables/ArticlesParJour.h"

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

uint32_t TXiPassageInfirmerie::GetNumeroParEleveEtHeureDepart(uint32_t ANumeroEleve, TDateTime AHeureDepart) {
    TypePassageInfirmerie cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.HeureDepart = AHeureDepart;
    return FIndexNumeroEleveHeureDepart->ChercherPremier(cle);
}

TCardinalDynArray TXiPassageInfirmerie::GetNumerosDeLEleve(uint32_t ANumeroEleve) {
    TypePassageInfirmerie cle;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexNumeroEleveHeureDepart->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiPassageInfirmerie::GetNumerosParAccompagnateur(uint32_t ANumeroEleve) {
    TypePassageInfirmerie cle;
    cle.NumeroAccompagnateur = ANumeroEleve;
    return FIndexNumeroAccompagnateur->ChercherNumeros(cle);
}

TCardinalDynArray TXiPassageInfirmerie::GetPassagesDeLEleveSurPeriode(uint32_t ANumeroEleve, TDateTime ADebut,
                                                                      TDateTime AFin) {
    std::vector<uint32_t> r;
    for (const uint32_t n : GetNumerosDeLEleve(ANumeroEleve)) {
        const TypePassageInfirmerie* p = Contenu(n);
        if (p->HeureDepart >= AFin)
            break;
        if (p->HeureRetour > ADebut)
            r.push_back(n);
    }
    return Tableau(r);
}

TCardinalDynArray TXiPassageInfirmerie::GetPassagesDeLEleveSurJours(uint32_t ANumeroEleve, TDateTime ADebut,
                                                                    TDateTime AFin) {
    std::vector<uint32_t> r;
    for (const uint32_t n : GetNumerosDeLEleve(ANumeroEleve)) {
        const TypePassageInfirmerie* p = Contenu(n);
        if (Jour(p->HeureDepart) > AFin)
            break;
        if (Jour(p->HeureRetour) >= ADebut)
            r.push_back(n);
    }
    return Tableau(r);
}

TCardinalDynArray TXiPassageInfirmerie::GetPassagesDeLEleveDuJour(uint32_t ANumeroEleve, TDateTime ADate) {
    const double jour = Jour(ADate);
    std::vector<uint32_t> r;
    for (const uint32_t n : GetNumerosDeLEleve(ANumeroEleve))
        if (Jour(Contenu(n)->HeureDepart) == jour)
            r.push_back(n);
    return Tableau(r);
}

TCardinalDynArray TXiPassageInfirmerie::GetPassagesDuJour(TDateTime ADate) {
    TypePassageInfirmerie cle;
    cle.HeureDepart = Jour(ADate);
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexHeureDepart, &cle, 0);
    std::vector<uint32_t> r;
    TypePassageInfirmerie p;
    while (curseur.SuivantEtLire(&p) && Jour(p.HeureDepart) == cle.HeureDepart)
        r.push_back(curseur.FNumero);
    return Tableau(r);
}

void TXiPassageInfirmerie::GetPeriodeGlobale(TypeDatePeriode& APeriode) const {
    parjour::PeriodeGlobale(
        Numeros(), [this](uint32_t ANumero) { return Contenu(ANumero)->HeureDepart; },
        [this](uint32_t ANumero) { return Contenu(ANumero)->HeureRetour; }, APeriode);
}

TCardinalDynArray TXiPassageInfirmerie::GetPassagesAvant(TDateTime ADate, bool AInclus) {
    return parjour::Avant(
        FIndexHeureDepart->Numeros(), [this](uint32_t ANumero) { return Contenu(ANumero)->HeureDepart; }, ADate, AInclus);
}

TCardinalDynArray TXiPassageInfirmerie::GetPassagesApres(TDateTime ADate, bool AInclus) {
    return parjour::Apres(
        FIndexHeureDepart->Numeros(), [this](uint32_t ANumero) { return Contenu(ANumero)->HeureDepart; }, ADate, AInclus);
}

} // namespace vsm
