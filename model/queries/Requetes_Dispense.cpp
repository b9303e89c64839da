#include "model/queries/Requetes_Dispense.h"

#include "model/queries/Requetes_CoursDEleve.h"
#include "model/queries/Requetes_Places.h"
#include "model/queries/Requetes_Substituts.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/decl/DispensesEtConvocations.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <vector>

namespace vsm {

namespace {

TypeDomaine Semaine(int32_t ASemaine) {
    TypeDomaine d;
    d.AjouterSemaine(ASemaine);
    return d;
}

bool EstDateSeule(TDateTime ADate) { return ADate == std::trunc(ADate); }

} // namespace

TRequetesDispense::TRequetesDispense(TBaseXi* ABase, TXiDispense* AXiDispense,
                                     TRequetesSubstituts* ARequetesSubstituts, TRequetesPlaces* ARequetesPlaces,
                                     TRequetesCoursDEleve* ARequetesCoursDEleve, TParametresGrille* AParametresGrille,
                                     TParametresAnnee* AParametresAnnee, TXiCours* AXiCours)
    : TRequetesXi(ABase), FXiDispense(AXiDispense), FRequetesSubstituts(ARequetesSubstituts),
      FRequetesPlaces(ARequetesPlaces), FRequetesCoursDEleve(ARequetesCoursDEleve),
      FParametresGrille(AParametresGrille), FParametresAnnee(AParametresAnnee), FXiCours(AXiCours) {}

bool TRequetesDispense::EstCoursPlace(uint32_t ACours) const {
    const TypeEtatCours etat = FXiCours->GetEtat(ACours);
    return etat == TypeEtatCours::Impose || etat == TypeEtatCours::Pose;
}

uint32_t TRequetesDispense::PremiereDispenseDeMatiere(uint32_t AEleve, uint32_t AMatiere, TDateTime ADate) {
    // An exemption covers whole days, its last date included.
    const TDateTime jour = std::trunc(ADate);
    TCardinalDynArray dispenses;
    FXiDispense->GetNumerosParNumeroEleve(AEleve, dispenses);
    for (uint32_t n : dispenses) {
        TypeDispense d;
        if (FXiDispense->LireArticleSiExiste(n, d) && d.NumeroMatiere == AMatiere &&
            std::trunc(d.DateDebut) <= jour && jour <= std::trunc(d.DateFin))
            return n;
    }
    return 0;
}

uint32_t TRequetesDispense::DispenseDuCours(uint32_t AEleve, uint32_t ACours, TDateTime ADate) {
    const int32_t semaine = FParametresAnnee->NumeroSemaineDeDate(ADate);
    const uint32_t matiere =
        FRequetesCoursDEleve->GetMatiereDEleveDuCours(ACours, AEleve, Semaine(semaine), GAEV_SansImportance);
    if (matiere == 0 || !EstCoursPlace(ACours))
        return 0;
    return PremiereDispenseDeMatiere(AEleve, matiere, ADate);
}

bool TRequetesDispense::EstDispenseDuCours(uint32_t AEleve, uint32_t ACours, TDateTime ADate) {
    return DispenseDuCours(AEleve, ACours, ADate) != 0;
}

uint32_t TRequetesDispense::DispenseDuCoursEnSemaine(uint32_t AEleve, uint32_t ACours, int32_t ASemaine) {
    if (ASemaine == 0)
        return 0;
    const uint32_t matiere =
        FRequetesCoursDEleve->GetMatiereDEleveDuCours(ACours, AEleve, Semaine(ASemaine), GAEV_SansImportance);
    if (matiere == 0 || !EstCoursPlace(ACours))
        return 0;
    const TDateTime date =
        FRequetesPlaces->GetDateDePlace(FRequetesPlaces->GetPlaceAnnee(FXiCours->PlaceReelle(ACours), ASemaine));
    return PremiereDispenseDeMatiere(AEleve, matiere, date);
}

bool TRequetesDispense::EstDispenseDuCoursEnSemaine(uint32_t AEleve, uint32_t ACours, int32_t ASemaine) {
    return FXiDispense->ExisteArticle(DispenseDuCoursEnSemaine(AEleve, ACours, ASemaine));
}

uint32_t TRequetesDispense::PlaceDeBorne(TDateTime ABorne) {
    // Kept within the calendar's weeks, so that no bound falls outside the
    // range of places.
    const TDateTime debut = FParametresAnnee->DebutCalendrier();
    const TDateTime borne = std::clamp(ABorne, debut, debut + 7.0 * 54);
    return EstDateSeule(borne) ? FRequetesPlaces->GetPlaceDeDate(borne) : FRequetesPlaces->GetPlaceDeDateHeure(borne);
}

void TRequetesDispense::CompterPlacesDispensees(uint32_t ADispense, TypePlacesDispensees& APlaces, TDateTime ADebut,
                                                TDateTime AFin) {
    APlaces = TypePlacesDispensees();
    TypeDispense dispense;
    if (!FXiDispense->LireArticleSiExiste(ADispense, dispense))
        return;
    // The window runs from the later start up to the earlier end, an end
    // given as a whole date standing for the start of the next day.
    const TDateTime debut = std::max(ADebut, dispense.DateDebut);
    const TDateTime fin =
        std::min(EstDateSeule(AFin) ? AFin + 1 : AFin, std::trunc(dispense.DateFin) + 1);
    APlaces.DateDebut = debut;
    APlaces.DateFin = fin;
    const uint32_t placeDebut = PlaceDeBorne(debut);
    const uint32_t placeFin = PlaceDeBorne(fin);
    if (fin <= debut || placeFin <= placeDebut)
        return;

    const uint32_t p = std::max<uint32_t>(1, FParametresGrille->PlacesParJour());
    const uint32_t m = FParametresGrille->PlaceDemiJourneeAbsence();
    const uint32_t placesSemaine = 7 * p;
    // A bound's place among the open places of its week; a bound on a closed
    // day stands before the first open day that follows it.
    auto placeDansSemaine = [&](uint32_t APlace, int32_t& ASemaine) {
        bool ouvert = false;
        const uint32_t place = FRequetesPlaces->DecomposerPlaceAnnee(APlace, ASemaine, ouvert);
        if (ouvert)
            return place;
        const int32_t colonne = int32_t((APlace % placesSemaine) / p);
        uint32_t rang = 0;
        for (int32_t c = 0; c < colonne; ++c)
            if (FParametresGrille->EstColonneOuvree(c))
                ++rang;
        return rang * p;
    };
    int32_t semaineDebut = 0;
    int32_t semaineFin = 0;
    const uint32_t basDebut = placeDansSemaine(placeDebut, semaineDebut);
    const uint32_t hautFin = placeDansSemaine(placeFin, semaineFin);

    // The student's courses are looked for from the first open day of the
    // window: a search that starts on a closed day finds none.
    TDateTime debutRecherche = debut;
    while (debutRecherche < fin && !FRequetesPlaces->EstJourOuvre(false, debutRecherche))
        debutRecherche = std::trunc(debutRecherche) + 1;
    TCardinalDynArray cours;
    FRequetesCoursDEleve->GetCoursDEleveEntreDates(dispense.NumeroEleve, cModificationsSaufSuperposition,
                                                   debutRecherche, fin,
                                                   cStatutsEnseignement, cParentesSansPeres, GAEV_SansImportance,
                                                   cours);
    const TypeDomaine annee = DomaineIntervalle(1, 52);
    for (uint32_t c : cours) {
        const uint32_t matiere =
            FRequetesCoursDEleve->GetMatiereDEleveDuCours(c, dispense.NumeroEleve, annee, GAEV_SansImportance);
        if (matiere == 0 || !EstCoursPlace(c) || matiere != dispense.NumeroMatiere)
            continue;
        TypePlaceEtDuree placement;
        FXiCours->GetPlaceEtDuree(c, placement);
        TypeDomaine semaines;
        FXiCours->GetDomaineCours(c, semaines);
        const uint32_t s = FXiCours->PlaceReelle(c);
        for (int32_t i = std::max(semaineDebut, 1); i <= std::min(semaineFin, 52); ++i) {
            if (!semaines.Contient(i) || !FRequetesPlaces->EstPlaceOuvree(FRequetesPlaces->GetPlaceAnnee(s, i)) ||
                FRequetesSubstituts->EstCoursModifie(c, Semaine(i), cModificationsSaufSuperposition))
                continue;
            const uint32_t bas = i == semaineDebut ? basDebut : 0;
            const uint32_t haut = i == semaineFin ? hautFin : placesSemaine;
            for (uint32_t j = s; j < s + placement.Duree; ++j)
                if (bas <= j && j < haut) {
                    ++APlaces.NombrePlaces;
                    if (j % p < m)
                        ++APlaces.NombrePlacesMatin;
                }
        }
    }
}

void TRequetesDispense::CompterPlacesDispenseesDEleve(uint32_t AEleve, TypePlacesDispensees& APlaces,
                                                      TDateTime ADebut, TDateTime AFin) {
    APlaces = TypePlacesDispensees();
    APlaces.DateDebut = ADebut;
    APlaces.DateFin = AFin;
    TCardinalDynArray dispenses;
    FXiDispense->GetNumerosParNumeroEleve(AEleve, dispenses);
    for (uint32_t n : dispenses) {
        TypePlacesDispensees places;
        CompterPlacesDispensees(n, places, ADebut, AFin);
        APlaces.NombrePlaces += places.NombrePlaces;
        APlaces.NombrePlacesMatin += places.NombrePlacesMatin;
    }
}

void TRequetesDispense::DispensesDEleveSurPlaces(uint32_t AEleve, uint32_t APlacePremiere, uint32_t APlaceDerniere,
                                                 TCardinalDynArray& ADispenses) {
    TCardinalDynArray dispenses;
    FXiDispense->GetNumerosEleveSurPeriode(AEleve, dispenses, std::trunc(FRequetesPlaces->GetDateDePlace(APlacePremiere)),
                                           std::trunc(FRequetesPlaces->GetDateDePlace(APlaceDerniere)));
    std::vector<uint32_t> resultat;
    if (dispenses.Length() > 0) {
        TCardinalDynArray cours;
        FRequetesCoursDEleve->GetListeCoursDEleveEntrePlaces(AEleve, APlacePremiere, APlaceDerniere,
                                                             cModificationsFerieEtKorvane, cStatutsEnseignement,
                                                             cParentesSansPeres, GAEV_SansImportance, cours);
        std::set<uint32_t> matieres;
        for (uint32_t c : cours) {
            TypeCours article;
            if (FXiCours->LireArticleSiExiste(c, article))
                matieres.insert(article.NumeroMatiere);
        }
        for (uint32_t n : dispenses) {
            TypeDispense d;
            if (FXiDispense->LireArticleSiExiste(n, d) && matieres.count(d.NumeroMatiere) != 0)
                resultat.push_back(n);
        }
    }
    ADispenses = TCardinalDynArray(std::span<const uint32_t>(resultat));
}

uint32_t TRequetesDispense::NombreDispensesDEleveSurPlaces(uint32_t AEleve, uint32_t APlacePremiere,
                                                           uint32_t APlaceDerniere) {
    TCardinalDynArray dispenses;
    DispensesDEleveSurPlaces(AEleve, APlacePremiere, APlaceDerniere, dispenses);
    return uint32_t(dispenses.Length());
}

uint32_t TRequetesDispense::NombreDispensesDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    return NombreDispensesDEleveSurPlaces(AEleve, FRequetesPlaces->GetPlaceDeDateHeure(ADebut),
                                          FRequetesPlaces->GetPlaceDeDateHeure(AFin));
}

void TRequetesDispense::DureeDispense(uint32_t ADispense, TypeDuree& ADuree) {
    ADuree = TypeDuree();
    TypeDispense d;
    if (!FXiDispense->LireArticleSiExiste(ADispense, d))
        return;
    TypePlacesDispensees places;
    CompterPlacesDispensees(ADispense, places, d.DateDebut, d.DateFin);
    ADuree = FParametresGrille->DureeNombrePlaces(int32_t(places.NombrePlaces));
}

} // namespace vsm
