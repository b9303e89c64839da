#include "model/queries/Requetes_AbsenceEleve.h"

#include "model/queries/Requetes_CoursDEleve.h"
#include "model/queries/Requetes_Dispense.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAbsenceEleve.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_AbsenceEleve.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_MotifAbsenceEleve.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <cmath>

namespace vsm {

namespace {

// A value of the two-bit filters: 1 lets a False flag through, 2 a True one.
bool PasseFiltre(bool AValeur, uint8_t AFiltre) { return (AFiltre & (AValeur ? 2 : 1)) != 0; }

// Half to the even neighbour.
int32_t Arrondi(double AValeur) { return int32_t(std::nearbyint(AValeur)); }

} // namespace

TRequetesAbsenceEleve::TRequetesAbsenceEleve(TBaseXi* ABase, TXiAbsenceEleve* AXiAbsenceEleve,
                                             TXiMotifAbsenceEleve* AXiMotifAbsenceEleve, TXiCours* AXiCours,
                                             TParametresAbsenceEleve* AParametresAbsenceEleve,
                                             TParametresGrille* AParametresGrille, TParametresAnnee* AParametresAnnee,
                                             TRequetesCoursDEleve* ARequetesCoursDEleve,
                                             TRequetesPlaces* ARequetesPlaces, TRequetesDispense* ARequetesDispense)
    : TRequetesXi(ABase), FXiAbsenceEleve(AXiAbsenceEleve), FXiMotifAbsenceEleve(AXiMotifAbsenceEleve),
      FXiCours(AXiCours), FParametresAbsenceEleve(AParametresAbsenceEleve), FParametresGrille(AParametresGrille),
      FParametresAnnee(AParametresAnnee), FRequetesCoursDEleve(ARequetesCoursDEleve),
      FRequetesPlaces(ARequetesPlaces), FRequetesDispense(ARequetesDispense) {}

uint32_t TRequetesAbsenceEleve::P() const { return std::max<uint32_t>(1, FParametresGrille->PlacesParJour()); }

uint32_t TRequetesAbsenceEleve::M() const { return std::min(FParametresGrille->PlaceDemiJourneeAbsence(), P()); }

TypeFermeturesDemiJournees TRequetesAbsenceEleve::FermeturesDeLaGrille() const {
    TypeFermeturesDemiJournees fermetures{};
    for (int32_t r = 0; r < 7; ++r) {
        fermetures[std::size_t(r)] = FParametresGrille->EstDemiJourLibre(Matin, r);
        fermetures[std::size_t(7 + r)] = FParametresGrille->EstDemiJourLibre(ApresMidi, r);
    }
    return fermetures;
}

uint32_t TRequetesAbsenceEleve::PremierePlaceDemiJournee(uint32_t APlace) const {
    const uint32_t debutJour = P() * (APlace / P());
    return APlace % P() >= M() ? debutJour + M() : debutJour;
}

bool TRequetesAbsenceEleve::EstMotifDispense(uint32_t AMotif) {
    TypeMotifAbsenceEleve motif;
    return AMotif != 0 && FXiMotifAbsenceEleve->LireArticleSiExiste(AMotif, motif) && motif.Dispense;
}

// ---------------------------------------------------------------------------
// Real end

uint32_t TRequetesAbsenceEleve::PlaceFinReelle(uint32_t AAbsence) {
    TypeAbsenceEleve absence;
    if (!FXiAbsenceEleve->LireArticleSiExiste(AAbsence, absence))
        return 0;
    return PlaceFinReelleDe(absence);
}

uint32_t TRequetesAbsenceEleve::PlaceFinReelleDe(const TypeAbsenceEleve& AAbsence) {
    if (AAbsence.PlaceFin != cPlaceFinAbsenceOuverte)
        return AAbsence.PlaceFin;
    const TDateTime maintenant = Now();
    if (maintenant < FParametresAnnee->DebutCalendrier())
        return 0;
    // No place after the school year's last day is open: the step back
    // starts there at the latest.
    const int64_t derniere =
        int64_t(FRequetesPlaces->GetPlaceDeDate(std::trunc(FParametresAnnee->DerniereDate()))) + P() - 1;
    int64_t place = std::min<int64_t>(FRequetesPlaces->GetPlaceDeDateHeure(maintenant), derniere);
    while (place > 0 && !FRequetesPlaces->EstPlaceOuvree(uint32_t(place)))
        --place;
    return place > 0 ? uint32_t(place) : 0;
}

// ---------------------------------------------------------------------------
// Half-days

void TRequetesAbsenceEleve::CoursDansDemiJournees(uint32_t AEleve, TDateTime ADate, bool& AMatin, bool& AApresMidi) {
    AMatin = false;
    AApresMidi = false;
    const uint32_t debut = FRequetesPlaces->GetPlaceDeDate(ADate);
    TCardinalDynArray cours;
    FRequetesCoursDEleve->GetListeCoursDEleveEntrePlaces(AEleve, debut, debut + P() - 1,
                                                         cModificationsSaufSuperposition, cStatutsEnseignement,
                                                         cParentesSansPeres, GAEV_SansImportance, cours);
    for (uint32_t c : cours) {
        if (FRequetesDispense->EstDispenseDuCours(AEleve, c, ADate) || !FXiCours->ExisteArticle(c))
            continue;
        TypePlaceEtDuree placement;
        FXiCours->GetPlaceEtDuree(c, placement);
        const uint32_t place = FXiCours->PlaceReelle(c);
        if (FRequetesPlaces->EstApresMidi(place))
            AApresMidi = true;
        else {
            AMatin = true;
            if (FRequetesPlaces->EstApresMidi(place + std::max<uint32_t>(placement.Duree, 1) - 1))
                AApresMidi = true;
        }
        if (AMatin && AApresMidi)
            return;
    }
}

bool TRequetesAbsenceEleve::BornesConsiderees(const TypeAbsenceEleve& AAbsence, uint32_t ADebutFenetre,
                                              uint32_t AFinFenetre, uint32_t& ADebut, uint32_t& AFin,
                                              TDateTime& AJourDebut, TDateTime& AJourFin) {
    // Only the days of the school year can be open: bounding the places to
    // the year first changes no count and keeps the day walks short.
    const int64_t premiereAnnee = FRequetesPlaces->GetPlaceDeDate(std::trunc(FParametresAnnee->PremiereDate()));
    const int64_t derniereAnnee =
        int64_t(FRequetesPlaces->GetPlaceDeDate(std::trunc(FParametresAnnee->DerniereDate()))) + P() - 1;
    const int64_t debut = std::max<int64_t>({AAbsence.PlaceDebut, ADebutFenetre, premiereAnnee});
    const int64_t fin = std::min<int64_t>({PlaceFinReelleDe(AAbsence), AFinFenetre, derniereAnnee});
    if (fin < debut || std::max(AAbsence.PlaceDebut, ADebutFenetre) > std::min(PlaceFinReelleDe(AAbsence), AFinFenetre))
        return false;
    ADebut = uint32_t(debut);
    AFin = uint32_t(fin);
    AJourDebut = std::trunc(FRequetesPlaces->GetDateDePlace(ADebut));
    AJourFin = std::trunc(FRequetesPlaces->GetDateDePlace(AFin));
    if (!FRequetesPlaces->EstJourOuvre(true, AJourFin)) {
        do {
            AJourFin -= 1;
            if (AJourFin < AJourDebut)
                return false;
        } while (!FRequetesPlaces->EstJourOuvre(true, AJourFin));
        AFin = FRequetesPlaces->GetPlaceDeDate(AJourFin) + P() - 1;
    }
    if (!FRequetesPlaces->EstJourOuvre(true, AJourDebut)) {
        while (AJourDebut < AJourFin && !FRequetesPlaces->EstJourOuvre(true, AJourDebut))
            AJourDebut += 1;
        ADebut = FRequetesPlaces->GetPlaceDeDate(AJourDebut);
    }
    return true;
}

uint32_t TRequetesAbsenceEleve::NombreDemiJourneesBrutes(uint32_t AAbsence, uint32_t ADebutFenetre,
                                                         uint32_t AFinFenetre,
                                                         const TypeFermeturesDemiJournees& AFermetures) {
    TypeAbsenceEleve absence;
    if (!FXiAbsenceEleve->LireArticleSiExiste(AAbsence, absence))
        return 0;
    uint32_t debut = 0;
    uint32_t fin = 0;
    TDateTime jourDebut = 0;
    TDateTime jourFin = 0;
    if (!BornesConsiderees(absence, ADebutFenetre, AFinFenetre, debut, fin, jourDebut, jourFin))
        return 0;
    const bool avecCours = FParametresAbsenceEleve->PriseEnCompteCoursCalculDansDJ();
    uint32_t nombre = 0;
    for (TDateTime jour = jourDebut; jour <= jourFin; jour += 1) {
        if (!FRequetesPlaces->EstJourOuvre(true, jour))
            continue;
        const uint32_t s = FRequetesPlaces->GetPlaceDeDate(jour);
        const uint32_t premiere = jour == jourDebut ? debut : s;
        const uint32_t derniere = jour == jourFin ? fin : s + P() - 1;
        const int32_t rang = FParametresGrille->RangJourOuvreDeDate(jour);
        if (rang < 0 || rang > 6)
            continue;
        bool matin = true;
        bool apresMidi = true;
        if (avecCours)
            CoursDansDemiJournees(absence.NumeroEleve, jour, matin, apresMidi);
        if (matin && premiere < s + M() && !AFermetures[std::size_t(rang)])
            ++nombre;
        if (apresMidi && derniere >= s + M() && !AFermetures[std::size_t(7 + rang)])
            ++nombre;
    }
    return nombre;
}

uint32_t TRequetesAbsenceEleve::NombreDemiJourneesBrutesDansPeriode(uint32_t AAbsence, uint32_t ADebutFenetre,
                                                                    uint32_t AFinFenetre) {
    return NombreDemiJourneesBrutes(AAbsence, ADebutFenetre, AFinFenetre, FermeturesDeLaGrille());
}

uint32_t TRequetesAbsenceEleve::NombreDemiJourneesBrutesAvecFermetures(uint32_t AAbsence,
                                                                       const TypeFermeturesDemiJournees& AFermetures) {
    return NombreDemiJourneesBrutes(AAbsence, 0, 0xFFFFFFFFu, AFermetures);
}

uint32_t TRequetesAbsenceEleve::NombreDemiJourneesBrutesTotal(uint32_t AAbsence) {
    return NombreDemiJourneesBrutes(AAbsence, 0, 0xFFFFFFFFu, FermeturesDeLaGrille());
}

int32_t TRequetesAbsenceEleve::DemiJourneesCalculees(uint32_t AAbsence, uint32_t ADebutFenetre, uint32_t AFinFenetre,
                                                     const TypeFermeturesDemiJournees& AFermetures) {
    TypeAbsenceEleve absence;
    if (!FXiAbsenceEleve->LireArticleSiExiste(AAbsence, absence))
        return 0;
    uint32_t debut = 0;
    uint32_t fin = 0;
    TDateTime jourDebut = 0;
    TDateTime jourFin = 0;
    if (!BornesConsiderees(absence, ADebutFenetre, AFinFenetre, debut, fin, jourDebut, jourFin))
        return 0;
    const int64_t p = P();
    const int64_t mp = M();
    const bool avecCours = FParametresAbsenceEleve->PriseEnCompteCoursCalculDansDJ();
    // Whether a run of places in that half-day of that date counts.
    auto compte = [&](TDateTime AJour, bool AApresMidi) {
        if (!FRequetesPlaces->EstJourOuvre(true, AJour))
            return false;
        const int32_t rang = FParametresGrille->RangJourOuvreDeDate(AJour);
        if (rang < 0 || rang > 6 || AFermetures[std::size_t(AApresMidi ? 7 + rang : rang)])
            return false;
        if (!avecCours)
            return true;
        bool matin = false;
        bool apresMidi = false;
        CoursDansDemiJournees(absence.NumeroEleve, AJour, matin, apresMidi);
        return AApresMidi ? apresMidi : matin;
    };
    int64_t m = 0;
    int64_t a = 0;
    const int64_t d = debut;
    const int64_t l = fin;
    if (jourDebut == jourFin) {
        const int64_t s = FRequetesPlaces->GetPlaceDeDate(jourDebut);
        if (d < s + mp && compte(jourDebut, false))
            m += l < s + mp ? l - d + 1 : s + mp - d;
        if (l >= s + mp && compte(jourDebut, true))
            a += d <= s + mp ? l - (s + mp) + 1 : l - d + 1;
    } else {
        TDateTime premierJourPlein = jourDebut;
        TDateTime dernierJourPlein = jourFin;
        const int64_t sDebut = FRequetesPlaces->GetPlaceDeDate(jourDebut);
        if (d != sDebut) {
            if (d < sDebut + mp) {
                if (compte(jourDebut, false))
                    m += sDebut + mp - d;
                if (compte(jourDebut, true))
                    a += p - mp;
            } else if (compte(jourDebut, true))
                a += sDebut + p - d;
            premierJourPlein += 1;
        }
        const int64_t sFin = FRequetesPlaces->GetPlaceDeDate(jourFin);
        if (l != sFin + p - 1) {
            if (l >= sFin + mp) {
                if (compte(jourFin, false))
                    m += mp;
                if (compte(jourFin, true))
                    a += l - (sFin + mp) + 1;
            } else if (compte(jourFin, false))
                m += l - sFin + 1;
            dernierJourPlein -= 1;
        }
        for (TDateTime jour = premierJourPlein; jour <= dernierJourPlein; jour += 1) {
            if (compte(jour, false))
                m += mp;
            if (compte(jour, true))
                a += p - mp;
        }
    }
    // Places of courses the student is exempted from are not absences.
    TypePlacesDispensees dispensees;
    FRequetesDispense->CompterPlacesDispenseesDEleve(absence.NumeroEleve, dispensees,
                                                     FRequetesPlaces->GetDateHeureDePlace(debut, false),
                                                     FRequetesPlaces->GetDateHeureDePlace(fin + 1, false));
    const int64_t e = dispensees.NombrePlaces;
    const int64_t em = dispensees.NombrePlacesMatin;
    if (em <= m)
        m -= em;
    if (e - em <= a)
        a -= e - em;
    // A grid without morning or afternoon places counts nothing for that half.
    const double matin = mp > 0 ? 100.0 * double(m) / double(mp) : 0.0;
    const double apresMidi = p - mp > 0 ? 100.0 * double(a) / double(p - mp) : 0.0;
    return Arrondi(matin + apresMidi);
}

int32_t TRequetesAbsenceEleve::DemiJourneesCalculeesTotal(uint32_t AAbsence) {
    return DemiJourneesCalculees(AAbsence, 0, 0xFFFFFFFFu, FermeturesDeLaGrille());
}

int32_t TRequetesAbsenceEleve::DemiJourneesCalculeesAvecFermetures(uint32_t AAbsence,
                                                                   const TypeFermeturesDemiJournees& AFermetures) {
    return DemiJourneesCalculees(AAbsence, 0, 0xFFFFFFFFu, AFermetures);
}

int32_t TRequetesAbsenceEleve::DemiJourneesCalculeesDansPeriode(uint32_t AAbsence, uint32_t ADebutFenetre,
                                                                uint32_t AFinFenetre) {
    return DemiJourneesCalculees(AAbsence, ADebutFenetre, AFinFenetre, FermeturesDeLaGrille());
}

// ---------------------------------------------------------------------------
// Counted length

int32_t TRequetesAbsenceEleve::DureeDecompteeAvecFermetures(uint32_t AAbsence,
                                                            const TypeFermeturesDemiJournees& AFermetures) {
    TypeAbsenceEleve absence;
    if (!FXiAbsenceEleve->LireArticleSiExiste(AAbsence, absence) || EstMotifDispense(absence.NumeroMotif))
        return 0;
    if (FParametresAbsenceEleve->DemiJourneeBruteBulletin())
        return 100 * int32_t(NombreDemiJourneesBrutesAvecFermetures(AAbsence, AFermetures));
    return DemiJourneesCalculeesAvecFermetures(AAbsence, AFermetures);
}

int32_t TRequetesAbsenceEleve::DureeDecomptee(uint32_t AAbsence) {
    return DureeDecompteeAvecFermetures(AAbsence, FermeturesDeLaGrille());
}

bool TRequetesAbsenceEleve::EstDansLaDemiJourneeDeLaPrecedente(uint32_t AAbsence, bool AParFin) {
    TypeAbsenceEleve absence;
    if (!FXiAbsenceEleve->LireArticleSiExiste(AAbsence, absence))
        return false;
    // The student's absences by start place: the one before this one there.
    TCardinalDynArray absences;
    FXiAbsenceEleve->GetNumerosParNumeroEleve(absence.NumeroEleve, absences);
    const auto position = std::find(absences.begin(), absences.end(), AAbsence);
    if (position == absences.end() || position == absences.begin())
        return false;
    TypeAbsenceEleve precedente;
    if (!FXiAbsenceEleve->LireArticleSiExiste(*(position - 1), precedente) ||
        precedente.NumeroEleve != absence.NumeroEleve)
        return false;
    const uint32_t reference = PremierePlaceDemiJournee(AParFin ? PlaceFinReelleDe(absence) : absence.PlaceDebut);
    return PremierePlaceDemiJournee(PlaceFinReelleDe(precedente)) == reference &&
           !EstMotifDispense(precedente.NumeroMotif);
}

// ---------------------------------------------------------------------------
// Report-card half-days

int64_t TRequetesAbsenceEleve::NombrePlacesOuvertes(uint32_t ADebut, uint32_t AFin) {
    const int64_t premiereAnnee = FRequetesPlaces->GetPlaceDeDate(std::trunc(FParametresAnnee->PremiereDate()));
    const int64_t derniereAnnee =
        int64_t(FRequetesPlaces->GetPlaceDeDate(std::trunc(FParametresAnnee->DerniereDate()))) + P() - 1;
    int64_t nombre = 0;
    for (int64_t place = std::max<int64_t>(ADebut, premiereAnnee); place <= std::min<int64_t>(AFin, derniereAnnee);
         ++place)
        if (FRequetesPlaces->EstPlaceOuvree(uint32_t(place)))
            ++nombre;
    return nombre;
}

int32_t TRequetesAbsenceEleve::DemiJourneesBulletinDansPeriode(uint32_t AAbsence, uint32_t ADebutFenetre,
                                                               uint32_t AFinFenetre) {
    try {
        TypeAbsenceEleve absence;
        if (!FXiAbsenceEleve->LireArticleSiExiste(AAbsence, absence))
            return 0;
        const int32_t b = absence.DemiJourneesBulletin;
        const uint32_t finReelle = PlaceFinReelleDe(absence);
        const uint32_t debut = std::max(absence.PlaceDebut, ADebutFenetre);
        const uint32_t fin = std::min(finReelle, AFinFenetre);
        if (fin < debut)
            return 0;
        const bool bruts = b == 100 * int32_t(NombreDemiJourneesBrutesTotal(AAbsence));
        if (debut == absence.PlaceDebut && fin == finReelle) {
            if (!bruts)
                return b;
            return std::max(0, b - (EstDansLaDemiJourneeDeLaPrecedente(AAbsence, false) ? 100 : 0));
        }
        if (bruts)
            return 100 * int32_t(NombreDemiJourneesBrutesDansPeriode(AAbsence, ADebutFenetre, AFinFenetre));
        if (b == DemiJourneesCalculeesTotal(AAbsence))
            return DemiJourneesCalculeesDansPeriode(AAbsence, ADebutFenetre, AFinFenetre);
        // A value typed by hand is shared out in proportion to the open places.
        const int64_t total = NombrePlacesOuvertes(absence.PlaceDebut, finReelle);
        if (total == 0)
            return 0;
        return Arrondi(double(b) * double(NombrePlacesOuvertes(debut, fin)) / double(total));
    } catch (...) {
        return 0;
    }
}

int32_t TRequetesAbsenceEleve::NombreDemiJourneesBulletin(uint32_t AEleve, uint32_t ADebutFenetre,
                                                          uint32_t AFinFenetre, bool ASansMotifsDispense,
                                                          uint8_t AFiltreRecevable, uint8_t AFiltreReglee) {
    return NombreDemiJourneesBulletinDeMotifs(AEleve, ADebutFenetre, AFinFenetre, ASansMotifsDispense,
                                              AFiltreRecevable, AFiltreReglee, TCardinalDynArray());
}

int32_t TRequetesAbsenceEleve::NombreDemiJourneesBulletinDeMotifs(uint32_t AEleve, uint32_t ADebutFenetre,
                                                                  uint32_t AFinFenetre, bool ASansMotifsDispense,
                                                                  uint8_t AFiltreRecevable, uint8_t AFiltreReglee,
                                                                  const TCardinalDynArray& AMotifs) {
    TCardinalDynArray absences;
    FXiAbsenceEleve->GetNumerosParNumeroEleve(AEleve, absences);
    int64_t somme = 0;
    for (uint32_t n : absences) {
        TypeAbsenceEleve absence;
        if (!FXiAbsenceEleve->LireArticleSiExiste(n, absence))
            continue;
        if ((ASansMotifsDispense && EstMotifDispense(absence.NumeroMotif)) ||
            !PasseFiltre(absence.MotifRecevable, AFiltreRecevable) || !PasseFiltre(absence.Reglee, AFiltreReglee))
            continue;
        if (!AMotifs.empty() && std::find(AMotifs.begin(), AMotifs.end(), absence.NumeroMotif) == AMotifs.end())
            continue;
        somme += DemiJourneesBulletinDansPeriode(n, ADebutFenetre, AFinFenetre);
    }
    return int32_t(somme / 100);
}

// ---------------------------------------------------------------------------
// Consecutive absences

bool TRequetesAbsenceEleve::SontConsecutives(const TypeAbsenceEleve& AAbsence, const TypeAbsenceEleve& APrecedente) {
    if (AAbsence.NumeroMotif != APrecedente.NumeroMotif || AAbsence.NumeroEleve != APrecedente.NumeroEleve ||
        AAbsence.DTSignalementFamille != 0 || AAbsence.DTSignalementAcademie != 0 ||
        APrecedente.DTSignalementFamille != 0 || APrecedente.DTSignalementAcademie != 0)
        return false;
    if (uint64_t(APrecedente.PlaceFin) + 1 == AAbsence.PlaceDebut)
        return true;
    const uint32_t p = P();
    if (APrecedente.PlaceFin == cPlaceFinAbsenceOuverte || APrecedente.PlaceFin % p != p - 1 ||
        AAbsence.PlaceDebut % p != 0)
        return false;
    // The next open weekday after the earlier absence's last day.
    int64_t jour = APrecedente.PlaceFin / p + 1;
    int32_t pas = 0;
    while (!FParametresGrille->EstColonneOuvree(int32_t(jour % 7))) {
        if (++pas > 7)
            return false; // no open weekday at all
        ++jour;
    }
    // Then past the closed half-days that follow it.
    if (p >= 2) {
        const TypeFermeturesDemiJournees fermetures = FermeturesDeLaGrille();
        int64_t q = APrecedente.PlaceFin;
        while (true) {
            const int64_t suivante = q + 1;
            const TDateTime date = FRequetesPlaces->GetDateDePlace(uint32_t(suivante));
            const int32_t colonne = int32_t((suivante / p) % 7);
            if (!FParametresGrille->EstColonneOuvree(colonne) || !FParametresAnnee->EstDansAnneeScolaire(date))
                break;
            const int32_t rang = FParametresGrille->RangJourOuvre(colonne);
            const bool apresMidi = uint32_t(suivante % p) >= M();
            if (rang < 0 || rang > 6 || !fermetures[std::size_t(apresMidi ? 7 + rang : rang)])
                break;
            q += p / 2;
            jour = q / p + 1;
        }
    }
    return int64_t(AAbsence.PlaceDebut / p) <= jour;
}

} // namespace vsm
