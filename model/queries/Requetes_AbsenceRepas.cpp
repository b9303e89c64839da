#include "model/queries/Requetes_AbsenceRepas.h"

#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Places.h"
#include "model/queries/Requetes_RegimeEleve.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_AbsenceRepas.h"
#include "model/tables/TableAmb_ControleDemiPension.h"
#include "model/tables/TableAmb_RegimeEleve.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace vsm {

namespace {

constexpr TypeRepasEleve cDeuxRepas = TypeRepasEleve((1u << RepasMidi) | (1u << RepasSoir));

bool EstRepasConnu(TypeGenreRepasEleve ARepas) { return ARepas == RepasMidi || ARepas == RepasSoir; }

} // namespace

TRequetesAbsenceRepas::TRequetesAbsenceRepas(TBaseXi* ABase, TXiAbsenceRepas* AXiAbsenceRepas,
                                             TRequetesRegimeEleve* ARequetesRegimeEleve,
                                             TRequetesPlaces* ARequetesPlaces, TRequetesEleve* ARequetesEleve,
                                             TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                                             TXiRegimeEleve* AXiRegimeEleve,
                                             TXiControleDemiPension* AXiControleDemiPension)
    : TRequetesXi(ABase), FXiAbsenceRepas(AXiAbsenceRepas), FRequetesRegimeEleve(ARequetesRegimeEleve),
      FRequetesPlaces(ARequetesPlaces), FRequetesEleve(ARequetesEleve), FParametresAnnee(AParametresAnnee),
      FParametresGrille(AParametresGrille), FXiRegimeEleve(AXiRegimeEleve),
      FXiControleDemiPension(AXiControleDemiPension) {}

bool TRequetesAbsenceRepas::EstRepasEncoreModifiable(TypeGenreRepasEleve ARepas, TDateTime ADate) {
    const TDateTime jour = std::trunc(ADate);
    if (jour > FParametresAnnee->DerniereDate())
        return false;
    const bool verrouille = EstRepasConnu(ARepas) && FXiControleDemiPension->EstVerrouille(ARepas, ADate);
    if (jour < FParametresAnnee->PremiereDate())
        return !verrouille;
    // A clock before the calendar's first day has no place at all.
    const TDateTime now = Now();
    const uint32_t maintenant =
        now < FParametresAnnee->DebutCalendrier() ? 0 : FRequetesPlaces->GetPlaceDeDateHeure(now);
    if (maintenant == 0 || !EstRepasConnu(ARepas) || verrouille)
        return false;
    const uint64_t premiere = FRequetesPlaces->GetPlaceDeDate(ADate);
    const uint64_t decalage =
        ARepas == RepasMidi ? FParametresGrille->PlaceDemiJourneeAbsence() : FParametresGrille->PlacesParJour();
    return premiere + decalage >= maintenant;
}

uint32_t TRequetesAbsenceRepas::NombreAbsencesRepasPrevues(TypeGenreRepasEleve ARepas, uint32_t AClasse,
                                                           TDateTime ADate) {
    if (!EstRepasConnu(ARepas))
        return 0;
    TCardinalDynArray eleves;
    if (AClasse != 0)
        FRequetesEleve->GetElevesDeClasse(AClasse, false, ADate, ADate, eleves);
    TCardinalDynArray absences;
    FXiAbsenceRepas->ListerAbsencesALaDate(absences, ADate);
    uint32_t nombre = 0;
    for (uint32_t n : absences) {
        TypeAbsenceRepas a;
        if (!FXiAbsenceRepas->LireArticleSiExiste(n, a) || !ContientEtat(a.GenreAbsenceRepas[ARepas], EAR_Prevue))
            continue;
        if (AClasse != 0 && std::find(eleves.begin(), eleves.end(), a.NumeroEleve) == eleves.end())
            continue;
        ++nombre;
    }
    return nombre;
}

uint32_t TRequetesAbsenceRepas::NombreRepasAttendus(TypeGenreRepasEleve ARepas, uint32_t AClasse, TDateTime ADate) {
    if (!EstRepasConnu(ARepas))
        return 0;
    TCardinalDynArray eleves;
    FRequetesRegimeEleve->GetElevesMangeantALaDate(AClasse, ARepas, false, ADate, eleves);
    uint32_t nombre = 0;
    for (uint32_t eleve : eleves) {
        TypeAbsenceRepas a;
        if (!FXiAbsenceRepas->LireArticleSiExiste(FXiAbsenceRepas->ChercherParEleveEtDate(eleve, ADate), a) ||
            !ContientEtat(a.GenreAbsenceRepas[ARepas], EAR_Effective))
            ++nombre;
    }
    return nombre;
}

void TRequetesAbsenceRepas::AbsencesRepasDEleve(uint32_t AEleve, uint8_t AFiltreValidation, TDateTime ADateDebut,
                                                TDateTime ADateFin, TCardinalDynArray& AAbsences) {
    TCardinalDynArray absences;
    FXiAbsenceRepas->ListerAbsencesDEleve(AEleve, absences);
    std::vector<uint32_t> resultat;
    for (uint32_t n : absences) {
        TypeAbsenceRepas a;
        if (!FXiAbsenceRepas->LireArticleSiExiste(n, a) || a.DateRepas < ADateDebut)
            continue;
        if (a.DateRepas > ADateFin)
            break;
        if (AFiltreValidation != 0 &&
            !(((AFiltreValidation & 1) && ContientEtat(a.GenreAbsenceRepas[RepasMidi], EAR_Validee)) ||
              ((AFiltreValidation & 2) && ContientEtat(a.GenreAbsenceRepas[RepasSoir], EAR_Validee))))
            continue;
        resultat.push_back(n);
    }
    AAbsences = TCardinalDynArray(std::span<const uint32_t>(resultat));
}

void TRequetesAbsenceRepas::AbsencesRepasPrevuesNonVerrouillees(uint32_t AEleve, TypeGenreRepasEleve ARepas,
                                                                TDateTime ADate, TCardinalDynArray& AAbsences) {
    AAbsences = TCardinalDynArray();
    if (!EstRepasConnu(ARepas) || FXiControleDemiPension->EstVerrouille(ARepas, ADate))
        return;
    FXiAbsenceRepas->ListerAbsencesPrevuesDEleveDepuisPourRepas(AEleve, ARepas, AAbsences, ADate);
}

bool TRequetesAbsenceRepas::ExisteAbsenceRepasPrevueLeJour(uint32_t AEleve, int32_t AColonne,
                                                           TypeRepasEleve ARepasExclus, TDateTime ADate) {
    for (TypeGenreRepasEleve repas : {RepasMidi, RepasSoir}) {
        if (ContientRepas(ARepasExclus, repas))
            continue;
        TCardinalDynArray absences;
        AbsencesRepasPrevuesNonVerrouillees(AEleve, repas, ADate, absences);
        for (uint32_t n : absences) {
            TypeAbsenceRepas a;
            if (FXiAbsenceRepas->LireArticleSiExiste(n, a) &&
                FParametresGrille->JourSemaineVersIndiceJour(DayOfWeek(a.DateRepas)) == AColonne)
                return true;
        }
    }
    return false;
}

bool TRequetesAbsenceRepas::ExisteAbsenceRepasPrevueHorsRegime(uint32_t AEleve, uint32_t ARegime, TDateTime ADate) {
    TypeRegimeEleve regime;
    FXiRegimeEleve->LireArticleSiExiste(ARegime, regime);
    const TypeRepasEleve repasDuRegime = TypeRepasEleve(regime.GenreRegime) & cDeuxRepas;
    for (int32_t colonne = 0; colonne < TParametresGrille::NombreColonnes; ++colonne) {
        const TypeRepasEleve repas = FParametresGrille->EstColonneOuvree(colonne) ? repasDuRegime : 0;
        if (repas != cDeuxRepas && ExisteAbsenceRepasPrevueLeJour(AEleve, colonne, repas, ADate))
            return true;
    }
    return false;
}

} // namespace vsm
