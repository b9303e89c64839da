#include "model/queries/Requetes_Retard.h"

#include "model/queries/Requetes_CoursDEleve.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_MotifRetard.h"
#include "model/tables/TableAmb_Retard.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace vsm {

namespace {

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

// The reasons' origins run from 0 to 13.
constexpr int32_t cNombreOriginesMotifRetard = 14;

} // namespace

TRequetesRetard::TRequetesRetard(TBaseXi* ABase, TXiRetard* AXiRetard, TParametresAnnee* AParametresAnnee,
                                 TParametresGrille* AParametresGrille, TRequetesCoursDEleve* ARequetesCoursDEleve,
                                 TRequetesPlaces* ARequetesPlaces, TXiMotifRetard* AXiMotifRetard)
    : TRequetesXi(ABase), FXiRetard(AXiRetard), FParametresAnnee(AParametresAnnee),
      FParametresGrille(AParametresGrille), FRequetesCoursDEleve(ARequetesCoursDEleve),
      FRequetesPlaces(ARequetesPlaces), FXiMotifRetard(AXiMotifRetard) {}

void TRequetesRetard::BornesPlaces(TDateTime ADateDebut, TDateTime ADateFin, uint32_t& APremiere,
                                   uint32_t& ADerniere) {
    // Days counted from the calendar's first day, kept within the range of
    // places so that dates far before or after the year (the open end of
    // time among them) bound nothing out of range.
    const int64_t p = std::max<int64_t>(1, FParametresGrille->PlacesParJour());
    const double debutCalendrier = FParametresAnnee->DebutCalendrier();
    auto jour = [&](TDateTime ADate) {
        const double jours = std::floor(ADate) - debutCalendrier;
        return int64_t(std::clamp(jours, -1.0, double(UINT32_MAX / p) + 1.0));
    };
    const int64_t premiere = jour(ADateDebut) * p;
    const int64_t derniere = jour(ADateFin) * p + p - 1;
    APremiere = uint32_t(std::clamp<int64_t>(premiere, 0, UINT32_MAX));
    ADerniere = derniere < 0 ? 0 : uint32_t(std::min<int64_t>(derniere, UINT32_MAX));
    if (derniere < 0 || premiere > derniere)
        APremiere = 1, ADerniere = 0;
}

void TRequetesRetard::RetardsDEleve(uint32_t AEleve, bool ASansRegles, TDateTime ADateDebut, TDateTime ADateFin,
                                    TCardinalDynArray& ARetards) {
    uint32_t premiere = 0;
    uint32_t derniere = 0;
    BornesPlaces(ADateDebut, ADateFin, premiere, derniere);
    std::vector<uint32_t> trouves;
    if (premiere <= derniere) {
        TCardinalDynArray retards;
        FXiRetard->GetNumerosSurIntervalle(AEleve, premiere, derniere, false, retards);
        for (uint32_t n : retards) {
            TypeRetard r;
            if (FXiRetard->LireArticleSiExiste(n, r) && !(ASansRegles && r.Regle))
                trouves.push_back(n);
        }
    }
    ARetards = EnTableau(trouves);
}

uint32_t TRequetesRetard::NombreRetardsDEleve(uint32_t AEleve, bool ASansRegles, TDateTime ADateDebut,
                                              TDateTime ADateFin) {
    TCardinalDynArray retards;
    RetardsDEleve(AEleve, ASansRegles, ADateDebut, ADateFin, retards);
    return uint32_t(retards.Length());
}

void TRequetesRetard::RetardsEntreDates(TCardinalDynArray& ARetards, TDateTime ADateDebut, TDateTime ADateFin) {
    uint32_t premiere = 0;
    uint32_t derniere = 0;
    BornesPlaces(ADateDebut, ADateFin, premiere, derniere);
    std::vector<uint32_t> trouves;
    for (uint32_t n : FXiRetard->Numeros()) {
        TypeRetard r;
        if (FXiRetard->LireArticleSiExiste(n, r) && premiere <= r.Place && r.Place <= derniere)
            trouves.push_back(n);
    }
    ARetards = EnTableau(trouves);
}

bool TRequetesRetard::ExisteRetardSansMotif() { return ExisteRetardDeMotif(0); }

bool TRequetesRetard::ExisteRetardDeMotif(uint32_t AMotif) {
    TCardinalDynArray retards;
    FXiRetard->GetNumerosParNumeroMotif(AMotif, retards);
    return retards.Length() > 0;
}

void TRequetesRetard::MotifsRetardUtilises(bool AAvecSansMotif, TCardinalDynArray& AMotifs) {
    std::vector<uint32_t> motifs;
    if (AAvecSansMotif && ExisteRetardSansMotif())
        motifs.push_back(0);
    for (uint32_t n : FXiMotifRetard->Numeros())
        if (ExisteRetardDeMotif(n))
            motifs.push_back(n);
    std::sort(motifs.begin(), motifs.end());
    AMotifs = EnTableau(motifs);
}

uint32_t TRequetesRetard::NombreMotifsRetardUtilises(bool AAvecSansMotif) {
    TCardinalDynArray motifs;
    MotifsRetardUtilises(AAvecSansMotif, motifs);
    return uint32_t(motifs.Length());
}

bool TRequetesRetard::EstMotifRetardSupprimable(uint32_t AMotif) {
    TypeMotifRetard m;
    return AMotif != 0 && FXiMotifRetard->LireArticleSiExiste(AMotif, m) &&
           int32_t(m.OrigineCreation) < cNombreOriginesMotifRetard && !ExisteRetardDeMotif(AMotif);
}

TDateTime TRequetesRetard::DateHeureRetard(uint32_t ARetard) {
    TypeRetard r;
    if (!FXiRetard->LireArticleSiExiste(ARetard, r))
        return 0;
    return FRequetesPlaces->GetDateHeureDePlace(r.Place, false);
}

uint32_t TRequetesRetard::CoursDuRetard(uint32_t ARetard) {
    TypeRetard r;
    if (!FXiRetard->LireArticleSiExiste(ARetard, r))
        return 0;
    return FRequetesCoursDEleve->GetCoursDEleveALaPlace(r.NumeroEleve, r.Place);
}

uint32_t TRequetesRetard::MatiereDuRetard(uint32_t ARetard) {
    const uint32_t cours = CoursDuRetard(ARetard);
    if (cours == 0)
        return 0;
    TypeRetard r;
    FXiRetard->LireArticleSiExiste(ARetard, r);
    const TDateTime date = FRequetesPlaces->GetDateDePlace(r.Place);
    return FRequetesCoursDEleve->GetMatiereDEleveDuCours(cours, r.NumeroEleve,
                                                         FParametresAnnee->DomaineDepuisDates(date, date),
                                                         GAEV_SansImportance);
}

void TRequetesRetard::BornesDesRetards(TypeDatePeriode& APeriode) {
    APeriode.InitMinMax();
    for (uint32_t n : FXiRetard->Numeros()) {
        TypeRetard r;
        if (!FXiRetard->LireArticleSiExiste(n, r))
            continue;
        const TDateTime date = FRequetesPlaces->GetDateDePlace(r.Place);
        APeriode.Debut = std::min(APeriode.Debut, date);
        APeriode.Fin = std::max(APeriode.Fin, date);
    }
}

} // namespace vsm
