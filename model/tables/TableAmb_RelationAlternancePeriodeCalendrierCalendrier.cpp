#include "model/tables/TableAmb_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_PeriodeCalendrier.h"

#include <algorithm>
#include <set>
#include <vector>

namespace vsm {

namespace {

using TypeRelation = TypeRelationAlternancePeriodeCalendrierCalendrier;

TypeRelation Cle(uint32_t AAlternance, uint32_t ACalendrier, uint32_t APeriode) {
    TypeRelation cle;
    cle.NumeroAlternance = AAlternance;
    cle.NumeroCalendrier = ACalendrier;
    cle.NumeroPeriodeCalendrier = APeriode;
    return cle;
}

TCardinalDynArray Tableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

TCardinalDynArray Tableau(const std::set<uint32_t>& ANumeros) {
    return Tableau(std::vector<uint32_t>(ANumeros.begin(), ANumeros.end()));
}

} // namespace

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier::ChercherParAlternanceCalendrierPeriode(uint32_t AAlternance,
                                                                                                  uint32_t ACalendrier,
                                                                                                  uint32_t APeriode) {
    return FIndexNumeroAlternanceNumeroCalendrierNumeroPeriodeCalendrier->ChercherPremier(
        Cle(AAlternance, ACalendrier, APeriode));
}

uint32_t
TXiRelationAlternancePeriodeCalendrierCalendrier::GetNumeroRelationParOrigine(TypeOrigineCreationRAPCC AOrigine) {
    TypeRelation cle;
    cle.OrigineCreation = AOrigine;
    return FIndexOrigineCreation->ChercherPremier(cle, 1);
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::GetNumerosDAlternance(uint32_t AAlternance) {
    return FIndexNumeroAlternanceNumeroCalendrierNumeroPeriodeCalendrier->ChercherNumeros(Cle(AAlternance, 0, 0), 1);
}

TCardinalDynArray
TXiRelationAlternancePeriodeCalendrierCalendrier::GetNumerosDAlternanceEtCalendrier(uint32_t AAlternance,
                                                                                    uint32_t ACalendrier) {
    return FIndexNumeroAlternanceNumeroCalendrierNumeroPeriodeCalendrier->ChercherNumeros(
        Cle(AAlternance, ACalendrier, 0), 2);
}

uint32_t
TXiRelationAlternancePeriodeCalendrierCalendrier::NombreRelationsDAlternanceEtCalendrier(uint32_t AAlternance,
                                                                                         uint32_t ACalendrier) {
    return FIndexNumeroAlternanceNumeroCalendrierNumeroPeriodeCalendrier->CompterEgaux(Cle(AAlternance, ACalendrier, 0),
                                                                                       2);
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::GetNumerosDeCalendrier(uint32_t ACalendrier) {
    return FIndexNumeroCalendrierNumeroPeriodeCalendrier->ChercherNumeros(Cle(0, ACalendrier, 0), 1);
}

TCardinalDynArray
TXiRelationAlternancePeriodeCalendrierCalendrier::GetNumerosDeCalendrierEtPeriode(uint32_t APeriode,
                                                                                  uint32_t ACalendrier) {
    return FIndexNumeroCalendrierNumeroPeriodeCalendrier->ChercherNumeros(Cle(0, ACalendrier, APeriode), 2);
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::GetNumerosDePeriode(uint32_t APeriode) {
    return FIndexNumeroPeriodeCalendrierNumeroCalendrier->ChercherNumeros(Cle(0, 0, APeriode), 1);
}

bool TXiRelationAlternancePeriodeCalendrierCalendrier::ExisteRelationPeriodeCalendrier(uint32_t APeriode,
                                                                                       uint32_t ACalendrier) {
    return FIndexNumeroPeriodeCalendrierNumeroCalendrier->ChercherPremier(Cle(0, ACalendrier, APeriode)) != 0;
}

void TXiRelationAlternancePeriodeCalendrierCalendrier::GetDomaineDAlternance(uint32_t AAlternance,
                                                                             TypeDomaine& ADomaine) {
    ADomaine.Vider();
    for (uint32_t n : GetNumerosDAlternance(AAlternance)) {
        TypeRelation relation;
        LireArticle(n, relation);
        TypePeriodeCalendrier periode;
        FXiPeriodeCalendrier->LireArticle(relation.NumeroPeriodeCalendrier, periode);
        ADomaine.AjouterDomaine(periode.DomainePeriode);
    }
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::GetPeriodesDuCalendrier(uint32_t ACalendrier,
                                                                                            int32_t AMode) {
    std::set<uint32_t> periodes;
    for (uint32_t n : GetNumerosDeCalendrier(ACalendrier))
        periodes.insert(Contenu(n)->NumeroPeriodeCalendrier);
    // Number 0 names no period: while the full year is unknown, nothing is added.
    const uint32_t anneeComplete = FXiPeriodeCalendrier->NumeroAnneeComplete();
    if (anneeComplete != 0 && ((AMode == 0 && periodes.size() > 1) || AMode == 1))
        periodes.insert(anneeComplete);
    return Tableau(periodes);
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::GetCalendriersDePeriode(uint32_t APeriode) {
    std::set<uint32_t> calendriers;
    for (uint32_t n : GetNumerosDePeriode(APeriode))
        calendriers.insert(Contenu(n)->NumeroCalendrier);
    return Tableau(calendriers);
}

TCardinalDynArray
TXiRelationAlternancePeriodeCalendrierCalendrier::GetPeriodesPropresAuCalendrier(uint32_t ACalendrier) {
    std::vector<uint32_t> propres;
    for (uint32_t p : GetPeriodesDuCalendrier(ACalendrier, 2))
        if (GetCalendriersDePeriode(p).size() == 1)
            propres.push_back(p);
    return Tableau(propres);
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::GetAlternancesAPeriodeUnique(uint32_t APeriode,
                                                                                                 uint32_t ACalendrier) {
    std::vector<uint32_t> alternances;
    for (uint32_t n : GetNumerosDePeriode(APeriode)) {
        const TypeRelation* r = Contenu(n);
        if (r->NumeroCalendrier == ACalendrier &&
            NombreRelationsDAlternanceEtCalendrier(r->NumeroAlternance, ACalendrier) == 1)
            alternances.push_back(r->NumeroAlternance);
    }
    return Tableau(alternances);
}

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier::GetAlternanceDePeriode(uint32_t APeriode,
                                                                                  uint32_t ACalendrier) {
    const TCardinalDynArray dePeriode = GetAlternancesAPeriodeUnique(APeriode, ACalendrier);
    if (dePeriode.size() == 1)
        return dePeriode[0];
    std::vector<uint32_t> a(dePeriode.begin(), dePeriode.end());
    const TCardinalDynArray deLAnnee = GetAlternancesAPeriodeUnique(FXiPeriodeCalendrier->NumeroAnneeComplete(), 0);
    std::vector<uint32_t> b(deLAnnee.begin(), deLAnnee.end());
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b ? FXiAlternance->GetNumeroParOrigine(OCA_Pre_H) : AlternanceIndeterminee;
}

void TXiRelationAlternancePeriodeCalendrierCalendrier::InitialiserArticleVide(TypeRelation& AArticle) {
    TXiAvecNumerosConserves::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCRAPCC_Utilisateur;
    AArticle.NumeroAlternance = FXiAlternance->GetNumeroParOrigine(OCA_Vide);
    AArticle.NumeroPeriodeCalendrier = FXiPeriodeCalendrier->NumeroAnneeComplete();
    AArticle.NumeroCalendrier = 0;
}

TypeModeIndexation
TXiRelationAlternancePeriodeCalendrierCalendrier::DeclIndexOrigineCreation(const TypeRelation& AArticle) {
    switch (AArticle.OrigineCreation) {
    case OCRAPCC_Utilisateur:
        return modeNonIndexe;
    case OCRAPCC_Vide:
        return modeUnique;
    default:
        return modeNonUnique;
    }
}

} // namespace vsm
