#include "model/settings/ParametresGrille.h"

#include "core/calendar/Calendrier.h"

#include <cmath>

namespace vsm {

namespace {

bool ColonneValide(int64_t AColonne) { return AColonne >= 0 && AColonne < TParametresGrille::NombreColonnes; }
bool ServiceValide(int64_t AService) { return AService >= 0 && AService < cNbServicesDP; }
bool InterClasseValide(int64_t AInterClasse) { return AInterClasse == 1 || AInterClasse == 2; }
bool SemaineValide(int64_t ASemaine) { return ASemaine >= 1 && ASemaine <= 52; }

int32_t Modulo7(int32_t A) { return ((A % 7) + 7) % 7; }

// The day number of a date (whole part).
TDateTime Jour(TDateTime ADate) { return std::floor(ADate); }

} // namespace

TParametresGrille::TParametresGrille() {
    TypeParametresGrilleNouvelleBase defaut;
    defaut.InitSelonPays();
    InitialiserDepuis(defaut);
}

TParametresGrille::~TParametresGrille() = default;

// ---------------------------------------------------------------------------
// New base

void TParametresGrille::Initialiser() {
    TypeParametresGrilleNouvelleBase p;
    p.InitSelonPays();
    InitialiserDepuis(p);
}

void TParametresGrille::InitialiserDepuis(const TypeParametresGrilleNouvelleBase& AParametres) {
    FSequencesParJour = AParametres.SequencesParJour;
    FPlacesParSequence = AParametres.PlacesParSequence;
    FDureeSequence = AParametres.DureeSequence;
    FPremierJourSemaine = AParametres.PremierJourSemaine;
    FJoursOuvres = AParametres.JoursOuvres;
    CalculerDerives();
    for (int32_t c = 0; c < NombreColonnes; ++c)
        FJoursConcernesDemiPension[std::size_t(c)] = uint32_t(c + 1) <= FNombreJoursOuvres;
    FJourneeContinue = false;
    CalculerDemiPension(true);
    FPlaceDemiJourneeAbsence = FDemiPensionFin;
    FInterClasseActive = {false, false};
    FInterClassePlace = {255, 255};
    FJoursLibres = ParametresSelonPays().JoursLibresDef;
    FAvecHeuresPleinesApresMidi = false;
    FGrilleImposeeparTEV = false;
}

// ---------------------------------------------------------------------------
// Derived values

void TParametresGrille::CalculerDerives() {
    FNombreJoursOuvres = 0;
    for (bool j : FJoursOuvres)
        FNombreJoursOuvres += j ? 1 : 0;
    if (FSequencesParJour == 0 || FPlacesParSequence == 0 || FNombreJoursOuvres == 0)
        return;
    FPlacesParJour = FSequencesParJour * FPlacesParSequence;
    FDernierePlaceJour = int32_t(FPlacesParJour) - 1;
    FDureePlace = FDureeSequence / double(FPlacesParSequence);
    FDernierIndiceJourOuvre = int32_t(FNombreJoursOuvres) - 1;
    FPlacesParSemaine = FNombreJoursOuvres * FPlacesParJour;
    FDernierePlaceSemaine = int32_t(FPlacesParSemaine) - 1;
    FIndiceMotDernierePlace = FPlacesParSemaine / 32;
    FNombreMotsSemaine = FIndiceMotDernierePlace + 1;
    FDureeSequenceMinutes = int32_t(std::lround(FDureeSequence.FValeur * MinsPerDay));
    FDureePlaceMinutes = int32_t(std::lround(FDureePlace.FValeur * MinsPerDay));
    FPlacesSeptJours = FPlacesParJour * 7;
}

void TParametresGrille::CalculerDemiPension(bool AAutoriserJourneeContinue) {
    if (FJourneeContinue) {
        FDemiPensionDebut = FPlacesParJour;
        FDemiPensionFin = FPlacesParJour;
    } else {
        // Places in four hours, up to the next whole place; a place without
        // length never fits.
        bool tientDansLaJournee = false;
        int64_t m = 0;
        if (FDureePlace.FValeur > 0) {
            const double q = (1.0 / 6) / FDureePlace.FValeur;
            const double r = std::round(q);
            const double places = std::fabs(q - r) < 1e-9 ? r : std::ceil(q);
            if (places < double(FPlacesParJour)) {
                m = int64_t(places);
                tientDansLaJournee = true;
            }
        }
        if (!tientDansLaJournee) {
            if (AAutoriserJourneeContinue) {
                FJourneeContinue = true;
                CalculerDemiPension(false);
                return;
            }
            m = std::max<int64_t>(0, int64_t(FPlacesParJour) - int64_t(FPlacesParSequence));
        }
        FDemiPensionDebut = uint32_t(m);
        FDemiPensionFin = uint32_t(m + FPlacesParSequence);
    }
    FDemiPensionActivation = false;
    FDemiPensionActivationRepartition = false;
    for (TypeServiceDemiPension& s : FServicesDemiPension) {
        s.DebutService = FDemiPensionDebut;
        s.FinService = FDemiPensionDebut + 1;
        s.Effectif = 0;
        s.Remplissage = TypeRemplissage();
        s.Actif = false;
    }
}

// ---------------------------------------------------------------------------
// Values

TypeJoursSemaine TParametresGrille::JoursOuvres() const {
    TypeJoursSemaine jours = 0;
    for (int32_t i = 0; i < NombreColonnes; ++i)
        if (FJoursOuvres[std::size_t(i)])
            jours = TypeJoursSemaine(jours | 1u << i);
    return jours;
}

bool TParametresGrille::EstColonneOuvree(int32_t AColonne) const {
    return ColonneValide(AColonne) && FJoursOuvres[std::size_t(AColonne)];
}

const TypeServiceDemiPension& TParametresGrille::ServiceDemiPension(TServicesDP AService) const {
    return FServicesDemiPension.at(AService);
}

bool TParametresGrille::InterClasseActive(TypeInterClasseDemiJournee AInterClasse) const {
    return InterClasseValide(AInterClasse) && FInterClasseActive[AInterClasse - 1u];
}

uint8_t TParametresGrille::InterClassePlace(TypeInterClasseDemiJournee AInterClasse) const {
    return InterClasseValide(AInterClasse) ? FInterClassePlace[AInterClasse - 1u] : uint8_t(255);
}

bool TParametresGrille::EstDemiJourLibre(TypeDemiJournee ADemiJournee, int32_t AColonne) const {
    return ADemiJournee <= ApresMidi && ColonneValide(AColonne) && FJoursLibres[ADemiJournee][std::size_t(AColonne)];
}

// ---------------------------------------------------------------------------
// Days and dates

int32_t TParametresGrille::JourSemaineVersIndiceJour(int32_t AJourSemaine) const {
    int32_t c = AJourSemaine - int32_t(FPremierJourSemaine);
    if (AJourSemaine < int32_t(FPremierJourSemaine))
        c += 7;
    return c;
}

int32_t TParametresGrille::IndiceJourVersJourSemaine(int32_t AIndiceJour) const {
    int32_t j = AIndiceJour + int32_t(FPremierJourSemaine);
    if (j > 7)
        j -= 7;
    return j;
}

int32_t TParametresGrille::IndiceJourDeDate(TDateTime ADate) const {
    return JourSemaineVersIndiceJour(DayOfWeek(ADate));
}

int32_t TParametresGrille::ColonneDeJourLundi(int32_t AJour) const {
    return Modulo7(AJour - int32_t(FPremierJourSemaine) + 9);
}

bool TParametresGrille::EstJourOuvre(TDateTime ADate) const { return EstColonneOuvree(IndiceJourDeDate(ADate)); }

int32_t TParametresGrille::RangJourOuvre(int32_t AIndiceJour) const {
    int32_t rang = AIndiceJour;
    for (int32_t c = 1; c <= AIndiceJour && c < NombreColonnes; ++c)
        if (!FJoursOuvres[std::size_t(c)])
            --rang;
    return rang;
}

int32_t TParametresGrille::RangJourOuvreDeDate(TDateTime ADate) const { return RangJourOuvre(IndiceJourDeDate(ADate)); }

int32_t TParametresGrille::IndiceJourDuRangOuvre(int32_t ARang) const {
    int32_t rang = -1;
    for (int32_t c = 0; c < NombreColonnes; ++c)
        if (FJoursOuvres[std::size_t(c)] && ++rang == ARang)
            return c;
    return ARang;
}

int32_t TParametresGrille::JourSemaineDuRangOuvre(int32_t ARang) const {
    return IndiceJourVersJourSemaine(IndiceJourDuRangOuvre(ARang));
}

int32_t TParametresGrille::DernierJourOuvre() const {
    for (int32_t c = NombreColonnes - 1; c >= 0; --c)
        if (FJoursOuvres[std::size_t(c)])
            return c;
    return -1;
}

TDateTime TParametresGrille::AjouterJoursOuvres(TDateTime ADate, int32_t ANombre) const {
    if (JoursOuvres() == 0)
        return ADate + ANombre;
    TDateTime d = ADate;
    for (int32_t i = 0; i < ANombre; ++i) {
        d += 1;
        while (!EstJourOuvre(d))
            d += 1;
    }
    return d;
}

TDateTime TParametresGrille::DebutSemaine(TDateTime ADate) const {
    const TDateTime jour = Jour(ADate);
    return jour - Modulo7(DayOfWeek(jour) - int32_t(FPremierJourSemaine));
}

TDateTime TParametresGrille::FinSemaine(TDateTime ADate) const {
    const TDateTime jour = Jour(ADate);
    const int32_t dernier = Modulo7(int32_t(FPremierJourSemaine) - 2) + 1; // the day before the first
    return jour + Modulo7(dernier - DayOfWeek(jour));
}

int32_t TParametresGrille::NombreJoursOuvresEntre(TDateTime ADateDebut, TDateTime ADateFin) const {
    const TDateTime debut = Jour(ADateDebut);
    const TDateTime fin = Jour(ADateFin);
    if (debut > fin)
        return 0;
    const int64_t jours = int64_t(fin - debut) + 1;
    int64_t total = (jours / 7) * FNombreJoursOuvres;
    for (int64_t i = (jours / 7) * 7; i < jours; ++i)
        if (EstJourOuvre(debut + double(i)))
            ++total;
    return int32_t(total);
}

QString TParametresGrille::GetStrJour(int32_t AIndiceJour, bool ANomLong) const {
    return TMethodesCalendrier::NumeroJourToStr(IndiceJourVersJourSemaine(AIndiceJour), ANomLong);
}

// ---------------------------------------------------------------------------
// Places

int32_t TParametresGrille::NombrePlacesDeDuree(TypeDuree ADuree) const { return TypeDuree::Div(ADuree, FDureePlace); }

bool TParametresGrille::EstPlaceDemiJourneeLibre(uint32_t APlaceSemaine) const {
    if (FPlacesParJour == 0)
        return false;
    const uint32_t p = APlaceSemaine % FPlacesParJour;
    const int32_t colonne = int32_t(APlaceSemaine / FPlacesParJour);
    return EstDemiJourLibre(p >= FPlaceDemiJourneeAbsence ? ApresMidi : Matin, colonne);
}

bool TParametresGrille::EstPlaceLibreDemiPension(uint32_t APlaceSemaine) const {
    if (FPlacesParJour == 0)
        return false;
    const uint32_t p = APlaceSemaine % FPlacesParJour;
    const int32_t colonne = int32_t(APlaceSemaine / FPlacesParJour);
    const bool matin = EstDemiJourLibre(Matin, colonne);
    const bool apresMidi = EstDemiJourLibre(ApresMidi, colonne);
    return (p < FDemiPensionDebut && matin) || (p >= FDemiPensionFin && apresMidi) || (matin && apresMidi);
}

uint8_t TParametresGrille::JoursDemiPensionEnEnsemble() const {
    uint8_t jours = 0;
    for (uint32_t i = 0; i < FNombreJoursOuvres && i < uint32_t(NombreColonnes); ++i)
        if (FJoursConcernesDemiPension[i])
            jours = uint8_t(jours | 1u << i);
    return jours;
}

// ---------------------------------------------------------------------------
// Setters

void TParametresGrille::SetPlacesParSequence(uint32_t AValeur) {
    if (AValeur == FPlacesParSequence)
        return;
    SauvegarderAvantModification();
    FPlacesParSequence = AValeur;
    JournaliserValeur(cIndexPlacesParSequence, CreerParametreCardinal(AValeur));
    CalculerDerives();
}

void TParametresGrille::SetSequencesParJour(uint32_t AValeur) {
    if (AValeur == FSequencesParJour)
        return;
    SauvegarderAvantModification();
    FSequencesParJour = AValeur;
    JournaliserValeur(cIndexSequencesParJour, CreerParametreCardinal(AValeur));
    CalculerDerives();
}

void TParametresGrille::SetDureeSequence(TypeDuree AValeur) {
    if (AValeur.FValeur == FDureeSequence.FValeur)
        return;
    SauvegarderAvantModification();
    FDureeSequence = AValeur;
    JournaliserValeur(cIndexDureeSequence, CreerParametreReal(AValeur.FValeur));
    CalculerDerives();
}

void TParametresGrille::SetPremierJourSemaine(uint32_t AValeur) {
    if (AValeur == FPremierJourSemaine)
        return;
    SauvegarderAvantModification();
    FPremierJourSemaine = AValeur;
    JournaliserValeur(cIndexPremierJourSemaine, CreerParametreCardinal(AValeur));
    CalculerDerives();
}

void TParametresGrille::SetJoursOuvres(const TypeJoursOuvres& AJours) {
    TArrayParametres liste;
    for (int32_t c = 0; c < NombreColonnes; ++c)
        if (AJours[std::size_t(c)] != FJoursOuvres[std::size_t(c)])
            liste.push_back(CreerParametreBooleen(AJours[std::size_t(c)], QStringLiteral("JO%1").arg(c)));
    if (!liste.empty()) {
        SauvegarderAvantModification();
        FJoursOuvres = AJours;
        if (!SansJournalisation())
            JournaliserModification(cIndexJoursOuvres, liste);
    }
    CalculerDerives();
    if (!liste.empty())
        NotifierApresModification(QStringLiteral("JOURSOUVRES"), &FJoursOuvres);
}

void TParametresGrille::SetDemiPensionActivation(bool AActivation, bool ARepartition) {
    TArrayParametres liste;
    if (AActivation != FDemiPensionActivation)
        liste.push_back(CreerParametreBooleen(AActivation, QStringLiteral("AC")));
    if (ARepartition != FDemiPensionActivationRepartition)
        liste.push_back(CreerParametreBooleen(ARepartition, QStringLiteral("AR")));
    if (liste.empty())
        return;
    SauvegarderAvantModification();
    FDemiPensionActivation = AActivation;
    FDemiPensionActivationRepartition = ARepartition;
    if (!SansJournalisation())
        JournaliserModification(cIndexDemiPensionActivation, liste);
}

void TParametresGrille::SetDemiPension(uint32_t ADebut, uint32_t AFin) {
    TArrayParametres liste;
    if (ADebut != FDemiPensionDebut)
        liste.push_back(CreerParametreCardinal(ADebut, QStringLiteral("DB")));
    if (AFin != FDemiPensionFin)
        liste.push_back(CreerParametreCardinal(AFin, QStringLiteral("FN")));
    if (liste.empty())
        return;
    SauvegarderAvantModification();
    FDemiPensionDebut = ADebut;
    FDemiPensionFin = AFin;
    if (!SansJournalisation())
        JournaliserModification(cIndexDemiPension, liste);
}

void TParametresGrille::SetBornesService(TServicesDP AService, uint32_t ADebut, uint32_t AFin) {
    if (!ServiceValide(AService))
        return;
    TypeServiceDemiPension& s = FServicesDemiPension[AService];
    TArrayParametres liste{CreerParametreCardinal(AService, QStringLiteral("NS"))};
    if (ADebut != s.DebutService)
        liste.push_back(CreerParametreCardinal(ADebut, QStringLiteral("DE")));
    if (AFin != s.FinService)
        liste.push_back(CreerParametreCardinal(AFin, QStringLiteral("FI")));
    if (liste.size() <= 1)
        return;
    SauvegarderAvantModification();
    s.DebutService = ADebut;
    s.FinService = AFin;
    if (!SansJournalisation())
        JournaliserModification(cIndexBornesService, liste);
}

void TParametresGrille::SetEffectifService(TServicesDP AService, uint32_t AEffectif) {
    if (!ServiceValide(AService) || FServicesDemiPension[AService].Effectif == AEffectif)
        return;
    SauvegarderAvantModification();
    FServicesDemiPension[AService].Effectif = AEffectif;
    if (!SansJournalisation())
        JournaliserModification(cIndexEffectifService, {CreerParametreCardinal(AService, QStringLiteral("NS")),
                                                        CreerParametreCardinal(AEffectif, QStringLiteral("EF"))});
}

void TParametresGrille::SetServiceActif(TServicesDP AService, bool AActif) {
    if (!ServiceValide(AService) || FServicesDemiPension[AService].Actif == AActif)
        return;
    SauvegarderAvantModification();
    FServicesDemiPension[AService].Actif = AActif;
    if (!SansJournalisation())
        JournaliserModification(cIndexServiceActif, {CreerParametreCardinal(AService, QStringLiteral("NS")),
                                                     CreerParametreBooleen(AActif, QStringLiteral("SA"))});
}

void TParametresGrille::SetRemplissage(TServicesDP AService, int32_t ASemaine, int32_t AColonne, uint32_t AValeur) {
    if (!ServiceValide(AService) || !SemaineValide(ASemaine) || !ColonneValide(AColonne))
        return;
    uint32_t& cellule =
        FServicesDemiPension[AService].Remplissage.Valeurs[std::size_t(ASemaine - 1)][std::size_t(AColonne)];
    if (cellule == AValeur)
        return;
    SauvegarderAvantModification();
    cellule = AValeur;
    if (!SansJournalisation())
        JournaliserModification(cIndexRemplissage, {CreerParametreCardinal(AService, QStringLiteral("NS")),
                                                    CreerParametreCardinal(uint32_t(ASemaine), QStringLiteral("SE")),
                                                    CreerParametreCardinal(uint32_t(AColonne), QStringLiteral("JO")),
                                                    CreerParametreCardinal(AValeur, QStringLiteral("VA"))});
}

void TParametresGrille::SetRemplissageService(TServicesDP AService, const TypeRemplissage& ARemplissage) {
    if (!ServiceValide(AService))
        return;
    for (int32_t s = 1; s <= 52; ++s)
        for (int32_t c = 0; c < NombreColonnes; ++c)
            SetRemplissage(AService, s, c, ARemplissage.Valeurs[std::size_t(s - 1)][std::size_t(c)]);
}

void TParametresGrille::DesactiverServicesDepuis(uint32_t ANumero) {
    bool unActif = false;
    for (uint32_t s = ANumero; s < uint32_t(cNbServicesDP); ++s)
        unActif = unActif || FServicesDemiPension[s].Actif;
    if (!unActif)
        return;
    SauvegarderAvantModification();
    for (uint32_t s = ANumero; s < uint32_t(cNbServicesDP); ++s)
        FServicesDemiPension[s].Actif = false;
    if (!SansJournalisation())
        JournaliserModification(cIndexDesactiverServices, {CreerParametreCardinal(ANumero, QStringLiteral("NF"))});
}

void TParametresGrille::SetJourneeContinue(bool AValeur) {
    if (AValeur == FJourneeContinue)
        return;
    SauvegarderAvantModification();
    FJourneeContinue = AValeur;
    JournaliserValeur(cIndexJourneeContinue, CreerParametreBooleen(AValeur));
    CalculerDemiPension(false);
}

void TParametresGrille::SetJourConcerneDemiPension(int32_t AColonne, bool AValeur) {
    if (!ColonneValide(AColonne) || FJoursConcernesDemiPension[std::size_t(AColonne)] == AValeur)
        return;
    SauvegarderAvantModification();
    FJoursConcernesDemiPension[std::size_t(AColonne)] = AValeur;
    if (!SansJournalisation())
        JournaliserModification(cIndexJoursConcernesDemiPension,
                                {CreerParametreCardinal(uint32_t(AColonne), QStringLiteral("JO")),
                                 CreerParametreBooleen(AValeur, QStringLiteral("VA"))});
}

void TParametresGrille::SetInterClasseActive(TypeInterClasseDemiJournee AInterClasse, bool AValeur) {
    if (!InterClasseValide(AInterClasse) || FInterClasseActive[AInterClasse - 1u] == AValeur)
        return;
    SauvegarderAvantModification();
    FInterClasseActive[AInterClasse - 1u] = AValeur;
    if (!SansJournalisation())
        JournaliserModification(cIndexInterClasseActive, {CreerParametreCardinal(AInterClasse, QStringLiteral("IN")),
                                                          CreerParametreBooleen(AValeur, QStringLiteral("AC"))});
}

void TParametresGrille::SetInterClassePlace(TypeInterClasseDemiJournee AInterClasse, uint8_t APlace) {
    if (!InterClasseValide(AInterClasse) || FInterClassePlace[AInterClasse - 1u] == APlace)
        return;
    SauvegarderAvantModification();
    FInterClassePlace[AInterClasse - 1u] = APlace;
    if (!SansJournalisation())
        JournaliserModification(cIndexInterClassePlace, {CreerParametreCardinal(AInterClasse, QStringLiteral("IN")),
                                                         CreerParametreInteger(APlace, QStringLiteral("PL"))});
}

void TParametresGrille::SetJourLibre(TypeDemiJournee ADemiJournee, int32_t AColonne, bool AValeur) {
    if (ADemiJournee > ApresMidi || !ColonneValide(AColonne) ||
        FJoursLibres[ADemiJournee][std::size_t(AColonne)] == AValeur)
        return;
    SauvegarderAvantModification();
    FJoursLibres[ADemiJournee][std::size_t(AColonne)] = AValeur;
    if (!SansJournalisation())
        JournaliserModification(cIndexJoursLibres, {CreerParametreCardinal(ADemiJournee, QStringLiteral("ND")),
                                                    CreerParametreCardinal(uint32_t(AColonne), QStringLiteral("NJ")),
                                                    CreerParametreBooleen(AValeur, QStringLiteral("VA"))});
}

void TParametresGrille::SetAvecHeuresPleinesApresMidi(bool AValeur) {
    if (AValeur == FAvecHeuresPleinesApresMidi)
        return;
    SauvegarderAvantModification();
    FAvecHeuresPleinesApresMidi = AValeur;
    JournaliserValeur(cIndexAvecHeuresPleinesApresMidi, CreerParametreBooleen(AValeur));
}

void TParametresGrille::SetGrilleImposeeparTEV(bool AValeur) {
    if (AValeur == FGrilleImposeeparTEV)
        return;
    SauvegarderAvantModification();
    FGrilleImposeeparTEV = AValeur;
    JournaliserValeur(cIndexGrilleImposeeparTEV, CreerParametreBooleen(AValeur));
}

void TParametresGrille::SetPlaceDemiJourneeAbsence(uint32_t AValeur) {
    if (AValeur == FPlaceDemiJourneeAbsence)
        return;
    SauvegarderAvantModification();
    FPlaceDemiJourneeAbsence = AValeur;
    JournaliserValeur(cIndexPlaceDemiJourneeAbsence, CreerParametreCardinal(AValeur));
}

// ---------------------------------------------------------------------------
// Replay

void TParametresGrille::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    const QString sansNom;
    switch (AIndex) {
    case cIndexPlacesParSequence:
        SetPlacesParSequence(AParametres.GetCardinal(sansNom));
        break;
    case cIndexSequencesParJour:
        SetSequencesParJour(AParametres.GetCardinal(sansNom));
        break;
    case cIndexDureeSequence:
        SetDureeSequence(TypeDuree(AParametres.GetReal(sansNom)));
        break;
    case cIndexPremierJourSemaine:
        SetPremierJourSemaine(AParametres.GetCardinal(sansNom));
        break;
    case cIndexRemplissage: {
        const uint32_t service = AParametres.GetCardinal(QStringLiteral("NS"));
        const uint32_t semaine = AParametres.GetCardinal(QStringLiteral("SE"));
        const uint32_t colonne = AParametres.GetCardinal(QStringLiteral("JO"));
        const uint32_t valeur = AParametres.GetCardinal(QStringLiteral("VA"));
        if (ServiceValide(service) && SemaineValide(semaine) && ColonneValide(colonne))
            SetRemplissage(TServicesDP(service), int32_t(semaine), int32_t(colonne), valeur);
        break;
    }
    case cIndexServiceActif: {
        const uint32_t service = AParametres.GetCardinal(QStringLiteral("NS"));
        if (ServiceValide(service))
            SetServiceActif(TServicesDP(service), AParametres.GetBoolean(QStringLiteral("SA")));
        break;
    }
    case cIndexDesactiverServices:
        DesactiverServicesDepuis(AParametres.GetCardinal(QStringLiteral("NF")));
        break;
    case cIndexEffectifService: {
        const uint32_t service = AParametres.GetCardinal(QStringLiteral("NS"));
        if (ServiceValide(service))
            SetEffectifService(TServicesDP(service), AParametres.GetCardinal(QStringLiteral("EF")));
        break;
    }
    case cIndexBornesService: {
        const uint32_t service = AParametres.GetCardinal(QStringLiteral("NS"));
        if (!ServiceValide(service))
            break;
        uint32_t debut = FServicesDemiPension[service].DebutService;
        uint32_t fin = FServicesDemiPension[service].FinService;
        AParametres.TryGetCardinal(QStringLiteral("DE"), debut);
        AParametres.TryGetCardinal(QStringLiteral("FI"), fin);
        SetBornesService(TServicesDP(service), debut, fin);
        break;
    }
    case cIndexDemiPension: {
        uint32_t debut = FDemiPensionDebut;
        uint32_t fin = FDemiPensionFin;
        AParametres.TryGetCardinal(QStringLiteral("DB"), debut);
        AParametres.TryGetCardinal(QStringLiteral("FN"), fin);
        SetDemiPension(debut, fin);
        break;
    }
    case cIndexDemiPensionActivation: {
        bool activation = FDemiPensionActivation;
        bool repartition = FDemiPensionActivationRepartition;
        AParametres.TryGetBoolean(QStringLiteral("AC"), activation);
        AParametres.TryGetBoolean(QStringLiteral("AR"), repartition);
        SetDemiPensionActivation(activation, repartition);
        break;
    }
    case cIndexJourneeContinue:
        SetJourneeContinue(AParametres.GetBoolean(sansNom));
        break;
    case cIndexJoursConcernesDemiPension: {
        const uint32_t colonne = AParametres.GetCardinal(QStringLiteral("JO"));
        if (ColonneValide(colonne))
            SetJourConcerneDemiPension(int32_t(colonne), AParametres.GetBoolean(QStringLiteral("VA")));
        break;
    }
    case cIndexInterClasseActive: {
        const uint32_t interClasse = AParametres.GetCardinal(QStringLiteral("IN"));
        if (InterClasseValide(interClasse))
            SetInterClasseActive(TypeInterClasseDemiJournee(interClasse), AParametres.GetBoolean(QStringLiteral("AC")));
        break;
    }
    case cIndexInterClassePlace: {
        const uint32_t interClasse = AParametres.GetCardinal(QStringLiteral("IN"));
        const int32_t place = AParametres.GetInteger(QStringLiteral("PL"));
        if (InterClasseValide(interClasse) && place >= 0 && place <= 255)
            SetInterClassePlace(TypeInterClasseDemiJournee(interClasse), uint8_t(place));
        break;
    }
    case cIndexJoursLibres: {
        const uint32_t demiJournee = AParametres.GetCardinal(QStringLiteral("ND"));
        const uint32_t colonne = AParametres.GetCardinal(QStringLiteral("NJ"));
        if (demiJournee <= ApresMidi && ColonneValide(colonne))
            SetJourLibre(TypeDemiJournee(demiJournee), int32_t(colonne), AParametres.GetBoolean(QStringLiteral("VA")));
        break;
    }
    case cIndexAvecHeuresPleinesApresMidi:
        SetAvecHeuresPleinesApresMidi(AParametres.GetBoolean(sansNom));
        break;
    case cIndexGrilleImposeeparTEV:
        SetGrilleImposeeparTEV(AParametres.GetBoolean(sansNom));
        break;
    case cIndexJoursOuvres: {
        TypeJoursOuvres jours = FJoursOuvres;
        for (int32_t c = 0; c < NombreColonnes; ++c)
            AParametres.TryGetBoolean(QStringLiteral("JO%1").arg(c), jours[std::size_t(c)]);
        SetJoursOuvres(jours);
        break;
    }
    case cIndexPlaceDemiJourneeAbsence:
        SetPlaceDemiJourneeAbsence(AParametres.GetCardinal(sansNom));
        break;
    default:
        break;
    }
}

} // namespace vsm
