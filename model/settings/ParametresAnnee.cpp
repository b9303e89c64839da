#include "model/settings/ParametresAnnee.h"

#include "core/calendar/Calendrier.h"
#include "core/calendar/ListeIntervalDateTime.h"
#include "core/calendar/MethodesDomaine.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresSelonPays.h"
#include "model/settings/RecuperateurDatesAnneeScolaireZone.h"

#include <algorithm>
#include <cmath>

namespace vsm {

namespace {

TDateTime Jour(TDateTime ADate) { return std::floor(ADate); }

bool FrequenceValide(int64_t AFrequence) { return AFrequence >= 0 && AFrequence < 3; }
bool PeriodeValide(int64_t APeriode) { return APeriode >= 0 && APeriode < cNbPeriodesNotationOfficielles; }

TDateTime PremierJourDuMois(TDateTime ADate) {
    uint16_t a, m, j;
    DecodeDate(ADate, a, m, j);
    return EncodeDate(a, m, 1);
}

TypeFrequencePlace Autre(TypeFrequencePlace AFrequence) {
    return AFrequence == TypeFrequencePlace::QZ1 ? TypeFrequencePlace::QZ2 : TypeFrequencePlace::QZ1;
}

void Placer(TypeDomainesFrequences& ADomaines, int32_t ASemaine, TypeFrequencePlace AFrequence) {
    ADomaines[AFrequence].AjouterSemaine(ASemaine);
    ADomaines[Autre(AFrequence)].EnleverSemaine(ASemaine);
    ADomaines[TypeFrequencePlace::H].AjouterSemaine(ASemaine);
}

} // namespace

// ---------------------------------------------------------------------------
// Alternating weeks

TypeDomainesFrequences RepartirFrequences(const TypeDomaine& AExclues) {
    TypeDomainesFrequences d;
    d[TypeFrequencePlace::H] = DomaineIntervalle(1, 52) - AExclues;
    bool premiere = true;
    for (int32_t s = 1; s <= 52; ++s)
        if (d[TypeFrequencePlace::H].Contient(s)) {
            d[premiere ? TypeFrequencePlace::QZ1 : TypeFrequencePlace::QZ2].AjouterSemaine(s);
            premiere = !premiere;
        }
    return d;
}

void RealternerFrequences(TypeDomainesFrequences& ADomaines, int32_t ASemaine, const TypeDomaine& AExclues) {
    TypeFrequencePlace courante = TypeFrequencePlace::QZ2;
    for (int32_t s = ASemaine; s >= 1; --s) {
        if (ADomaines[TypeFrequencePlace::QZ1].Contient(s)) {
            courante = TypeFrequencePlace::QZ1;
            break;
        }
        if (ADomaines[TypeFrequencePlace::QZ2].Contient(s)) {
            courante = TypeFrequencePlace::QZ2;
            break;
        }
    }
    for (int32_t s = std::max(ASemaine + 1, 1); s <= 52; ++s) {
        if (AExclues.Contient(s))
            continue;
        courante = Autre(courante);
        Placer(ADomaines, s, courante);
    }
}

void AffecterFrequenceSemaine(TypeDomainesFrequences& ADomaines, int32_t ASemaine, TypeFrequencePlace AFrequence,
                              const TypeDomaine& AExclues, bool ARepercuter) {
    if (ASemaine < 1 || ASemaine > 52 || AExclues.Contient(ASemaine) || AFrequence == TypeFrequencePlace::H)
        return;
    Placer(ADomaines, ASemaine, AFrequence);
    if (ARepercuter)
        RealternerFrequences(ADomaines, ASemaine, AExclues);
}

// ---------------------------------------------------------------------------
// Default dates

void DatesAnneeScolaireParDefaut(TDateTime& ADebut, TDateTime& AFin, bool& ADepuisVacances) {
    ADebut = EncodeDate(CurrentYear(), 9, 1);
    AFin = ADebut + 363;
    ADepuisVacances = false;
    TRecuperateurDatesAnneeScolaireZone vacances(TypeZoneDeVacances::ZoneA, AFin, ADebut);
    if (vacances.LesVacancesScolairesSontDefinies()) {
        const TDateTime debut = vacances.GetDateDebutAnneeScolaire();
        const TDateTime fin = vacances.GetDateFinAnneeScolaire();
        // Holidays that do not frame the year leave the default dates.
        if (debut > 0 && fin > debut) {
            ADebut = debut;
            AFin = fin;
            ADepuisVacances = true;
        }
    }
}

// ---------------------------------------------------------------------------
// Object

TParametresAnnee::TParametresAnnee(TParametresGrille* AGrille) : FGrille(AGrille) {}

TParametresAnnee::~TParametresAnnee() = default;

void TParametresAnnee::Initialiser() {
    TDateTime premiere, derniere;
    bool depuisVacances;
    DatesAnneeScolaireParDefaut(premiere, derniere, depuisVacances);
    if (!depuisVacances && FGrille) {
        const double decalage = Jour(premiere) - FGrille->DebutSemaine(premiere);
        const double avance = decalage == 0 ? 0 : 7 - decalage;
        premiere += avance;
        derniere += avance;
    }
    FPremiereDate = premiere;
    FDerniereDate = derniere;
    CalculerCalendrier();
    FNombreSemaines = uint32_t(ParametresSelonPays().NombreSemainesParDefaut);
    FDomainesFrequences = RepartirFrequences(DomaineIntervalle(1, 52) - FDomaineAnnee);
    FCouleursFrequences = {0, 3718890, 16763289};
    FFrequencesActives = true;
    CalculerDatesPeriodesNotation();
    FDateNotationDebut = FPremiereDate;
    FDateNotationFin = FDerniereDate;
    FAnneeScolaire = TMethodesCalendrier::StrAnneeScolaire(FPremiereDate);
}

void TParametresAnnee::CalculerCalendrier() {
    if (FGrille) {
        FDebutCalendrier = FGrille->DebutSemaine(FPremiereDate);
        FFinCalendrier = FGrille->FinSemaine(FDerniereDate);
    } else {
        FDebutCalendrier = Jour(FPremiereDate);
        FFinCalendrier = Jour(FDerniereDate);
    }
    if (FFinCalendrier - FDebutCalendrier >= 364) {
        FFinCalendrier = FDebutCalendrier + 363;
        FDerniereDate = FFinCalendrier;
    }
    const int32_t n = TMethodesCalendrier::NumeroSemaine(FFinCalendrier, FDebutCalendrier, false);
    FDomaineAnnee = n > 51 ? DomaineIntervalle(1, 52) : DomaineIntervalle(1, n);
}

void TParametresAnnee::CalculerDatesPeriodesNotation() {
    const int64_t l = int64_t(Jour(FDerniereDate) - Jour(FPremiereDate));
    const int64_t q = l / 4;
    const int64_t h = l / 2;
    auto fin = [this](TypePeriodeNotationOfficielle p) -> TDateTime& {
        return FDateFinPeriodeNotation[std::size_t(p)];
    };
    fin(TypePeriodeNotationOfficielle::PremierTrimestre) = FPremiereDate + double(q);
    fin(TypePeriodeNotationOfficielle::SecondTrimestre) = FPremiereDate + double(2 * q);
    fin(TypePeriodeNotationOfficielle::TroisiemeTrimestre) = FDerniereDate;
    fin(TypePeriodeNotationOfficielle::PremierSemestre) = FPremiereDate + double(h);
    fin(TypePeriodeNotationOfficielle::SecondSemestre) = FDerniereDate;
    fin(TypePeriodeNotationOfficielle::PeriodeContinue) = FDerniereDate;
}

// ---------------------------------------------------------------------------
// Values

const TypeDomaine& TParametresAnnee::DomaineFrequence(TypeFrequencePlace AFrequence) const {
    return FDomainesFrequences[AFrequence];
}

int32_t TParametresAnnee::CouleurFrequence(TypeFrequencePlace AFrequence) const {
    return FCouleursFrequences.at(std::size_t(AFrequence));
}

TDateTime TParametresAnnee::GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle APeriode) const {
    return FDateFinPeriodeNotation.at(std::size_t(APeriode));
}

// ---------------------------------------------------------------------------
// Weeks and dates

int32_t TParametresAnnee::NumeroSemaineDeDate(TDateTime ADate, bool& ADansAnnee) const {
    const TDateTime jour = Jour(ADate);
    ADansAnnee = false;
    if (jour < FDebutCalendrier)
        return 0;
    if (jour > FFinCalendrier)
        return TMethodesCalendrier::NumeroSemaine(FFinCalendrier, FDebutCalendrier, false);
    ADansAnnee = jour >= Jour(FPremiereDate) && jour <= Jour(FDerniereDate);
    return TMethodesCalendrier::NumeroSemaine(jour, FDebutCalendrier, false);
}

int32_t TParametresAnnee::NumeroSemaineDeDate(TDateTime ADate) const {
    bool dansAnnee;
    return NumeroSemaineDeDate(ADate, dansAnnee);
}

int32_t TParametresAnnee::NumeroSemaineAujourdhui() const { return NumeroSemaineDeDate(RamenerDansAnnee(0)); }

TDateTime TParametresAnnee::DateDebutSemaine(int32_t ANumeroSemaine) const {
    return ANumeroSemaine == 0 ? 0 : FDebutCalendrier + 7.0 * (ANumeroSemaine - 1);
}

void TParametresAnnee::DatesDuDomaine(const TypeDomaine& ADomaine, TDateTime& ADebut, TDateTime& AFin) const {
    if (ADomaine.EstVide()) {
        ADebut = FDerniereDate;
        AFin = FDerniereDate;
        return;
    }
    ADebut = std::max(FDebutCalendrier + 7.0 * (ADomaine.PremiereSemaine() - 1), FPremiereDate);
    AFin = std::min(FDebutCalendrier + 7.0 * ADomaine.DerniereSemaine() - 1, FDerniereDate);
}

TIntervalDatetimeDynArray TParametresAnnee::IntervallesDuDomaine(const TypeDomaine& ADomaine) const {
    std::vector<TypeIntervalDateTime> intervalles;
    for (const TypeDomaine& d : IntervallesDe(ADomaine)) {
        TypeIntervalDateTime i;
        DatesDuDomaine(d, i.DateDebut, i.DateFin);
        intervalles.push_back(i);
    }
    return FusionnerIntervalles(TIntervalDatetimeDynArray(std::span<const TypeIntervalDateTime>(intervalles)));
}

TypeDomaine TParametresAnnee::DomaineDepuisDates(TDateTime ADateDebut, TDateTime ADateFin) const {
    return TMethodesDomaine::CreerDepuisDates(ADateDebut, ADateFin, FDebutCalendrier);
}

TDateTime TParametresAnnee::RamenerDansAnnee(TDateTime ADate) const {
    const TDateTime date = ADate == 0 ? Date() : ADate;
    return std::clamp(date, FPremiereDate, std::max(FPremiereDate, FDerniereDate));
}

bool TParametresAnnee::EstDansAnneeScolaire(TDateTime ADate) const {
    return FPremiereDate <= ADate && ADate <= FDerniereDate;
}

TDateTime TParametresAnnee::DebutMoisDansAnnee(TDateTime ADate) const {
    const TDateTime date = ADate == 0 ? RamenerDansAnnee(0) : ADate;
    return std::max(PremierJourDuMois(date), FPremiereDate);
}

TDateTime TParametresAnnee::DebutTrimestreDeDate(TDateTime ADate) const {
    const TDateTime date = ADate == 0 ? Date() : ADate;
    const TDateTime fin1 = GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierTrimestre);
    const TDateTime fin2 = GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::SecondTrimestre);
    if (date <= fin1)
        return FPremiereDate;
    if (date <= fin2)
        return fin1;
    return fin2;
}

TDateTime TParametresAnnee::DebutSemestreDeDate(TDateTime ADate) const {
    const TDateTime date = ADate == 0 ? Date() : ADate;
    const TDateTime fin1 = GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierSemestre);
    return date > fin1 ? fin1 : FPremiereDate;
}

TDateTime TParametresAnnee::DebutSemaineCourante() const {
    return RamenerDansAnnee(DateDebutSemaine(NumeroSemaineAujourdhui()));
}

TDateTime TParametresAnnee::FinSemaineCourante() const {
    return RamenerDansAnnee(DateDebutSemaine(NumeroSemaineAujourdhui()) + 6);
}

TDateTime TParametresAnnee::DebutSemainePrecedente() const {
    return RamenerDansAnnee(DateDebutSemaine(NumeroSemaineAujourdhui()) - 7);
}

TDateTime TParametresAnnee::FinSemainePrecedente() const {
    return RamenerDansAnnee(DateDebutSemaine(NumeroSemaineAujourdhui()) - 7 + 6);
}

TDateTime TParametresAnnee::DebutMoisCourant() const {
    TDateTime debut = PremierJourDuMois(Date());
    if (debut >= FDerniereDate)
        debut = PremierJourDuMois(FDerniereDate);
    if (debut < FPremiereDate)
        debut = FPremiereDate;
    return debut;
}

TDateTime TParametresAnnee::FinMoisCourant() const {
    return std::min(IncMonth(PremierJourDuMois(DebutMoisCourant()), 1) - 1, FDerniereDate);
}

void TParametresAnnee::LibellesDatesSemaine(int32_t ANumeroSemaine, QString& ADu, QString& AAu) const {
    ADu.clear();
    AAu.clear();
    if (ANumeroSemaine == 0)
        return;
    const TDateTime debutSemaine = DateDebutSemaine(ANumeroSemaine);
    const int32_t dernierJour = FGrille ? std::max(FGrille->DernierJourOuvre(), 0) : 6;
    ADu = DateToStr(std::max(FPremiereDate, debutSemaine));
    AAu = DateToStr(std::min(debutSemaine + dernierJour, FDerniereDate));
}

QString TParametresAnnee::LibelleSemaine(int32_t ANumeroSemaine, const QString& ASeparateur) const {
    if (ANumeroSemaine == 0)
        return QString();
    QString du, au;
    LibellesDatesSemaine(ANumeroSemaine, du, au);
    return du + ASeparateur + au;
}

QStringList TParametresAnnee::ListeMoisAnnee() const {
    QStringList liste;
    ListeMoisAnnee(liste);
    return liste;
}

void TParametresAnnee::ListeMoisAnnee(QStringList& AListe) const {
    if (FDerniereDate < FPremiereDate)
        return;
    const TDateTime dernierMois = PremierJourDuMois(FDerniereDate);
    for (TDateTime mois = PremierJourDuMois(FPremiereDate); mois <= dernierMois; mois = IncMonth(mois, 1)) {
        QString libelle = FormatSettings().LongMonthNames[MonthOf(mois)] + u' ' + QString::number(YearOf(mois));
        if (!libelle.isEmpty())
            libelle[0] = libelle[0].toUpper();
        AListe << libelle;
    }
}

int32_t TParametresAnnee::AnneeDeDebut() const { return YearOf(FPremiereDate); }

int32_t TParametresAnnee::FrequenceDeSemaine(int32_t ANumeroSemaine) const {
    if (FDomainesFrequences[TypeFrequencePlace::QZ1].Contient(ANumeroSemaine))
        return 1;
    if (FDomainesFrequences[TypeFrequencePlace::QZ2].Contient(ANumeroSemaine))
        return 2;
    return 0;
}

// ---------------------------------------------------------------------------
// Setters

void TParametresAnnee::SetNombreSemaines(uint32_t AValeur) {
    if (AValeur == FNombreSemaines)
        return;
    SauvegarderAvantModification();
    FNombreSemaines = AValeur;
    JournaliserValeur(cIndexNombreSemaines, CreerParametreCardinal(AValeur));
}

void TParametresAnnee::SetDomaineFrequence(TypeFrequencePlace AFrequence, const TypeDomaine& ADomaine) {
    if (!FrequenceValide(uint8_t(AFrequence)) || FDomainesFrequences[AFrequence] == ADomaine)
        return;
    SauvegarderAvantModification();
    FDomainesFrequences[AFrequence] = ADomaine;
    if (!SansJournalisation())
        JournaliserModification(cIndexDomaineFrequence,
                                {CreerParametreCardinal(uint8_t(AFrequence), QStringLiteral("FP")),
                                 CreerParametreDomaine(ADomaine, QStringLiteral("DM"))});
}

void TParametresAnnee::SetCouleurFrequence(TypeFrequencePlace AFrequence, int32_t ACouleur) {
    if (!FrequenceValide(uint8_t(AFrequence)) || FCouleursFrequences[uint8_t(AFrequence)] == ACouleur)
        return;
    SauvegarderAvantModification();
    FCouleursFrequences[uint8_t(AFrequence)] = ACouleur;
    if (!SansJournalisation())
        JournaliserModification(cIndexCouleurFrequence,
                                {CreerParametreCardinal(uint8_t(AFrequence), QStringLiteral("NF")),
                                 CreerParametreInteger(ACouleur, QStringLiteral("CO"))});
}

void TParametresAnnee::SetFrequencesActives(bool AValeur) {
    if (AValeur == FFrequencesActives)
        return;
    SauvegarderAvantModification();
    FFrequencesActives = AValeur;
    if (!SansJournalisation())
        JournaliserModification(cIndexFrequencesActives, {CreerParametreBooleen(AValeur, QStringLiteral("AC"))});
}

void TParametresAnnee::SetPremiereEtDerniereDate(TDateTime APremiere, TDateTime ADerniere, bool AForcer) {
    const bool change = APremiere != FPremiereDate || ADerniere != FDerniereDate;
    if (!change && !AForcer)
        return;
    SauvegarderAvantModification();
    FPremiereDate = APremiere;
    FDerniereDate = ADerniere;
    CalculerCalendrier();
    if (!SansJournalisation())
        JournaliserModification(cIndexPremiereEtDerniereDate,
                                {CreerParametreDateTime(FPremiereDate, QStringLiteral("PP")),
                                 CreerParametreDateTime(FDerniereDate, QStringLiteral("PD")),
                                 CreerParametreBooleen(AForcer, QStringLiteral("PF"))});
    if (change) {
        TDateTime dates[2] = {FPremiereDate, FDerniereDate};
        NotifierApresModification(QStringLiteral("DATESANNEESCOLAIRE"), dates);
    }
}

void TParametresAnnee::SetDateNotationDebut(TDateTime AValeur) {
    if (AValeur == FDateNotationDebut)
        return;
    SauvegarderAvantModification();
    FDateNotationDebut = AValeur;
    JournaliserValeur(cIndexDateNotationDebut, CreerParametreDateTime(AValeur));
}

void TParametresAnnee::SetDateNotationFin(TDateTime AValeur) {
    if (AValeur == FDateNotationFin)
        return;
    SauvegarderAvantModification();
    FDateNotationFin = AValeur;
    JournaliserValeur(cIndexDateNotationFin, CreerParametreDateTime(AValeur));
}

void TParametresAnnee::SetAnneeScolaire(const QString& AValeur) {
    if (AValeur == FAnneeScolaire)
        return;
    SauvegarderAvantModification();
    FAnneeScolaire = AValeur;
    JournaliserValeur(cIndexAnneeScolaire, CreerParametreString(AValeur));
}

void TParametresAnnee::SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle APeriode, TDateTime ADate) {
    if (!PeriodeValide(uint8_t(APeriode)) || FDateFinPeriodeNotation[std::size_t(APeriode)] == ADate)
        return;
    SauvegarderAvantModification();
    FDateFinPeriodeNotation[std::size_t(APeriode)] = ADate;
    if (!SansJournalisation())
        JournaliserModification(cIndexDateFinPeriodeNotation,
                                {CreerParametreCardinal(uint8_t(APeriode), QStringLiteral("PER")),
                                 CreerParametreDateTime(ADate, QStringLiteral("DATE"))});
}

// ---------------------------------------------------------------------------
// Replay

void TParametresAnnee::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    const QString sansNom;
    switch (AIndex) {
    case cIndexNombreSemaines:
        SetNombreSemaines(AParametres.GetCardinal(sansNom));
        break;
    case cIndexDomaineFrequence: {
        const uint32_t frequence = AParametres.GetCardinal(QStringLiteral("FP"));
        if (FrequenceValide(frequence))
            SetDomaineFrequence(TypeFrequencePlace(frequence), AParametres.GetDomaine(QStringLiteral("DM")));
        break;
    }
    case cIndexCouleurFrequence: {
        const uint32_t frequence = AParametres.GetCardinal(QStringLiteral("NF"));
        if (FrequenceValide(frequence))
            SetCouleurFrequence(TypeFrequencePlace(frequence), AParametres.GetInteger(QStringLiteral("CO")));
        break;
    }
    case cIndexFrequencesActives:
        SetFrequencesActives(AParametres.GetBoolean(QStringLiteral("AC")));
        break;
    case cIndexPremiereEtDerniereDate:
        SetPremiereEtDerniereDate(AParametres.GetDateTime(QStringLiteral("PP")),
                                  AParametres.GetDateTime(QStringLiteral("PD")),
                                  AParametres.GetBoolean(QStringLiteral("PF")));
        break;
    case cIndexDateNotationDebut:
        SetDateNotationDebut(AParametres.GetDateTime(sansNom));
        break;
    case cIndexDateNotationFin:
        SetDateNotationFin(AParametres.GetDateTime(sansNom));
        break;
    case cIndexAnneeScolaire:
        SetAnneeScolaire(AParametres.GetChaine(sansNom));
        break;
    case cIndexDateFinPeriodeNotation: {
        const uint32_t periode = AParametres.GetCardinal(QStringLiteral("PER"));
        if (PeriodeValide(periode))
            SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle(periode),
                                      AParametres.GetDateTime(QStringLiteral("DATE")));
        break;
    }
    default:
        break;
    }
}

} // namespace vsm
