#include "model/queries/Requetes_SessionsConseil.h"

#include "core/calendar/MethodesDomaine.h"
#include "model/queries/Requetes_CoursDeRessource.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_ConseilDeClasse.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_CoursGenantSession.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/TableAmb_SessionConseil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vsm {

TRequetesSessionsConseil::TRequetesSessionsConseil(
    TBaseXi* ABase, TXiSessionConseil* AXiSessionConseil, TXiConseilDeClasse* AXiConseilDeClasse, TXiCours* AXiCours,
    TXiCoursGenantSession* AXiCoursGenantSession, TXiRelationCoursRessource* AXiRelationCoursRessource,
    TParametresGrille* AParametresGrille, TParametresAnnee* AParametresAnnee, TRequetesPlaces* ARequetesPlaces,
    TRequetesCoursDeRessource* ARequetesCoursDeRessource)
    : TRequetesXi(ABase), FXiSessionConseil(AXiSessionConseil), FXiConseilDeClasse(AXiConseilDeClasse),
      FXiCours(AXiCours), FXiCoursGenantSession(AXiCoursGenantSession),
      FXiRelationCoursRessource(AXiRelationCoursRessource), FParametresGrille(AParametresGrille),
      FParametresAnnee(AParametresAnnee), FRequetesPlaces(ARequetesPlaces),
      FRequetesCoursDeRessource(ARequetesCoursDeRessource) {}

bool TRequetesSessionsConseil::EstMultipleDesPlacesParSequence(uint32_t A) const {
    const uint32_t p = FParametresGrille->PlacesParSequence();
    return p != 0 && A >= p && A % p == 0;
}

uint32_t TRequetesSessionsConseil::ConvertirPlaceSession(uint32_t A, uint32_t D, uint32_t E) const {
    // A grid without places per sequence counts one place per sequence.
    const uint32_t p = std::max<uint32_t>(FParametresGrille->PlacesParSequence(), 1);
    if (D > 0 && D % p == 0)
        return (D / p) * (A - E * p);
    return D * (A / p - E);
}

void TRequetesSessionsConseil::GetDomaineSession(uint32_t ASession, TypeDomaine& ADomaine) const {
    TypeSessionConseil s;
    FXiSessionConseil->LireArticle(ASession, s);
    ADomaine = TMethodesDomaine::CreerDepuisDates(s.DateDebut, s.DateFin, FParametresAnnee->DebutCalendrier());
}

bool TRequetesSessionsConseil::ConvertirSpanEnSession(uint32_t ASession, uint32_t& APlace, uint32_t& ADuree) const {
    const TypeSessionConseil* s = FXiSessionConseil->Contenu(ASession);
    const int64_t p = FParametresGrille->PlacesParSequence();
    if (!s || p == 0)
        return false;
    const int64_t r = s->PlaceRelativeATev, sps = s->PlacesParSequence, d = s->DureeParJour;
    // Signed, truncated towards zero.
    const int64_t premiere = (int64_t(APlace) - r) * sps / p;
    const int64_t derniere = (int64_t(APlace) + int64_t(ADuree) - 1 - r) * sps / p;
    if (premiere >= d || derniere < 0)
        return false;
    const int64_t place = std::max<int64_t>(premiere, 0);
    APlace = uint32_t(place);
    ADuree = uint32_t(std::min(derniere, d - 1) - place + 1);
    return true;
}

void TRequetesSessionsConseil::GetPlacesDuCoursDansSession(uint32_t ASession, const TypePlaceEtDuree& APlacement,
                                                           TPlaceEtDureeDynArray& APlaces) const {
    APlaces = TPlaceEtDureeDynArray();
    const TypeSessionConseil* s = FXiSessionConseil->Contenu(ASession);
    const uint32_t placesParJour = FParametresGrille->PlacesParJour();
    if (!s || placesParJour == 0)
        return;
    const TypeSessionConseil session = *s;
    uint32_t place = APlacement.Place % placesParJour;
    uint32_t duree = APlacement.Duree;
    if (!ConvertirSpanEnSession(ASession, place, duree))
        return;
    // The course's day as a column of the grid, and the session's first date on it.
    const int32_t colonne = FParametresGrille->IndiceJourDuRangOuvre(int32_t(APlacement.Place / placesParJour));
    const double debut = std::floor(session.DateDebut);
    double date = debut + (colonne - FParametresGrille->IndiceJourDeDate(debut));
    if (date < debut)
        date += 7;
    // Past week 52 no week can match: a damaged end date does not make the walk endless.
    const double fin = std::min<double>(session.DateFin, FParametresAnnee->DebutCalendrier() + 52 * 7);
    std::vector<TypePlaceEtDuree> places;
    for (; date <= fin; date += 7) {
        const int32_t semaine = FParametresAnnee->NumeroSemaineDeDate(date);
        if (!APlacement.Domaine.Contient(semaine))
            continue;
        TypeDomaine domaine;
        domaine.AjouterSemaine(semaine);
        const uint32_t jours = uint32_t(FParametresGrille->NombreJoursOuvresEntre(debut, date - 1));
        places.push_back(CreerPlaceEtDuree(jours * session.DureeParJour + place, duree, APlacement.Periode, domaine));
    }
    APlaces = TPlaceEtDureeDynArray(std::span<const TypePlaceEtDuree>(places));
}

bool TRequetesSessionsConseil::EstCoursEnConflitAvecSession(uint32_t ANumeroCours, uint32_t ASession,
                                                            TPlaceEtDureeDynArray& APlaces) {
    TypePlaceEtDuree placement;
    FXiCours->GetPlaceEtDuree(ANumeroCours, placement);
    GetPlacesDuCoursDansSession(ASession, placement, APlaces);
    if (APlaces.empty())
        return false;
    const TypeDomaine annee = DomaineIntervalle(1, 52);
    const TypeListeCardinal aucuneExclue;
    for (uint32_t conseil : FXiConseilDeClasse->GetNumerosConseilsDeSession(ASession)) {
        const uint32_t coursConseil = FXiConseilDeClasse->GetNumeroCours(conseil);
        TypeListeGenreRessourceEtNumero ressources;
        FXiRelationCoursRessource->GetListeRessourcesDuCours(coursConseil, false, false, false, annee, ressources);
        for (const TypePlaceEtDuree& place : APlaces)
            for (int32_t i = 0; i < ressources.Count(); ++i)
                if (FRequetesCoursDeRessource->EstCoursDeRessourceEx(ressources[i].Genre, ressources[i].Numero,
                                                                      aucuneExclue, true, true, false, place.Domaine,
                                                                      ANumeroCours))
                    return true;
    }
    return false;
}

void TRequetesSessionsConseil::GetDomaineGeneParSessions(uint32_t ANumeroCours, TypeDomaine& ADomaine) {
    ADomaine.Vider();
    for (uint32_t n : FXiCoursGenantSession->GetNumerosDeCours(ANumeroCours)) {
        TypeCoursGenantSession genant;
        FXiCoursGenantSession->LireArticle(n, genant);
        if (genant.Priorite != pcgAnnule)
            continue;
        TPlaceEtDureeDynArray places;
        if (!EstCoursEnConflitAvecSession(ANumeroCours, genant.NumeroSession, places))
            continue;
        for (const TypePlaceEtDuree& place : places)
            ADomaine.AjouterDomaine(place.Domaine);
    }
}

void TRequetesSessionsConseil::GetConseilsHorsDates(TypeConseilsHorsDates& AConseils, uint32_t ASession,
                                                    bool ATous) const {
    AConseils.Conseils.Clear();
    AConseils.ConseilsImposes.Clear();
    const TypeSessionConseil* s = FXiSessionConseil->Contenu(ASession);
    if (!s || s->DureeParJour == 0)
        return;
    const TypeSessionConseil session = *s;
    const TCardinalDynArray numeros = FXiConseilDeClasse->GetNumerosConseilsDeSession(ASession);
    std::vector<uint32_t> conseils(numeros.begin(), numeros.end());
    std::sort(conseils.begin(), conseils.end());
    const double premierJour = std::floor(AConseils.DateDebut), dernierJour = std::floor(AConseils.DateFin);
    for (uint32_t conseil : conseils) {
        const uint32_t cours = FXiConseilDeClasse->GetNumeroCours(conseil);
        const TypeEtatCours etat = FXiCours->GetEtat(cours);
        if (etat != TypeEtatCours::Impose && etat != TypeEtatCours::Pose)
            continue;
        TypePlaceEtDuree placement;
        FXiCours->GetPlaceEtDuree(cours, placement);
        const double jour = std::floor(FParametresGrille->AjouterJoursOuvres(
            session.DateDebut, int32_t(placement.Place / session.DureeParJour)));
        if (jour >= premierJour && jour <= dernierJour)
            continue;
        if (!ATous && etat == TypeEtatCours::Impose)
            AConseils.ConseilsImposes.Append(conseil);
        else
            AConseils.Conseils.Append(conseil);
    }
}

} // namespace vsm
