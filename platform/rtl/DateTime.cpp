#include "platform/rtl/DateTime.h"

#include "platform/rtl/Exceptions.h"

#include <QtCore/QDateTime>

#include <cmath>
#include <utility>

namespace vsm {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t JoursDepuisCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilDepuisJours(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = yoe + era * 400 + (m <= 2);
}

// The day number (days since 1899-12-30) and the milliseconds of the time of
// day, after rounding to the millisecond; false outside the decodable range.
bool EnJourEtMillisecondes(TDateTime ADate, int64_t& AJour, int64_t& AMs) {
    if (!(ADate >= MinDateTime - 1 && ADate <= MaxDateTime + 1))
        return false;
    const int64_t ms = std::llround(ADate * double(MSecsPerDay));
    AJour = ms / MSecsPerDay;
    AMs = (ms < 0 ? -ms : ms) % MSecsPerDay;
    return true;
}

THorloge HorlogeSysteme() {
    return [] {
        const QDateTime maintenant = QDateTime::currentDateTime();
        const int64_t jour = maintenant.date().toJulianDay() - QDate(1899, 12, 30).toJulianDay();
        return double(jour) + double(maintenant.time().msecsSinceStartOfDay()) / double(MSecsPerDay);
    };
}

THorloge& HorlogeCourante() {
    static THorloge horloge = HorlogeSysteme();
    return horloge;
}

QString Nombre(int64_t AValeur, int ALargeur) { return QStringLiteral("%1").arg(AValeur, ALargeur, 10, QChar(u'0')); }

bool CommencePar(const QString& ATexte, int APos, QLatin1StringView AMotif) {
    return QStringView(ATexte).mid(APos).startsWith(AMotif, Qt::CaseInsensitive);
}

class TFormateurDate {
public:
    TFormateurDate(TDateTime ADate, const TFormatSettings& ASettings) : FSettings(ASettings) {
        int64_t jour = 0;
        int64_t ms = 0;
        if (EnJourEtMillisecondes(ADate, jour, ms)) {
            int64_t y, m, d;
            CivilDepuisJours(jour - UnixDateDelta, y, m, d);
            FAnnee = int32_t(y);
            FMois = int32_t(m);
            FJour = int32_t(d);
            FJourSemaine = int32_t(((jour + DateDelta) % 7 + 7) % 7) + 1;
            FHeure = int32_t(ms / 3600000);
            FMinute = int32_t(ms / 60000 % 60);
            FSeconde = int32_t(ms / 1000 % 60);
            FMilliseconde = int32_t(ms % 1000);
        }
    }

    void Formater(const QString& AFormat, int ANiveau) {
        if (ANiveau >= 2)
            return;
        if (AFormat.isEmpty() && ANiveau == 0) {
            Formater(QStringLiteral("C"), ANiveau);
            return;
        }
        const int n = AFormat.size();
        QChar dernier;
        bool douzeHeures = false;
        int i = 0;
        while (i < n) {
            const QChar debut = AFormat[i];
            QChar jeton = debut.toUpper();
            if (jeton >= u'A' && jeton <= u'Z') {
                if (jeton == u'M' && dernier == u'H')
                    jeton = u'N';
                dernier = jeton;
            }
            const int compte = Compter(AFormat, i);
            switch (jeton.unicode()) {
            case u'Y':
                i += compte;
                FTexte += compte <= 2 ? Nombre(FAnnee % 100, 2) : Nombre(FAnnee, 4);
                break;
            case u'M':
                i += compte;
                if (compte <= 2)
                    FTexte += Nombre(FMois, compte);
                else if (FMois >= 1)
                    FTexte += compte == 3 ? FSettings.ShortMonthNames[FMois] : FSettings.LongMonthNames[FMois];
                break;
            case u'D':
                i += compte;
                if (compte <= 2)
                    FTexte += Nombre(FJour, compte);
                else if (compte <= 4) {
                    if (FJourSemaine >= 1)
                        FTexte +=
                            compte == 3 ? FSettings.ShortDayNames[FJourSemaine] : FSettings.LongDayNames[FJourSemaine];
                } else
                    Formater(compte == 5 ? FSettings.ShortDateFormat : FSettings.LongDateFormat, ANiveau + 1);
                break;
            case u'H': {
                i += compte;
                if (!douzeHeures)
                    douzeHeures = DouzeHeuresPlusLoin(AFormat, i);
                int h = FHeure;
                if (douzeHeures)
                    h = h == 0 ? 12 : (h > 12 ? h - 12 : h);
                FTexte += Nombre(h, std::min(compte, 2));
                break;
            }
            case u'N':
                i += compte;
                FTexte += Nombre(FMinute, std::min(compte, 2));
                break;
            case u'S':
                i += compte;
                FTexte += Nombre(FSeconde, std::min(compte, 2));
                break;
            case u'Z':
                i += compte;
                FTexte += Nombre(FMilliseconde, std::min(compte, 3));
                break;
            case u'T':
                i += compte;
                Formater(compte == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat, ANiveau + 1);
                break;
            case u'C':
                i += compte;
                Formater(FSettings.ShortDateFormat, ANiveau + 1);
                if (FHeure != 0 || FMinute != 0 || FSeconde != 0) {
                    FTexte += u' ';
                    Formater(FSettings.LongTimeFormat, ANiveau + 1);
                }
                break;
            case u'A':
                if (CommencePar(AFormat, i, QLatin1StringView("am/pm"))) {
                    FTexte += AFormat.mid(FHeure >= 12 ? i + 3 : i, 2);
                    i += 5;
                    douzeHeures = true;
                } else if (CommencePar(AFormat, i, QLatin1StringView("a/p"))) {
                    FTexte += AFormat.mid(FHeure >= 12 ? i + 2 : i, 1);
                    i += 3;
                    douzeHeures = true;
                } else if (CommencePar(AFormat, i, QLatin1StringView("ampm"))) {
                    FTexte += FHeure >= 12 ? FSettings.TimePMString : FSettings.TimeAMString;
                    i += 4;
                    douzeHeures = true;
                } else if (CommencePar(AFormat, i, QLatin1StringView("aaaa"))) {
                    if (FJourSemaine >= 1)
                        FTexte += FSettings.LongDayNames[FJourSemaine];
                    i += 4;
                } else if (CommencePar(AFormat, i, QLatin1StringView("aaa"))) {
                    if (FJourSemaine >= 1)
                        FTexte += FSettings.ShortDayNames[FJourSemaine];
                    i += 3;
                } else {
                    FTexte += debut;
                    ++i;
                }
                break;
            case u'/':
                FTexte += FSettings.DateSeparator;
                ++i;
                break;
            case u':':
                FTexte += FSettings.TimeSeparator;
                ++i;
                break;
            case u'\'':
            case u'"': {
                const int fin = AFormat.indexOf(debut, i + 1);
                const int stop = fin < 0 ? n : fin;
                FTexte += AFormat.mid(i + 1, stop - i - 1);
                i = fin < 0 ? n : fin + 1;
                break;
            }
            default:
                FTexte += debut;
                ++i;
                break;
            }
        }
    }

    QString Texte() const { return FTexte; }

private:
    // The run of the same letter (any case) that starts at APos; 1 for other characters.
    static int Compter(const QString& AFormat, int APos) {
        const QChar c = AFormat[APos].toUpper();
        if (!(c >= u'A' && c <= u'Z'))
            return 1;
        int j = APos + 1;
        while (j < AFormat.size() && AFormat[j].toUpper() == c)
            ++j;
        return j - APos;
    }

    // An am/pm marker before the next hour field switches the hours to the 12-hour clock.
    static bool DouzeHeuresPlusLoin(const QString& AFormat, int APos) {
        bool entreGuillemets = false;
        for (int p = APos; p < AFormat.size(); ++p) {
            const QChar c = AFormat[p];
            if (c == u'\'' || c == u'"')
                entreGuillemets = !entreGuillemets;
            else if (!entreGuillemets && (c == u'a' || c == u'A'))
                return CommencePar(AFormat, p, QLatin1StringView("am/pm")) ||
                       CommencePar(AFormat, p, QLatin1StringView("a/p")) ||
                       CommencePar(AFormat, p, QLatin1StringView("ampm"));
            else if (!entreGuillemets && (c == u'h' || c == u'H'))
                return false;
        }
        return false;
    }

    const TFormatSettings& FSettings;
    QString FTexte;
    int32_t FAnnee = 0, FMois = 0, FJour = 0, FJourSemaine = 0;
    int32_t FHeure = 0, FMinute = 0, FSeconde = 0, FMilliseconde = 0;
};

// Reading dates and times: a small scanner over the text.
class TLecteur {
public:
    explicit TLecteur(const QString& ATexte) : FTexte(ATexte) {}

    void SauterBlancs() {
        while (FPos < FTexte.size() && FTexte[FPos] == u' ')
            ++FPos;
    }
    // Up to four digits after blanks; AChiffres is how many were read.
    bool Nombre(int32_t& AValeur, int& AChiffres) {
        SauterBlancs();
        AValeur = 0;
        AChiffres = 0;
        while (FPos < FTexte.size() && FTexte[FPos] >= u'0' && FTexte[FPos] <= u'9' && AValeur < 1000) {
            AValeur = AValeur * 10 + (FTexte[FPos].unicode() - u'0');
            ++FPos;
            ++AChiffres;
        }
        return AChiffres > 0;
    }
    bool Caractere(QChar AChar) {
        SauterBlancs();
        if (FPos < FTexte.size() && FTexte[FPos] == AChar) {
            ++FPos;
            return true;
        }
        return false;
    }
    bool Mot(const QString& AMot) {
        SauterBlancs();
        if (!AMot.isEmpty() && QStringView(FTexte).mid(FPos).startsWith(AMot, Qt::CaseInsensitive)) {
            FPos += AMot.size();
            return true;
        }
        return false;
    }
    bool Fin() {
        SauterBlancs();
        return FPos >= FTexte.size();
    }

private:
    const QString& FTexte;
    int FPos = 0;
};

enum class TOrdreDate { JMA, MJA, AMJ };

TOrdreDate OrdreDate(const QString& AFormat) {
    for (QChar c : AFormat) {
        switch (c.toUpper().unicode()) {
        case u'D':
            return TOrdreDate::JMA;
        case u'M':
            return TOrdreDate::MJA;
        case u'Y':
            return TOrdreDate::AMJ;
        default:
            break;
        }
    }
    return TOrdreDate::MJA;
}

bool LireDate(TLecteur& L, TDateTime& ADate, const TFormatSettings& AS) {
    const TOrdreDate ordre = OrdreDate(AS.ShortDateFormat);
    int32_t n1, n2, n3;
    int l1, l2, l3;
    if (!(L.Nombre(n1, l1) && L.Caractere(AS.DateSeparator) && L.Nombre(n2, l2)))
        return false;
    int32_t y, m, d;
    if (L.Caractere(AS.DateSeparator)) {
        if (!L.Nombre(n3, l3))
            return false;
        int longueurAnnee;
        switch (ordre) {
        case TOrdreDate::MJA:
            y = n3, m = n1, d = n2, longueurAnnee = l3;
            break;
        case TOrdreDate::JMA:
            y = n3, m = n2, d = n1, longueurAnnee = l3;
            break;
        default:
            y = n1, m = n2, d = n3, longueurAnnee = l1;
            break;
        }
        if (longueurAnnee <= 2) {
            const int32_t base = CurrentYear() - AS.TwoDigitYearCenturyWindow;
            y += base / 100 * 100;
            if (AS.TwoDigitYearCenturyWindow > 0 && y < base)
                y += 100;
        }
    } else {
        y = CurrentYear();
        if (ordre == TOrdreDate::MJA)
            m = n1, d = n2;
        else
            m = n2, d = n1;
    }
    L.Caractere(AS.DateSeparator);
    return TryEncodeDate(y, m, d, ADate);
}

bool LireHeure(TLecteur& L, TDateTime& AHeure, const TFormatSettings& AS) {
    int32_t h, n = 0, s = 0, z = 0;
    int l;
    if (!L.Nombre(h, l))
        return false;
    if (L.Caractere(AS.TimeSeparator)) {
        if (!L.Nombre(n, l))
            return false;
        if (L.Caractere(AS.TimeSeparator)) {
            if (!L.Nombre(s, l))
                return false;
            if (L.Caractere(AS.DecimalSeparator) || L.Caractere(u'.'))
                if (!L.Nombre(z, l))
                    return false;
        }
    } else if (AS.TimeAMString.isEmpty() && AS.TimePMString.isEmpty()) {
        return false;
    }
    int douze = -1;
    if (L.Mot(AS.TimeAMString) || L.Mot(QStringLiteral("AM")))
        douze = 0;
    else if (L.Mot(AS.TimePMString) || L.Mot(QStringLiteral("PM")))
        douze = 1;
    if (douze >= 0) {
        if (h == 0 || h > 12)
            return false;
        if (h == 12)
            h = 0;
        if (douze == 1)
            h += 12;
    }
    return TryEncodeTime(h, n, s, z, AHeure);
}

} // namespace

QString MessageDateIncorrecte(const QString& ATexte) {
    return QStringLiteral("'%1' n'est pas une date correcte").arg(ATexte);
}
QString MessageHeureIncorrecte(const QString& ATexte) {
    return QStringLiteral("'%1' n'est pas une heure correcte").arg(ATexte);
}
QString MessageDateHeureIncorrecte(const QString& ATexte) {
    return QStringLiteral("'%1' n'est pas une date et heure correcte").arg(ATexte);
}
QString MessageErreurEncodageDate() { return QStringLiteral("Argument incorrect pour l'encodage de date"); }
QString MessageErreurEncodageHeure() { return QStringLiteral("Argument incorrect pour l'encodage de l'heure"); }

bool IsLeapYear(int32_t AAnnee) { return AAnnee % 4 == 0 && (AAnnee % 100 != 0 || AAnnee % 400 == 0); }

int32_t DaysInAMonth(int32_t AAnnee, int32_t AMois) {
    static const int32_t jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (AMois < 1 || AMois > 12)
        return 0;
    return jours[AMois - 1] + (AMois == 2 && IsLeapYear(AAnnee) ? 1 : 0);
}

bool TryEncodeDate(int32_t AAnnee, int32_t AMois, int32_t AJour, TDateTime& ADate) {
    if (AAnnee < 1 || AAnnee > 9999 || AMois < 1 || AMois > 12 || AJour < 1 || AJour > DaysInAMonth(AAnnee, AMois))
        return false;
    ADate = double(JoursDepuisCivil(AAnnee, AMois, AJour) + UnixDateDelta);
    return true;
}

TDateTime EncodeDate(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    TDateTime d;
    if (!TryEncodeDate(AAnnee, AMois, AJour, d))
        throw EConvertError(MessageErreurEncodageDate());
    return d;
}

bool TryEncodeTime(int32_t AHeure, int32_t AMinute, int32_t ASeconde, int32_t AMilliseconde, TDateTime& AHeureDuJour) {
    if (AHeure < 0 || AHeure > 23 || AMinute < 0 || AMinute > 59 || ASeconde < 0 || ASeconde > 59 ||
        AMilliseconde < 0 || AMilliseconde > 999)
        return false;
    const int64_t ms = ((int64_t(AHeure) * 60 + AMinute) * 60 + ASeconde) * 1000 + AMilliseconde;
    AHeureDuJour = double(ms) / double(MSecsPerDay);
    return true;
}

TDateTime EncodeTime(int32_t AHeure, int32_t AMinute, int32_t ASeconde, int32_t AMilliseconde) {
    TDateTime t;
    if (!TryEncodeTime(AHeure, AMinute, ASeconde, AMilliseconde, t))
        throw EConvertError(MessageErreurEncodageHeure());
    return t;
}

TDateTime ComposeDateTime(TDateTime ADate, TDateTime AHeure) {
    const double jour = std::trunc(ADate);
    const double heure = std::fabs(AHeure - std::trunc(AHeure));
    return jour < 0 ? jour - heure : jour + heure;
}

TDateTime EncodeDateTime(int32_t AAnnee, int32_t AMois, int32_t AJour, int32_t AHeure, int32_t AMinute,
                         int32_t ASeconde, int32_t AMilliseconde) {
    return ComposeDateTime(EncodeDate(AAnnee, AMois, AJour), EncodeTime(AHeure, AMinute, ASeconde, AMilliseconde));
}

void DecodeDate(TDateTime ADate, uint16_t& AAnnee, uint16_t& AMois, uint16_t& AJour) {
    int64_t jour, ms;
    AAnnee = AMois = AJour = 0;
    if (!EnJourEtMillisecondes(ADate, jour, ms))
        return;
    int64_t y, m, d;
    CivilDepuisJours(jour - UnixDateDelta, y, m, d);
    if (y < 1 || y > 9999)
        return;
    AAnnee = uint16_t(y);
    AMois = uint16_t(m);
    AJour = uint16_t(d);
}

void DecodeTime(TDateTime ADate, uint16_t& AHeure, uint16_t& AMinute, uint16_t& ASeconde, uint16_t& AMilliseconde) {
    int64_t jour, ms;
    AHeure = AMinute = ASeconde = AMilliseconde = 0;
    if (!EnJourEtMillisecondes(ADate, jour, ms))
        return;
    AHeure = uint16_t(ms / 3600000);
    AMinute = uint16_t(ms / 60000 % 60);
    ASeconde = uint16_t(ms / 1000 % 60);
    AMilliseconde = uint16_t(ms % 1000);
}

void DecodeDateTime(TDateTime ADate, uint16_t& AAnnee, uint16_t& AMois, uint16_t& AJour, uint16_t& AHeure,
                    uint16_t& AMinute, uint16_t& ASeconde, uint16_t& AMilliseconde) {
    DecodeDate(ADate, AAnnee, AMois, AJour);
    DecodeTime(ADate, AHeure, AMinute, ASeconde, AMilliseconde);
}

int32_t YearOf(TDateTime ADate) {
    uint16_t y, m, d;
    DecodeDate(ADate, y, m, d);
    return y;
}

int32_t MonthOf(TDateTime ADate) {
    uint16_t y, m, d;
    DecodeDate(ADate, y, m, d);
    return m;
}

int32_t DayOf(TDateTime ADate) {
    uint16_t y, m, d;
    DecodeDate(ADate, y, m, d);
    return d;
}

int32_t HourOf(TDateTime ADate) {
    uint16_t h, n, s, z;
    DecodeTime(ADate, h, n, s, z);
    return h;
}

int32_t MinuteOf(TDateTime ADate) {
    uint16_t h, n, s, z;
    DecodeTime(ADate, h, n, s, z);
    return n;
}

TDateTime DateOf(TDateTime ADate) { return std::trunc(ADate); }

TDateTime TimeOf(TDateTime ADate) { return std::fabs(ADate - std::trunc(ADate)); }

int32_t DayOfWeek(TDateTime ADate) {
    int64_t jour, ms;
    if (!EnJourEtMillisecondes(ADate, jour, ms))
        return 0;
    return int32_t(((jour + DateDelta) % 7 + 7) % 7) + 1;
}

int32_t DayOfTheWeek(TDateTime ADate) {
    const int32_t j = DayOfWeek(ADate);
    return j == 0 ? 0 : (j + 5) % 7 + 1;
}

int32_t WeekOfTheYear(TDateTime ADate, int32_t& AAnnee) {
    int64_t jour, ms;
    AAnnee = 0;
    if (!EnJourEtMillisecondes(ADate, jour, ms))
        return 0;
    // The week belongs to the year of its Thursday.
    const double jeudi = double(jour) - DayOfTheWeek(double(jour)) + 4;
    uint16_t y, m, d;
    DecodeDate(jeudi, y, m, d);
    if (y == 0)
        return 0;
    AAnnee = y;
    const int64_t premier = JoursDepuisCivil(y, 1, 1) + UnixDateDelta;
    return int32_t((int64_t(jeudi) - premier) / 7 + 1);
}

int32_t WeekOfTheYear(TDateTime ADate) {
    int32_t annee;
    return WeekOfTheYear(ADate, annee);
}

int32_t WeeksInAYear(int32_t AAnnee) {
    TDateTime d;
    if (!TryEncodeDate(AAnnee, 12, 28, d))
        return 0;
    return WeekOfTheYear(d);
}

bool TryEncodeDateWeek(int32_t AAnnee, int32_t ASemaine, TDateTime& ADate, int32_t AJourSemaine) {
    TDateTime quatre;
    if (AJourSemaine < 1 || AJourSemaine > 7 || ASemaine < 1 || !TryEncodeDate(AAnnee, 1, 4, quatre) ||
        ASemaine > WeeksInAYear(AAnnee))
        return false;
    ADate = quatre - (DayOfTheWeek(quatre) - 1) + 7.0 * (ASemaine - 1) + (AJourSemaine - 1);
    return true;
}

TDateTime EncodeDateWeek(int32_t AAnnee, int32_t ASemaine, int32_t AJourSemaine) {
    TDateTime d;
    if (!TryEncodeDateWeek(AAnnee, ASemaine, d, AJourSemaine))
        throw EConvertError(MessageErreurEncodageDate());
    return d;
}

TDateTime IncMonth(TDateTime ADate, int32_t ANombreMois) {
    uint16_t y, m, d;
    DecodeDate(ADate, y, m, d);
    if (y == 0)
        throw EConvertError(MessageErreurEncodageDate());
    int64_t mois = int64_t(y) * 12 + (m - 1) + ANombreMois;
    const int64_t annee = mois >= 0 ? mois / 12 : (mois - 11) / 12;
    mois = mois - annee * 12 + 1;
    if (annee < 1 || annee > 9999)
        throw EConvertError(MessageErreurEncodageDate());
    const int32_t jour = std::min<int32_t>(d, DaysInAMonth(int32_t(annee), int32_t(mois)));
    const TDateTime resultat = EncodeDate(int32_t(annee), int32_t(mois), jour);
    const double heure = std::fabs(ADate - std::trunc(ADate));
    return resultat < 0 ? resultat - heure : resultat + heure;
}

QString FormatDateTime(const QString& AFormat, TDateTime ADate, const TFormatSettings& ASettings) {
    TFormateurDate f(ADate, ASettings);
    f.Formater(AFormat, 0);
    return f.Texte();
}

QString FormatDateTime(const QString& AFormat, TDateTime ADate) {
    return FormatDateTime(AFormat, ADate, FormatSettings());
}

QString DateToStr(TDateTime ADate, const TFormatSettings& ASettings) {
    return FormatDateTime(QStringLiteral("ddddd"), ADate, ASettings);
}
QString DateToStr(TDateTime ADate) { return DateToStr(ADate, FormatSettings()); }
QString TimeToStr(TDateTime ADate, const TFormatSettings& ASettings) {
    return FormatDateTime(QStringLiteral("tt"), ADate, ASettings);
}
QString TimeToStr(TDateTime ADate) { return TimeToStr(ADate, FormatSettings()); }
QString DateTimeToStr(TDateTime ADate, const TFormatSettings& ASettings) {
    return FormatDateTime(QStringLiteral("c"), ADate, ASettings);
}
QString DateTimeToStr(TDateTime ADate) { return DateTimeToStr(ADate, FormatSettings()); }

bool TryStrToDate(const QString& ATexte, TDateTime& ADate, const TFormatSettings& ASettings) {
    TLecteur l(ATexte);
    TDateTime d;
    if (!LireDate(l, d, ASettings) || !l.Fin())
        return false;
    ADate = d;
    return true;
}

bool TryStrToDate(const QString& ATexte, TDateTime& ADate) { return TryStrToDate(ATexte, ADate, FormatSettings()); }

TDateTime StrToDate(const QString& ATexte, const TFormatSettings& ASettings) {
    TDateTime d;
    if (!TryStrToDate(ATexte, d, ASettings))
        throw EConvertError(MessageDateIncorrecte(ATexte));
    return d;
}

TDateTime StrToDate(const QString& ATexte) { return StrToDate(ATexte, FormatSettings()); }

TDateTime StrToDateDef(const QString& ATexte, TDateTime ADefaut) {
    TDateTime d;
    return TryStrToDate(ATexte, d) ? d : ADefaut;
}

bool TryStrToTime(const QString& ATexte, TDateTime& AHeure, const TFormatSettings& ASettings) {
    TLecteur l(ATexte);
    TDateTime t;
    if (!LireHeure(l, t, ASettings) || !l.Fin())
        return false;
    AHeure = t;
    return true;
}

bool TryStrToTime(const QString& ATexte, TDateTime& AHeure) { return TryStrToTime(ATexte, AHeure, FormatSettings()); }

TDateTime StrToTime(const QString& ATexte) {
    TDateTime t;
    if (!TryStrToTime(ATexte, t))
        throw EConvertError(MessageHeureIncorrecte(ATexte));
    return t;
}

bool TryStrToDateTime(const QString& ATexte, TDateTime& ADate, const TFormatSettings& ASettings) {
    TLecteur l(ATexte);
    TDateTime d;
    if (!LireDate(l, d, ASettings))
        return false;
    TDateTime t = 0;
    if (!l.Fin() && !LireHeure(l, t, ASettings))
        return false;
    if (!l.Fin())
        return false;
    ADate = ComposeDateTime(d, t);
    return true;
}

bool TryStrToDateTime(const QString& ATexte, TDateTime& ADate) {
    return TryStrToDateTime(ATexte, ADate, FormatSettings());
}

TDateTime StrToDateTime(const QString& ATexte) {
    TDateTime d;
    if (!TryStrToDateTime(ATexte, d))
        throw EConvertError(MessageDateHeureIncorrecte(ATexte));
    return d;
}

TDateTime Now() { return HorlogeCourante()(); }
TDateTime Date() { return std::trunc(Now()); }
TDateTime Time() { return TimeOf(Now()); }
int32_t CurrentYear() { return YearOf(Now()); }

TPorteeHorloge::TPorteeHorloge(THorloge AHorloge)
    : FPrecedente(std::exchange(HorlogeCourante(), std::move(AHorloge))) {}

TPorteeHorloge::TPorteeHorloge(TDateTime ADate) : TPorteeHorloge(THorloge([ADate] { return ADate; })) {}

TPorteeHorloge::~TPorteeHorloge() { HorlogeCourante() = std::move(FPrecedente); }

} // namespace vsm
