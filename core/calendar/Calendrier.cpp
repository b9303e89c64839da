#include "core/calendar/Calendrier.h"

#include "platform/rtl/Conversions.h"

#include <cmath>

namespace vsm {

namespace {

int64_t Jour(TDateTime ADate) { return int64_t(std::trunc(ADate)); }

int64_t DivPlancher(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

} // namespace

TypeNombreJours TMethodesCalendrier::NombreJours(uint16_t AAnnee, TypeNombreMois AMois) {
    return TypeNombreJours(DaysInAMonth(AAnnee, AMois));
}

int32_t TMethodesCalendrier::NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire) {
    if (ACalendaire)
        return WeekOfTheYear(ADate);
    return int32_t(DivPlancher(Jour(ADate) - Jour(APremiereDate), 7) + 1);
}

void TMethodesCalendrier::DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, int32_t& ASemaine,
                                              int32_t& AJour) {
    const int64_t d = Jour(ADate) - Jour(APremiereDate);
    const int64_t semaines = DivPlancher(d, 7);
    AJour = int32_t(d - semaines * 7);
    ASemaine = int32_t(semaines + 1);
}

TDateTime TMethodesCalendrier::ChaineEnDate(const QString& AChaine) {
    TDateTime d;
    return TryStrToDate(AChaine, d) ? d : -1;
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime ADate) { return PremierJourSemaineLePlusProche(2, ADate); }

TDateTime TMethodesCalendrier::PremierJourSemaineLePlusProche(int32_t APremierJourSemaine, TDateTime ADate) {
    const int32_t jour = DayOfWeek(ADate);
    return double(Jour(ADate) + ((APremierJourSemaine + 10 - jour) % 7) - 3);
}

TDateTime TMethodesCalendrier::DernierJourSemaineLePlusProche(int32_t APremierJourSemaine, TDateTime ADate) {
    const int32_t jour = DayOfWeek(ADate);
    return double(Jour(ADate) + ((APremierJourSemaine + 9 - jour) % 7) - 3);
}

TDateTime TMethodesCalendrier::DateDuJourDeLaMemeSemaineQueDate(int32_t AJour, TDateTime ALaDate) {
    return ALaDate + (AJour - DayOfTheWeek(ALaDate));
}

TDateTime TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(TDateTime ADate) {
    uint16_t y, m, d;
    DecodeDate(ADate, y, m, d);
    const TDateTime septembre = EncodeDate(m >= 8 ? y : y - 1, 9, 1);
    const int32_t pas = (DayOfWeek(septembre) + 5) % 7; // days back to the Monday
    if (pas == 0)
        return septembre;
    const TDateTime lundi = septembre - pas;
    return pas <= 2 ? lundi : lundi + 7;
}

QString TMethodesCalendrier::StrAnneeScolaire(TDateTime ADate) {
    const int32_t annee = YearOf(ADate);
    return QString::number(annee) + u'-' + QString::number(annee + 1);
}

QString TMethodesCalendrier::NumeroSemaineEnChaine(int32_t ANumeroSemaine, TDateTime APremiereDate, bool ACalendaire) {
    if (ACalendaire)
        return QString::number(WeekOfTheYear(APremiereDate + 7.0 * (ANumeroSemaine - 1)));
    return QString::number(ANumeroSemaine);
}

QString TMethodesCalendrier::PlusXSemainesEnChaine(TDateTime ADate, int32_t ANombreSemaines) {
    return DateToStr(ADate + 7.0 * ANombreSemaines);
}

TypeMoisExact TMethodesCalendrier::NumeroDuMoisDeRang(TDateTime APremiereDate, TypeNombreMois ARangMois) {
    int32_t mois = MonthOf(APremiereDate) + ARangMois - 1;
    if (mois > 12)
        mois -= 12;
    return TypeMoisExact(mois);
}

TDateTime TMethodesCalendrier::PremierJourDuMois(TDateTime APremiereDate, TypeNombreMois ARangMois,
                                                 bool AChercherLundi) {
    uint16_t y, m, d;
    DecodeDate(APremiereDate, y, m, d);
    int32_t annee = y;
    int32_t mois = m + ARangMois - 1;
    if (mois > 12) {
        mois -= 12;
        ++annee;
    }
    const TDateTime premier = EncodeDate(annee, mois, 1);
    if (!AChercherLundi)
        return premier;
    return premier - (DayOfWeek(premier) + 5) % 7;
}

TDateTime TMethodesCalendrier::Date(int32_t ANumeroSemaine, int32_t AJourSemaine, TDateTime APremiereDate) {
    const int32_t k = ((AJourSemaine - DayOfWeek(APremiereDate)) % 7 + 7) % 7;
    return APremiereDate + 7.0 * (ANumeroSemaine - 1) + k;
}

QString TMethodesCalendrier::NumeroJourToStr(int32_t ANumeroJourSemaine, bool NomLong) {
    if (ANumeroJourSemaine < 1 || ANumeroJourSemaine > 7)
        return QString();
    const TFormatSettings& s = FormatSettings();
    return NomLong ? s.LongDayNames[ANumeroJourSemaine] : s.ShortDayNames[ANumeroJourSemaine];
}

void TMethodesCalendrier::ConvertirLeMoisEnFrancais(QString& AChaineDate, bool AvecMoisLong,
                                                    bool APremiereLettreMajuscule) {
    const int debut = AChaineDate.indexOf(u' ') + 1;
    const QString chiffres = AChaineDate.mid(debut, 2);
    AChaineDate.remove(debut, 2);
    const int32_t mois = StrToInt(chiffres);
    AChaineDate.insert(debut, StrNumeroMoisEnFrancais(mois, AvecMoisLong, APremiereLettreMajuscule));
}

QString TMethodesCalendrier::StrNumeroMoisEnFrancais(int32_t ANumeroDuMois, bool AvecMoisLong,
                                                     bool APremiereLettreMajuscule) {
    if (ANumeroDuMois < 1 || ANumeroDuMois > 12)
        return QString();
    const TFormatSettings& s = FormatSettings();
    QString nom = AvecMoisLong ? s.LongMonthNames[ANumeroDuMois] : s.ShortMonthNames[ANumeroDuMois];
    if (APremiereLettreMajuscule && !nom.isEmpty())
        nom[0] = nom[0].toUpper();
    return nom;
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(int32_t AMois, TDateTime APremiereDate, int32_t& ADebut,
                                                       int32_t& AFin, bool ACorrigerHorsAnnee) {
    uint16_t y, m, d;
    DecodeDate(APremiereDate, y, m, d);
    int32_t annee = y;
    int32_t mois = m + AMois - 1;
    if (mois > 12) {
        mois -= 12;
        ++annee;
    }
    const TDateTime premier = EncodeDate(annee, mois, 1);
    int32_t suivant = mois + 1;
    if (suivant > 12) {
        suivant -= 12;
        ++annee;
    }
    const TDateTime dernier = EncodeDate(annee, suivant, 1) - 1;
    const int64_t jour0 = Jour(APremiereDate);
    ADebut = int32_t((Jour(premier) - jour0) / 7 + 1);
    if (ADebut < 1)
        ADebut = 1;
    AFin = int32_t((Jour(dernier) - jour0) / 7 + 1);
    if (ACorrigerHorsAnnee && AFin > 52)
        AFin = 52;
}

void TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(int32_t ANumeroSemaine, TDateTime APremiereDate,
                                                                    int32_t& ADebut, int32_t& AFin, int32_t& AMois,
                                                                    int32_t& ANumeroMois) {
    const TDateTime d0 = APremiereDate + 7.0 * (ANumeroSemaine - 1);
    const TDateTime d6 = d0 + 6;
    uint16_t y0, m0, j0, y1, m1, j1, y2, m2, q2;
    DecodeDate(APremiereDate, y0, m0, j0);
    DecodeDate(d0, y1, m1, j1);
    DecodeDate(d6, y2, m2, q2);
    int32_t annee = y1;
    int32_t mois = m1;
    if (m1 != m2 && q2 >= 4) {
        annee = y2;
        mois = m2;
    }
    // The week holding the 1st has three days or fewer of the month when the 1st is a Friday to a Sunday.
    const int32_t jourPremier = DayOfWeek(EncodeDate(annee, mois, 1));
    const int32_t decalageDebut = (jourPremier == 6 || jourPremier == 7 || jourPremier == 1) ? 1 : 0;
    const int32_t absolu = ((ANumeroSemaine == 52 && mois == m0) || annee != y0) ? mois + 12 : mois;
    int32_t suivant = absolu + 1;
    if (suivant > 12) {
        suivant -= 12;
        if (annee == y0)
            ++annee;
    }
    const int32_t jourDernier = DayOfWeek(EncodeDate(annee, suivant, 1) - 1);
    const int32_t decalageFin = (jourDernier >= 2 && jourDernier <= 4) ? -1 : 0;
    const int32_t rang = absolu + 1 - m0;
    CalculerSemainesDuMoisNumero(rang, APremiereDate, ADebut, AFin, false);
    if (rang > 1)
        ADebut += decalageDebut;
    if (rang <= 12)
        AFin += decalageFin;
    if (AFin > 52)
        AFin = 52;
    AMois = absolu;
    while (AMois > 12)
        AMois -= 12;
    ANumeroMois = rang;
}

void TMethodesCalendrier::AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate, int32_t& AAnnee, int32_t& AMois,
                                       int32_t& APremierJour, int32_t& ADernierJour) {
    uint16_t y, m, d;
    DecodeDate(APremiereDate, y, m, d);
    AAnnee = y;
    AMois = m + AMoisRelatif - 1;
    APremierJour = d;
    if (AMois > 12) {
        ++AAnnee;
        AMois -= 12;
    }
    ADernierJour = AMoisRelatif == 13 ? APremierJour - 1 : DaysInAMonth(AAnnee, AMois);
    if (AMoisRelatif != 1)
        APremierJour = 1;
}

void TMethodesCalendrier::AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate, int32_t& AAnnee, int32_t& AMois) {
    int32_t premier, dernier;
    AnalyserMois(AMoisRelatif, APremiereDate, AAnnee, AMois, premier, dernier);
}

int32_t TMethodesCalendrier::GetNumeroMoisAbsolu(int32_t AMoisRelatif, TDateTime APremiereDate) {
    int32_t annee, mois;
    AnalyserMois(AMoisRelatif, APremiereDate, annee, mois);
    return mois;
}

} // namespace vsm
