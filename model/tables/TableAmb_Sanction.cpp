#include "model/tables/TableAmb_Sanction.h"

#include "platform/rtl/DateTime.h"
#include "store/xi/IndexXi.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vsm {

namespace {

double Jour(TDateTime ADate) { return std::trunc(double(ADate)); }

bool EstPosee(TDateTime ADate) { return Jour(ADate) > 0; }

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

void DeclarerReferenceIndividu(TXiClientServeur_* ATable, bool ANullAutorise) {
    ATable->DeclarerReferenceParGenre(&TypeInfoTypeGenreIndividu, false, ANullAutorise, QStringLiteral("GenreIndividu"),
                                      QStringLiteral("NumeroIndividu"));
}

// --- Lookups declared with the generated class

void TXiSanction_Base::GetNumerosParNumeroEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
    TypeSanction cle;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = FIndexNumeroEleveNumeroNatureSanction->ChercherNumeros(cle, 1);
}

void TXiSanction_Base::GetNumerosParIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu,
                                             TCardinalDynArray& ANumeros) {
    TypeSanction cle;
    cle.GenreIndividu = AGenreIndividu;
    cle.NumeroIndividu = ANumeroIndividu;
    ANumeros = FIndexGenreIndividuNumeroIndividu->ChercherNumeros(cle);
}

void TXiSanction_Base::GetNumerosParNumeroLettreType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeSanction cle;
    cle.NumeroLettreType = ANumero;
    ANumeros = FIndexNumeroLettreType->ChercherNumeros(cle);
}

void TXiSanction_Base::GetNumerosParNumeroNatureSanction(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeSanction cle;
    cle.NumeroNatureSanction = ANumero;
    ANumeros = FIndexNumeroNatureSanction->ChercherNumeros(cle);
}

void TXiSanction_Base::GetNumerosParNumeroObjetDossier(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeSanction cle;
    cle.NumeroObjetDossier = ANumero;
    ANumeros = FIndexNumeroObjetDossier->ChercherNumeros(cle);
}

void TXiSanction_Base::GetNumerosParNumeroPersonnel(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeSanction cle;
    cle.NumeroPersonnel = ANumero;
    ANumeros = FIndexNumeroPersonnel->ChercherNumeros(cle);
}

void TXiSanction_Base::GetNumerosParNumeroSMSType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeSanction cle;
    cle.NumeroSMSType = ANumero;
    ANumeros = FIndexNumeroSMSType->ChercherNumeros(cle);
}

void TXiSanction_Base::GetNumerosParNumeroStructureAccueil(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeSanction cle;
    cle.NumeroStructureAccueil = ANumero;
    ANumeros = FIndexNumeroStructureAccueil->ChercherNumeros(cle);
}

// --- References and defaults

void TXiSanction::DeclarerReferences() {
    TXiSanction_Base::DeclarerReferences();
    DeclarerReferenceIndividu(this, true);
}

void TXiSanction::InitialiserArticleVide(TypeSanction& AArticle) {
    TXiSanction_Base::InitialiserArticleVide(AArticle);
    AArticle.DateDemande = Date();
    AArticle.NumeroPersonnel = 0;
    AArticle.NumeroLettreType = 0;
    AArticle.NumeroSMSType = 0;
    AArticle.PublicationWeb = false;
    AArticle.Sursis = GSU_SansSursis;
}

// --- Kinds

TypeGenreSanction TXiSanction::GetGenreSanction(uint32_t ANumero) const {
    const TypeSanction* a = Contenu(ANumero);
    return a ? FXiNatureSanction->GetGenreSanction(a->NumeroNatureSanction) : GS_Autre_Sanction;
}

bool TXiSanction::EstExclusionTemporaire(uint32_t ANumero) const {
    const TypeSanction* a = Contenu(ANumero);
    if (!a)
        return false;
    return FXiNatureSanction->EstDeGenre(a->NumeroNatureSanction, GS_ExclusionTemporaireEtablissement) ||
           FXiNatureSanction->EstDeGenre(a->NumeroNatureSanction, GS_ExclusionTemporaireClasse);
}

bool TXiSanction::EstExclusion(uint32_t ANumero, bool AAvecExclusionDefinitive) const {
    const TypeSanction* a = Contenu(ANumero);
    if (!a || !FXiNatureSanction->Contenu(a->NumeroNatureSanction))
        return false;
    return EstGenreExclusion(FXiNatureSanction->GetGenreSanction(a->NumeroNatureSanction), AAvecExclusionDefinitive);
}

// --- A student's sanctions by request date

void TXiSanction::GetNumerosEleveEntreDates(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros, TDateTime ADateDebut,
                                            TDateTime ADateFin) {
    TCardinalDynArray numeros;
    GetNumerosParNumeroEleve(ANumeroEleve, numeros);
    std::vector<uint32_t> trouves;
    for (uint32_t n : numeros) {
        const TDateTime demande = Contenu(n)->DateDemande;
        if (ADateDebut <= demande && demande <= ADateFin)
            trouves.push_back(n);
    }
    ANumeros = EnTableau(trouves);
}

void TXiSanction::GetNumerosEleveEntreDatesDeGenres(uint32_t ANumeroEleve, TypeEnsembleGenreSanction AGenres,
                                                    TDateTime ADateDebut, TDateTime ADateFin,
                                                    TCardinalDynArray& ANumeros) {
    TCardinalDynArray numeros;
    GetNumerosEleveEntreDates(ANumeroEleve, numeros, ADateDebut, ADateFin);
    std::vector<uint32_t> trouves;
    for (uint32_t n : numeros)
        if (GenreSanctionDans(GetGenreSanction(n), AGenres))
            trouves.push_back(n);
    ANumeros = EnTableau(trouves);
}

// --- Sanctions in force

void TXiSanction::GetNumerosEnVigueurALaDate(TypeGenreSanction AGenreSanction, TCardinalDynArray& ANumeros,
                                             TDateTime ADate) {
    const double jour = Jour(ADate);
    std::vector<uint32_t> trouves;
    // Along the first days; the walk ends at the first sanction that starts after the day.
    for (uint32_t n : FIndexDateDebut->Numeros()) {
        const TypeSanction* a = Contenu(n);
        const double debut = Jour(a->DateDebut);
        if (debut > jour)
            break;
        if (!FXiNatureSanction->EstDeGenre(a->NumeroNatureSanction, AGenreSanction))
            continue;
        const double fin = Jour(a->DateFin);
        bool garder = false;
        switch (AGenreSanction) {
        case GS_ExclusionTemporaireEtablissement:
        case GS_ExclusionTemporaireClasse:
        case GS_Responsabilisation:
            garder = debut <= jour && jour <= fin;
            break;
        case GS_Autre_Exclusion:
        case GS_ExclusionInternat:
        case GS_ExclusionDP:
            garder = EstPosee(a->DateDebut) && debut <= jour && jour <= fin;
            break;
        case GS_ExclusionDefinitive:
            // Listed on the day it starts only.
            garder = EstPosee(a->DateDebut) && debut == jour;
            break;
        default:
            break;
        }
        if (garder)
            trouves.push_back(n);
    }
    ANumeros = EnTableau(trouves);
}

uint32_t TXiSanction::GetExclusionEleveALaDate(uint32_t ANumeroEleve, TypeGenreSanction AGenreSanction, TDateTime ADate,
                                               TypeSetDemiJournee ADemiJournees) {
    // A date with a time of day still belongs to its day: the last day of an
    // exclusion is covered up to its end.
    const double jour = Jour(ADate);
    const auto demiJourneeRespectee = [&](const TypeSanction& AArticle, bool AJourEntierSansCondition) {
        if (AArticle.NombreDeJours != 0.5f || AJourEntierSansCondition)
            return true;
        return ADemiJournees == EnsembleDemiJournee(AArticle.DemiJourneeDebut);
    };

    TypeSanction cle;
    InitialiserArticleVide(cle);
    cle.NumeroEleve = ANumeroEleve;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexNumeroEleveNumeroNatureSanction, &cle, 1);
    while (curseur.Suivant()) {
        const TypeSanction* a = Contenu(curseur.FNumero);
        if (a->NumeroEleve != ANumeroEleve)
            break;
        if (!FXiNatureSanction->EstDeGenre(a->NumeroNatureSanction, AGenreSanction))
            continue;
        const double debut = Jour(a->DateDebut);
        const double fin = Jour(a->DateFin);
        bool couvre = false;
        switch (AGenreSanction) {
        case GS_ExclusionTemporaireEtablissement:
        case GS_ExclusionTemporaireClasse:
        case GS_Responsabilisation:
            couvre = debut <= jour && jour <= fin && demiJourneeRespectee(*a, ADemiJournees == DemiJourneesJourEntier);
            break;
        case GS_ExclusionDefinitive:
            couvre = EstPosee(a->DateDebut) && debut <= jour;
            break;
        case GS_Autre_Exclusion:
        case GS_ExclusionInternat:
        case GS_ExclusionDP:
            couvre =
                EstPosee(a->DateDebut) && EstPosee(a->DateFin) && debut <= jour && jour <= fin &&
                demiJourneeRespectee(*a, ADemiJournees != DemiJourneesMatin && ADemiJournees != DemiJourneesApresMidi);
            break;
        default:
            break;
        }
        if (couvre)
            return curseur.FNumero;
    }
    return 0;
}

// --- Periods and older layouts

void TXiSanction::GetPeriodeDatesDemande(TypeDatePeriode& APeriode) const {
    APeriode.InitMinMax();
    for (uint32_t n : EnumererNumeros()) {
        const double demande = Contenu(n)->DateDemande;
        APeriode.Debut = std::min(APeriode.Debut, demande);
        APeriode.Fin = std::max(APeriode.Fin, demande);
    }
}

float TXiSanction::NombreDeJoursDepuisDuree(int32_t AUnite, float AValeur) {
    switch (AUnite) {
    case 0:
        return AValeur;
    case 1:
        return AValeur * 7;
    case 2:
        return AValeur * 30;
    default:
        return 0;
    }
}

} // namespace vsm
