#include "model/queries/Requetes_Places.h"

#include "core/calendar/Domaine.h"
#include "core/journal/ChainesRessources.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresLibelle.h"
#include "model/tables/TableAmb_JourFerie.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <cmath>

namespace vsm {

inline constexpr TChaineRessource RS_JourOuvreProche_Le{"RS_JourOuvreProche_Le", u"Le"};
inline constexpr TChaineRessource RS_JourOuvreProche_Ferie{"RS_JourOuvreProche_Ferie", u"est un jour férié"};
inline constexpr TChaineRessource RS_JourOuvreProche_NonOuvre{"RS_JourOuvreProche_NonOuvre",
                                                              u"n'est pas un jour ouvré"};
inline constexpr TChaineRessource RS_JourOuvreProche_HorsAnnee{"RS_JourOuvreProche_HorsAnnee",
                                                               u"est en dehors de l'année scolaire"};

namespace {

constexpr int32_t cNbColonnes = 7;
// Far enough for any date a base may hold, close enough to keep products in 64 bits.
constexpr double cEcartJoursMax = 1.0e12;

int64_t DivisionEntiere(int64_t A, int64_t B) {
    int64_t q = A / B;
    if ((A % B != 0) && ((A < 0) != (B < 0)))
        --q;
    return q;
}

// A place beyond the unsigned range keeps its lowest or highest value.
uint32_t EnPlace(int64_t APlace) { return uint32_t(std::clamp<int64_t>(APlace, 0, int64_t(UINT32_MAX))); }

// Whole days from AOrigine to ADate, both truncated.
int64_t JoursDepuis(TDateTime ADate, TDateTime AOrigine) {
    const double ecart = std::trunc(ADate) - std::trunc(AOrigine);
    if (std::isnan(ecart))
        return 0;
    return int64_t(std::clamp(ecart, -cEcartJoursMax, cEcartJoursMax));
}

} // namespace

TRequetesPlaces::TRequetesPlaces(TBaseXi* ABase, TXiJourFerie* AXiJourFerie, TParametresGrille& AParametresGrille,
                                 TParametresAnnee& AParametresAnnee, TParametresLibelle& AParametresLibelle)
    : TRequetesXi(ABase), FXiJourFerie(AXiJourFerie), FParametresGrille(AParametresGrille),
      FParametresAnnee(AParametresAnnee), FParametresLibelle(AParametresLibelle) {}

// ---------------------------------------------------------------------------
// Grid values

int64_t TRequetesPlaces::P() const { return std::max<int64_t>(FParametresGrille.PlacesParJour(), 1); }

int64_t TRequetesPlaces::PlacesSemaineOuvree() const { return int64_t(FParametresGrille.NombreJoursOuvres()) * P(); }

// The morning's places: the afternoon starts where the absence half-days split.
uint32_t TRequetesPlaces::PlacesMatin() const { return FParametresGrille.PlaceDemiJourneeAbsence(); }

bool TRequetesPlaces::EstColonneOuverte(int32_t AColonne) const { return FParametresGrille.EstColonneOuvree(AColonne); }

int32_t TRequetesPlaces::RangColonne(int32_t AColonne) const {
    int32_t rang = 0;
    for (int32_t c = 0; c < AColonne && c < cNbColonnes; ++c)
        if (EstColonneOuverte(c))
            ++rang;
    return rang;
}

int32_t TRequetesPlaces::ColonneDuRang(int32_t ARang) const {
    int32_t rang = -1;
    for (int32_t c = 0; c < cNbColonnes; ++c)
        if (EstColonneOuverte(c) && ++rang == ARang)
            return c;
    return -1;
}

bool TRequetesPlaces::EstLibre(uint8_t ADemiJournee, int32_t ARang) const {
    // The free half-days are kept by open-day rank.
    return FParametresGrille.EstDemiJourLibre(TypeDemiJournee(ADemiJournee), ARang);
}

bool TRequetesPlaces::EstDansAnnee(TDateTime ADate) const {
    // The day counts, whatever the time of day.
    const TDateTime jour = std::trunc(ADate);
    return FParametresAnnee.PremiereDate() <= jour && jour <= FParametresAnnee.DerniereDate();
}

bool TRequetesPlaces::EstFerie(TDateTime ADate) { return FXiJourFerie->EstFerie(std::trunc(ADate)); }

TDateTime TRequetesPlaces::DateDePlace(int64_t APlace) const {
    return FParametresAnnee.DebutCalendrier() + double(DivisionEntiere(APlace, P()));
}

int64_t TRequetesPlaces::PlaceDeDate(TDateTime ADate) const {
    return JoursDepuis(ADate, FParametresAnnee.DebutCalendrier()) * P();
}

int64_t TRequetesPlaces::PremierePlaceAnnee() const { return PlaceDeDate(FParametresAnnee.PremiereDate()); }

int64_t TRequetesPlaces::DernierePlaceAnnee() const { return PlaceDeDate(FParametresAnnee.DerniereDate()) + P() - 1; }

// ---------------------------------------------------------------------------
// Conversions

uint32_t TRequetesPlaces::GetPlaceDeDate(TDateTime ADate) { return uint32_t(PlaceDeDate(ADate)); }

TDateTime TRequetesPlaces::GetDateDePlace(uint32_t APlace) { return DateDePlace(APlace); }

uint32_t TRequetesPlaces::GetPlaceAnnee(uint32_t APlaceOuvree, int32_t ASemaine) {
    return uint32_t(int64_t(PlaceOuvreeVersPlaceSemaine(APlaceOuvree)) + PlacesSeptJours() * (ASemaine - 1));
}

uint32_t TRequetesPlaces::DecomposerPlaceAnnee(uint32_t APlace, int32_t& ASemaine, bool& AOuvert) {
    const uint32_t place = PlaceSemaineVersPlaceOuvree(uint32_t(APlace % PlacesSeptJours()), AOuvert);
    ASemaine = NumeroSemaineDePlace(APlace);
    return place;
}

int32_t TRequetesPlaces::NumeroSemaineDePlace(uint32_t APlace) { return int32_t(APlace / PlacesSeptJours() + 1); }

uint32_t TRequetesPlaces::PlaceSemaineVersPlaceOuvree(uint32_t APlaceSemaine, bool& AOuvert) {
    const int64_t colonne = APlaceSemaine / P();
    AOuvert = colonne < cNbColonnes && EstColonneOuverte(int32_t(colonne));
    if (!AOuvert)
        return uint32_t(PlacesSemaineOuvree());
    const int32_t fermees = int32_t(colonne) - RangColonne(int32_t(colonne));
    return uint32_t(APlaceSemaine - P() * fermees);
}

uint32_t TRequetesPlaces::PlaceOuvreeVersPlaceSemaine(uint32_t APlaceOuvree) {
    const int64_t rang = APlaceOuvree / P();
    const int32_t colonne = rang < cNbColonnes ? ColonneDuRang(int32_t(rang)) : -1;
    int32_t fermees;
    if (colonne >= 0)
        fermees = colonne - int32_t(rang);
    else
        fermees = cNbColonnes - int32_t(FParametresGrille.NombreJoursOuvres());
    return uint32_t(APlaceOuvree + P() * fermees);
}

TDateTime TRequetesPlaces::GetDateDePlaceEnSemaine(uint32_t APlaceOuvree, int32_t ASemaine) {
    return FParametresAnnee.DebutCalendrier() + 7.0 * (ASemaine - 1) +
           double(PlaceOuvreeVersPlaceSemaine(APlaceOuvree) / P());
}

int32_t TRequetesPlaces::IndiceJourDeDate(TDateTime ADate) { return FParametresGrille.IndiceJourDeDate(ADate); }

int32_t TRequetesPlaces::IndiceJourDePlaceOuvree(uint32_t APlaceOuvree, int32_t& ARang) {
    const int64_t rang = APlaceOuvree / P();
    ARang = int32_t(std::min<int64_t>(rang, INT32_MAX));
    const int32_t colonne = rang < cNbColonnes ? ColonneDuRang(int32_t(rang)) : -1;
    return colonne >= 0 ? colonne : int32_t(FParametresGrille.NombreJoursOuvres());
}

uint32_t TRequetesPlaces::GetPlaceDeHeure(TDateTime AHeure) {
    // The time as the user would read it: written and read back.
    TDateTime t = TimeOf(AHeure);
    TDateTime relue = 0;
    if (TryStrToTime(TimeToStr(t), relue))
        t = relue;
    const uint32_t n = uint32_t(P());
    auto debut = [this](uint32_t k) { return FParametresLibelle.GetHeureLibelleHoraire(H_Debut, k); };
    auto fin = [this](uint32_t k) { return FParametresLibelle.GetHeureLibelleHoraire(H_Fin, k); };
    if (debut(0) > t)
        return 0;
    if (t >= fin(n - 1))
        return n - 1;
    for (uint32_t k = 0; k < n; ++k)
        if (debut(k) <= t && (t < debut(k + 1) || t < fin(k)))
            return k;
    return UINT32_MAX;
}

uint32_t TRequetesPlaces::GetPlaceDeDateHeure(TDateTime ADateHeure) {
    return GetPlaceDeHeure(ADateHeure) + GetPlaceDeDate(ADateHeure);
}

TDateTime TRequetesPlaces::GetDateHeureDePlace(uint32_t APlace, bool AFin) {
    const uint32_t n = uint32_t(P());
    const uint32_t k = APlace % n;
    QString texte;
    if (!AFin)
        texte = FParametresLibelle.GetStrHeurePlace(k);
    else if (k + 1 == n)
        texte = FParametresLibelle.GetStrHeureLibelleHoraire(H_Fin, k);
    else
        texte = FParametresLibelle.GetStrHeurePlace(k + 1);
    // The slot texts are written "8h30"; a text written with the regional
    // time separator ("08:30") is read the same way.
    texte.replace(FormatSettings().TimeSeparator, u'h');
    return GetDateDePlace(APlace) + TParametresLibelle::HeureDepuisTexte(texte);
}

uint32_t TRequetesPlaces::DecalerPlaceDansJour(uint32_t APlace, int32_t ADecalage, bool AFin) {
    const int64_t base = P() * (APlace / P());
    const int64_t n = int64_t(APlace % P()) + ADecalage;
    if (ADecalage < 0)
        return uint32_t(base + std::max<int64_t>(n, AFin ? -1 : 0));
    return uint32_t(n <= P() ? base + n : base + P());
}

uint32_t TRequetesPlaces::PremierePlaceDemiJournee(uint32_t APlace) {
    const int64_t base = P() * (APlace / P());
    return uint32_t(EstApresMidi(APlace) ? base + PlacesMatin() : base);
}

bool TRequetesPlaces::EstPlaceApresMidi(uint32_t APlace) {
    return (APlace % PlacesSeptJours()) % P() >= int64_t(PlacesMatin());
}

bool TRequetesPlaces::EstApresMidi(uint32_t APlace) { return APlace % P() >= int64_t(PlacesMatin()); }

// ---------------------------------------------------------------------------
// Open days and half-days

bool TRequetesPlaces::EstJourOuvre(bool AAvecFeries, TDateTime ADate) {
    return EstDansAnnee(ADate) && EstColonneOuverte(IndiceJourDeDate(ADate)) && !(AAvecFeries && EstFerie(ADate));
}

bool TRequetesPlaces::EstPlaceDeJourOuvre(uint32_t APlace, bool AAvecFeries) {
    return EstJourOuvre(AAvecFeries, GetDateDePlace(APlace));
}

bool TRequetesPlaces::EstDemiJourneeOuvree(uint8_t ADemiJournee, bool AAvecFeries, TDateTime ADate) {
    if (!EstDansAnnee(ADate))
        return false;
    const int32_t colonne = IndiceJourDeDate(ADate);
    return EstColonneOuverte(colonne) && !EstLibre(ADemiJournee, RangColonne(colonne)) &&
           !(AAvecFeries && EstFerie(ADate));
}

bool TRequetesPlaces::EstDemiJourneeLibre(uint32_t APlace) {
    const TDateTime date = GetDateDePlace(APlace);
    if (!EstJourOuvre(false, date))
        return false;
    return EstLibre(EstApresMidi(APlace) ? 1 : 0, RangColonne(IndiceJourDeDate(date)));
}

bool TRequetesPlaces::EstDemiJourneeLibreDePlace(uint32_t APlaceOuvree) {
    const int64_t rang = APlaceOuvree / P();
    return rang < cNbColonnes && EstLibre(EstApresMidi(APlaceOuvree) ? 1 : 0, int32_t(rang));
}

bool TRequetesPlaces::EstPlaceOuvree(uint32_t APlace) {
    return EstPlaceDeJourOuvre(APlace, true) && !EstDemiJourneeLibre(APlace);
}

bool TRequetesPlaces::EstPlaceDeDemiJourneeLibre(uint32_t APlace) {
    return EstPlaceDeJourOuvre(APlace, true) && EstDemiJourneeLibre(APlace);
}

// ---------------------------------------------------------------------------
// Steps and counts

uint32_t TRequetesPlaces::PlaceOuvreeSuivante(uint32_t APlace, bool AParDemiJournee, bool AAvecFeries) {
    const int64_t limite = DernierePlaceAnnee();
    // Places beyond the unsigned range are never open: they only end the walk.
    auto ouverte = [&](int64_t p) {
        if (p > int64_t(UINT32_MAX))
            return false;
        return AParDemiJournee ? EstPlaceOuvree(uint32_t(p)) : EstPlaceDeJourOuvre(uint32_t(p), AAvecFeries);
    };
    int64_t p = int64_t(APlace) + 1;
    TDateTime d = DateDePlace(p);
    for (;;) {
        if (AParDemiJournee && p <= int64_t(UINT32_MAX) && EstPlaceDeDemiJourneeLibre(uint32_t(p))) {
            ++p;
            d = DateDePlace(p);
        }
        if (p > int64_t(UINT32_MAX) || !EstPlaceDeJourOuvre(uint32_t(p), AAvecFeries)) {
            d = d + 1;
            p = PlaceDeDate(d);
        }
        if (ouverte(p) || p >= limite)
            break;
    }
    return EnPlace(p);
}

uint32_t TRequetesPlaces::PlaceOuvreePrecedente(uint32_t APlace, bool AParDemiJournee, bool AAvecFeries) {
    const int64_t limite = PremierePlaceAnnee() + (AParDemiJournee ? int64_t(PlacesMatin()) : P() - 1);
    auto ouverte = [&](int64_t p) {
        if (p < 0)
            return false;
        return AParDemiJournee ? EstPlaceOuvree(uint32_t(p)) : EstPlaceDeJourOuvre(uint32_t(p), AAvecFeries);
    };
    int64_t p = int64_t(APlace) - 1;
    TDateTime d = DateDePlace(p);
    for (;;) {
        if (AParDemiJournee && p >= 0 && EstPlaceDeDemiJourneeLibre(uint32_t(p))) {
            --p;
            d = DateDePlace(p);
        }
        if (p < 0 || !EstPlaceDeJourOuvre(uint32_t(p), AAvecFeries)) {
            d = d - 1;
            p = PlaceDeDate(d) + P() - 1;
        }
        if (ouverte(p) || p < limite)
            break;
    }
    return EnPlace(p);
}

uint32_t TRequetesPlaces::PlaceOuvreeOuSuivante(uint32_t APlace, bool AAvecFeries) {
    return EstPlaceDeJourOuvre(APlace, AAvecFeries) ? APlace : PlaceOuvreeSuivante(APlace, false, AAvecFeries);
}

uint32_t TRequetesPlaces::PlaceOuvreeOuPrecedente(uint32_t APlace, bool AAvecFeries) {
    return EstPlaceDeJourOuvre(APlace, AAvecFeries) ? APlace : PlaceOuvreePrecedente(APlace, false, AAvecFeries);
}

uint32_t TRequetesPlaces::PlaceTravailleeOuSuivante(uint32_t APlace) {
    return EstPlaceOuvree(APlace) ? APlace : PlaceOuvreeSuivante(APlace, true, true);
}

uint32_t TRequetesPlaces::PlaceTravailleeOuPrecedente(uint32_t APlace) {
    return EstPlaceOuvree(APlace) ? APlace : PlaceOuvreePrecedente(APlace, true, true);
}

int32_t TRequetesPlaces::NombrePlacesTravaillees(uint32_t APremiere, uint32_t ADerniere) {
    // No place outside the school year is open: the walk keeps to it (a
    // window may run to the end of the unsigned range).
    const int64_t premiere = std::max<int64_t>(APremiere, PremierePlaceAnnee());
    const int64_t derniere = std::min<int64_t>(ADerniere, std::min<int64_t>(DernierePlaceAnnee(), UINT32_MAX));
    int32_t nombre = 0;
    for (int64_t p = std::max<int64_t>(premiere, 0); p <= derniere; ++p)
        if (EstPlaceOuvree(uint32_t(p)))
            ++nombre;
    return nombre;
}

int32_t TRequetesPlaces::NombrePlacesDeJoursOuvres(uint32_t APremiere, uint32_t ADerniere, bool AAvecFeries) {
    const int64_t premiere = std::max<int64_t>(APremiere, PremierePlaceAnnee());
    const int64_t derniere = std::min<int64_t>(ADerniere, std::min<int64_t>(DernierePlaceAnnee(), UINT32_MAX));
    int32_t nombre = 0;
    for (int64_t p = std::max<int64_t>(premiere, 0); p <= derniere; ++p)
        if (EstPlaceDeJourOuvre(uint32_t(p), AAvecFeries))
            ++nombre;
    return nombre;
}

int32_t TRequetesPlaces::NombreDemiJourneesOuvrees(bool AAvecFeries, TDateTime ADateDebut, TDateTime ADateFin) {
    // Only the days of the school year can count (the end may be the open end of time).
    const TDateTime debut = std::max(std::trunc(ADateDebut), FParametresAnnee.PremiereDate());
    const TDateTime fin = std::min(std::trunc(ADateFin), std::trunc(FParametresAnnee.DerniereDate()));
    int32_t nombre = 0;
    for (TDateTime d = debut; d <= fin; d += 1)
        for (uint8_t h = 0; h <= 1; ++h)
            if (EstDemiJourneeOuvree(h, AAvecFeries, d))
                ++nombre;
    return nombre;
}

bool TRequetesPlaces::DecomposerIntervallePlaces(uint32_t APremiere, uint32_t ADerniere, uint32_t& APlacePremiere,
                                                 int32_t& ASemainePremiere, uint32_t& APlaceDerniere,
                                                 int32_t& ASemaineDerniere) {
    int64_t a = APremiere;
    int64_t b = ADerniere;
    bool ouvertPremiere = false;
    bool ouvertDerniere = false;
    // Without any open column no place is open: one look at each end is enough.
    const bool aucunJour = FParametresGrille.NombreJoursOuvres() == 0;
    do {
        APlacePremiere = DecomposerPlaceAnnee(uint32_t(a), ASemainePremiere, ouvertPremiere);
        ++a;
    } while (!ouvertPremiere && a <= b && !aucunJour);
    do {
        APlaceDerniere = DecomposerPlaceAnnee(uint32_t(b), ASemaineDerniere, ouvertDerniere);
        --b;
    } while (!ouvertDerniere && b >= a && !aucunJour);
    return ouvertPremiere && ouvertDerniere;
}

void TRequetesPlaces::GetDomaineJoursNonOuvres(uint32_t APlaceOuvree, const TypeDomaine& ADomaine,
                                               TypeDomaine& AResultat) {
    TypeDomaine resultat;
    for (int32_t w = 1; w <= 52; ++w) {
        if (!ADomaine.Contient(w))
            continue;
        const TDateTime date = GetDateDePlaceEnSemaine(APlaceOuvree, w);
        if (!EstDansAnnee(date) || EstFerie(date))
            resultat.AjouterSemaine(w);
    }
    AResultat = resultat;
}

// ---------------------------------------------------------------------------
// School days near a date

TDateTime TRequetesPlaces::JourOuvreProche(bool AEnArriere, bool AAvecMessage, TDateTime ADate, QString& AMessage,
                                           TDateTime ABorneInf, TDateTime ABorneSup) {
    AMessage.clear();
    TDateTime inf = ABorneInf;
    TDateTime sup = ABorneSup;
    if (inf == 0) {
        inf = FParametresAnnee.PremiereDate();
        sup = FParametresAnnee.DerniereDate();
    }
    const TChaineRessource* raison = nullptr;
    if (!EstDansAnnee(ADate))
        raison = &RS_JourOuvreProche_HorsAnnee;
    else if (EstFerie(ADate))
        raison = &RS_JourOuvreProche_Ferie;
    else if (!EstColonneOuverte(IndiceJourDeDate(ADate)))
        raison = &RS_JourOuvreProche_NonOuvre;
    if (!raison || ADate == 0)
        return std::trunc(ADate);
    if (AAvecMessage)
        AMessage = ChargerChaineRessource(RS_JourOuvreProche_Le) + QLatin1Char(' ') + DateToStr(ADate) +
                   QLatin1Char(' ') + ChargerChaineRessource(*raison);

    const TDateTime depart = std::clamp(ADate, inf, std::max(inf, sup));
    // No day outside the school year is a school day: a walk that leaves it
    // is sure to reach its bound, where it stops (the bound may be the open
    // end of time).
    auto marcher = [&](int APas, TDateTime& AJour) {
        AJour = depart;
        while (inf <= AJour && AJour <= sup && !EstJourOuvre(true, AJour)) {
            const TDateTime jour = std::trunc(AJour);
            const bool sortie =
                APas > 0 ? jour > FParametresAnnee.DerniereDate() : jour < FParametresAnnee.PremiereDate();
            if (sortie) {
                AJour = APas > 0 ? depart + std::floor(sup - depart) + 1 : depart - std::floor(depart - inf) - 1;
                break;
            }
            AJour += APas;
        }
        return inf <= AJour && AJour <= sup;
    };
    const int pas = AEnArriere ? -1 : 1;
    TDateTime jour = depart;
    if (!marcher(pas, jour))
        marcher(-pas, jour);
    return std::trunc(jour);
}

TDateTime TRequetesPlaces::GetJourOuvreProche(bool AEnArriere, TDateTime ADate, TDateTime ABorneInf,
                                              TDateTime ABorneSup) {
    QString message;
    return JourOuvreProche(AEnArriere, false, ADate, message, ABorneInf, ABorneSup);
}

TDateTime TRequetesPlaces::AjouterJoursOuvres(int32_t ANombre, TDateTime ADate) {
    const TDateTime fin = FParametresAnnee.DerniereDate();
    TDateTime d = ADate;
    if (d < fin)
        // Past the year's end no day is open: the rest of the count changes nothing.
        for (int32_t i = 0; i < ANombre && d <= fin; ++i) {
            d += 1;
            while (!EstJourOuvre(true, d) && d <= fin)
                d += 1;
        }
    return FParametresAnnee.RamenerDansAnnee(d);
}

TDateTime TRequetesPlaces::RetrancherJoursOuvres(int32_t ANombre, TDateTime ADate) {
    const TDateTime debut = FParametresAnnee.PremiereDate();
    TDateTime d = ADate;
    if (d > debut)
        for (int32_t i = 0; i < ANombre && d >= debut; ++i) {
            d -= 1;
            while (!EstJourOuvre(true, d) && d >= debut)
                d -= 1;
        }
    return FParametresAnnee.RamenerDansAnnee(d);
}

namespace {

// Lower case then a capital first letter, on the letters a to z only.
QString NomDeMois(const QString& ANom) {
    QString nom = ANom;
    for (QChar& c : nom)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    if (!nom.isEmpty() && nom[0] >= u'a' && nom[0] <= u'z')
        nom[0] = QChar(nom[0].unicode() - (u'a' - u'A'));
    return nom;
}

} // namespace

bool TRequetesPlaces::GetMoisDeLAnnee(TypeListeString& ANoms, TypeListeIntervalDatetime& AIntervalles,
                                      TDateTime ADate) {
    ANoms.Clear();
    AIntervalles.Clear();
    const TDateTime date = FParametresAnnee.RamenerDansAnnee(ADate);
    const TDateTime debutAnnee = FParametresAnnee.PremiereDate();
    const int32_t annee0 = YearOf(debutAnnee);
    const int32_t mois0 = MonthOf(debutAnnee);
    const int32_t mois1 = MonthOf(date);
    const int32_t annee1 = YearOf(FParametresAnnee.DerniereDate());

    auto ajouter = [&](int32_t AAnnee, int32_t AMois) {
        TDateTime premier = 0;
        if (!TryEncodeDate(AAnnee, AMois, 1, premier) || premier > date)
            return;
        const TDateTime dernier = EncodeDate(AAnnee, AMois, DaysInAMonth(AAnnee, AMois));
        ANoms.Append(NomDeMois(FormatSettings().LongMonthNames[AMois]));
        TypeIntervalDateTime i;
        i.Initialiser(GetJourOuvreProche(false, premier, debutAnnee, date),
                      GetJourOuvreProche(true, dernier, debutAnnee, date));
        AIntervalles.Append(i);
    };
    if (mois0 >= mois1) {
        for (int32_t m = mois0; m <= 12; ++m)
            ajouter(annee0, m);
        for (int32_t m = 1; m <= mois1; ++m)
            ajouter(annee1, m);
    } else {
        for (int32_t m = mois0; m <= mois1; ++m)
            ajouter(annee0, m);
    }
    return ANoms.Count() > 0 && ANoms.Count() == AIntervalles.Count();
}

} // namespace vsm
