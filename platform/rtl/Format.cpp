#include "platform/rtl/Format.h"

#include "platform/rtl/Exceptions.h"

#include <QtCore/QList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vsm {

namespace {

// A real as decimal digits: value = 0.Chiffres × 10^Exposant; no leading zero
// digit; empty digits stand for zero.
struct TDecimal {
    bool Negatif = false;
    int Exposant = 0;
    std::string Chiffres;
};

// Rounds away from zero the digits to keep AGarder of them (decimal rounding
// of the value's digit string, as the run time does).
void ArrondirA(TDecimal& AD, int AGarder) {
    if (AGarder >= int(AD.Chiffres.size()))
        return;
    if (AGarder < 0) {
        AD.Chiffres.clear();
        return;
    }
    const bool hausse = AD.Chiffres[AGarder] >= '5';
    AD.Chiffres.resize(AGarder);
    if (hausse) {
        int i = AGarder - 1;
        while (i >= 0 && AD.Chiffres[i] == '9') {
            AD.Chiffres[i] = '0';
            --i;
        }
        if (i >= 0)
            ++AD.Chiffres[i];
        else {
            AD.Chiffres.insert(AD.Chiffres.begin(), '1');
            ++AD.Exposant;
        }
    }
    while (!AD.Chiffres.empty() && AD.Chiffres.back() == '0')
        AD.Chiffres.pop_back();
    if (AD.Chiffres.empty())
        AD.Exposant = 0;
}

// The finite value AValeur rounded to at most APrecision significant digits
// and at most ADecimales digits after the point. The value is first taken to
// 18 significant digits, then rounded half away from zero.
TDecimal VersDecimal(double AValeur, int APrecision, int ADecimales) {
    TDecimal d;
    d.Negatif = std::signbit(AValeur);
    if (AValeur == 0)
        return d;
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.17e", std::fabs(AValeur));
    // "d.ddddddddddddddddde±XX"
    const char* p = tampon;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.Chiffres.push_back(*p);
    d.Exposant = std::atoi(p + 1) + 1;
    while (!d.Chiffres.empty() && d.Chiffres.back() == '0')
        d.Chiffres.pop_back();
    ArrondirA(d, APrecision);
    if (!d.Chiffres.empty())
        ArrondirA(d, d.Exposant + ADecimales);
    if (d.Chiffres.empty())
        d.Negatif = false;
    return d;
}

QString Exposant(int AValeur, int AChiffresMin, bool APlusToujours) {
    QString s;
    if (AValeur < 0)
        s += u'-';
    else if (APlusToujours)
        s += u'+';
    QString n = QString::number(std::abs(AValeur));
    if (n.size() < AChiffresMin)
        n = QString(AChiffresMin - n.size(), u'0') + n;
    return s + n;
}

// Integer digits of a decimal (at least "0") and its decimals cut or padded to ADecimales.
QString PartieEntiere(const TDecimal& AD) {
    if (AD.Exposant <= 0 || AD.Chiffres.empty())
        return QStringLiteral("0");
    QString s;
    for (int i = 0; i < AD.Exposant; ++i)
        s += QChar(i < int(AD.Chiffres.size()) ? AD.Chiffres[i] : '0');
    return s;
}

QString PartieDecimale(const TDecimal& AD, int ADecimales) {
    QString s;
    for (int i = 0; i < ADecimales; ++i) {
        const int k = AD.Exposant + i;
        s += QChar(k >= 0 && k < int(AD.Chiffres.size()) && !AD.Chiffres.empty() ? AD.Chiffres[k] : '0');
    }
    return s;
}

QString Grouper(const QString& AEntier, QChar ASeparateur) {
    if (ASeparateur.isNull())
        return AEntier;
    QString s;
    const int n = AEntier.size();
    for (int i = 0; i < n; ++i) {
        s += AEntier[i];
        const int reste = n - 1 - i;
        if (reste > 0 && reste % 3 == 0)
            s += ASeparateur;
    }
    return s;
}

QString TexteExposant(const TDecimal& AD, int APrecision, int AChiffresExposant, const TFormatSettings& AS) {
    QString s = AD.Negatif ? QStringLiteral("-") : QString();
    s += QChar(AD.Chiffres.empty() ? '0' : AD.Chiffres[0]);
    if (APrecision > 1) {
        s += AS.DecimalSeparator;
        for (int i = 1; i < APrecision; ++i)
            s += QChar(i < int(AD.Chiffres.size()) ? AD.Chiffres[i] : '0');
    }
    s += u'E';
    s += Exposant(AD.Chiffres.empty() ? 0 : AD.Exposant - 1, AChiffresExposant, true);
    return s;
}

QString Monnaie(const QString& AMontant, bool ANegatif, const TFormatSettings& AS) {
    const QString& c = AS.CurrencyString;
    if (!ANegatif) {
        switch (AS.CurrencyFormat) {
        case 0:
            return c + AMontant;
        case 1:
            return AMontant + c;
        case 2:
            return c + u' ' + AMontant;
        default:
            return AMontant + u' ' + c;
        }
    }
    switch (AS.NegCurrFormat) {
    case 0:
        return u'(' + c + AMontant + u')';
    case 1:
        return u'-' + c + AMontant;
    case 2:
        return c + u'-' + AMontant;
    case 3:
        return c + AMontant + u'-';
    case 4:
        return u'(' + AMontant + c + u')';
    case 5:
        return u'-' + AMontant + c;
    case 6:
        return AMontant + u'-' + c;
    case 7:
        return AMontant + c + u'-';
    case 9:
        return u'-' + c + u' ' + AMontant;
    case 10:
        return AMontant + u' ' + c + u'-';
    case 11:
        return c + u' ' + AMontant + u'-';
    case 12:
        return c + u' ' + u'-' + AMontant;
    case 13:
        return AMontant + u'-' + u' ' + c;
    case 14:
        return u'(' + c + u' ' + AMontant + u')';
    case 15:
        return u'(' + AMontant + u' ' + c + u')';
    default: // 8
        return u'-' + AMontant + u' ' + c;
    }
}

} // namespace

QString FloatToStrF(double AValeur, TFloatFormat AFormat, int APrecision, int ADigits, const TFormatSettings& AS) {
    if (std::isnan(AValeur))
        return QStringLiteral("NAN");
    if (std::isinf(AValeur))
        return AValeur < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    APrecision = std::clamp(APrecision, 2, 18);
    if (AFormat == TFloatFormat::ffGeneral || AFormat == TFloatFormat::ffExponent)
        ADigits = std::clamp(ADigits, 0, 4);
    else
        ADigits = std::clamp(ADigits, 0, 18);

    switch (AFormat) {
    case TFloatFormat::ffExponent:
        return TexteExposant(VersDecimal(AValeur, APrecision, 9999), APrecision, ADigits, AS);
    case TFloatFormat::ffGeneral: {
        const TDecimal d = VersDecimal(AValeur, APrecision, 9999);
        const int n = int(d.Chiffres.size());
        if (n == 0)
            return QStringLiteral("0");
        QString s = d.Negatif ? QStringLiteral("-") : QString();
        if (d.Exposant > APrecision || d.Exposant < -4) {
            s += QChar(d.Chiffres[0]);
            if (n > 1) {
                s += AS.DecimalSeparator;
                for (int i = 1; i < n; ++i)
                    s += QChar(d.Chiffres[i]);
            }
            s += u'E';
            s += Exposant(d.Exposant - 1, ADigits, false);
            return s;
        }
        s += PartieEntiere(d);
        const int decimales = n - d.Exposant;
        if (decimales > 0)
            s += AS.DecimalSeparator + PartieDecimale(d, decimales);
        return s;
    }
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber:
    case TFloatFormat::ffCurrency: {
        const TDecimal d = VersDecimal(AValeur, APrecision, ADigits);
        if (d.Exposant > APrecision)
            return TexteExposant(VersDecimal(AValeur, APrecision, 9999), APrecision, 3, AS);
        QString entier = PartieEntiere(d);
        if (AFormat != TFloatFormat::ffFixed)
            entier = Grouper(entier, AS.ThousandSeparator);
        QString s = entier;
        if (ADigits > 0)
            s += AS.DecimalSeparator + PartieDecimale(d, ADigits);
        if (AFormat == TFloatFormat::ffCurrency)
            return Monnaie(s, d.Negatif, AS);
        return d.Negatif ? u'-' + s : s;
    }
    }
    return QString();
}

QString FloatToStrF(double AValeur, TFloatFormat AFormat, int APrecision, int ADigits) {
    return FloatToStrF(AValeur, AFormat, APrecision, ADigits, FormatSettings());
}

// ---------------------------------------------------------------- Format

namespace {

[[noreturn]] void FormatIncorrect(const QString& AFormat) {
    throw EConvertError(QStringLiteral("Format '%1' incorrect ou incompatible avec l'argument").arg(AFormat));
}

[[noreturn]] void ArgumentManquant(const QString& AFormat) {
    throw EConvertError(QStringLiteral("Aucun argument pour le format '%1'").arg(AFormat));
}

class TFormateur {
public:
    TFormateur(const QString& AFormat, std::span<const TVarRec> AArgs, const TFormatSettings& AS)
        : FFormat(AFormat), FArgs(AArgs), FS(AS) {}

    QString Executer() {
        QString r;
        const int n = FFormat.size();
        int i = 0;
        while (i < n) {
            const QChar c = FFormat[i];
            if (c != u'%') {
                r += c;
                ++i;
                continue;
            }
            ++i;
            if (i >= n)
                FormatIncorrect(FFormat);
            if (FFormat[i] == u'%') {
                r += u'%';
                ++i;
                continue;
            }
            r += Specificateur(i);
        }
        return r;
    }

private:
    const TVarRec& Suivant() {
        if (FSuivant >= FArgs.size())
            ArgumentManquant(FFormat);
        return FArgs[FSuivant++];
    }

    // A number or "*" at position i; -1 when there is none.
    int Nombre(int& i) {
        const int n = FFormat.size();
        if (i < n && FFormat[i] == u'*') {
            ++i;
            const TVarRec& a = Suivant();
            if (a.Type() != TVarRec::TypeVarRec::Entier)
                FormatIncorrect(FFormat);
            return int(a.Entier());
        }
        if (i >= n || FFormat[i].unicode() < '0' || FFormat[i].unicode() > '9')
            return -1;
        int64_t v = 0;
        while (i < n && FFormat[i].unicode() >= '0' && FFormat[i].unicode() <= '9') {
            v = v * 10 + (FFormat[i].unicode() - '0');
            if (v > 0x7FFFFFFF)
                FormatIncorrect(FFormat);
            ++i;
        }
        return int(v);
    }

    QString Specificateur(int& i) {
        const int n = FFormat.size();
        int largeur = Nombre(i);
        if (i < n && FFormat[i] == u':') {
            ++i;
            if (largeur < 0)
                FormatIncorrect(FFormat);
            FSuivant = size_t(largeur);
            largeur = -1;
        }
        bool gauche = false;
        if (largeur < 0 && i < n && FFormat[i] == u'-') {
            gauche = true;
            ++i;
        }
        if (largeur < 0)
            largeur = Nombre(i);
        int precision = -1;
        if (i < n && FFormat[i] == u'.') {
            ++i;
            precision = Nombre(i);
            if (precision < 0)
                precision = 0;
        }
        if (i >= n)
            FormatIncorrect(FFormat);
        const QChar type = FFormat[i].toLower();
        ++i;
        const TVarRec& a = Suivant();
        QString s = Valeur(type, a, precision);
        if (largeur > s.size()) {
            const QString blancs(largeur - s.size(), u' ');
            s = gauche ? s + blancs : blancs + s;
        }
        return s;
    }

    QString Valeur(QChar AType, const TVarRec& A, int APrecision) {
        using T = TVarRec::TypeVarRec;
        const T t = A.Type();
        const bool entier = t == T::Entier || t == T::Entier64 || t == T::Cardinal || t == T::Cardinal64;
        switch (AType.unicode()) {
        case 'd':
        case 'u': {
            if (!entier)
                FormatIncorrect(FFormat);
            bool negatif = false;
            uint64_t absolu;
            if (t == T::Cardinal || t == T::Cardinal64)
                absolu = A.Cardinal();
            else if (AType == u'u')
                absolu = t == T::Entier ? uint64_t(uint32_t(A.Entier())) : uint64_t(A.Entier());
            else {
                negatif = A.Entier() < 0;
                absolu = negatif ? uint64_t(0) - uint64_t(A.Entier()) : uint64_t(A.Entier());
            }
            QString chiffres = QString::number(absolu);
            // The precision is a minimum count of digits; the sign stays in front.
            if (APrecision > chiffres.size())
                chiffres = QString(APrecision - chiffres.size(), u'0') + chiffres;
            return negatif ? u'-' + chiffres : chiffres;
        }
        case 'x': {
            if (!entier)
                FormatIncorrect(FFormat);
            uint64_t v = t == T::Entier ? uint64_t(uint32_t(A.Entier())) : A.Cardinal();
            if (t == T::Entier64)
                v = uint64_t(A.Entier());
            QString chiffres = QString::number(v, 16).toUpper();
            if (APrecision > chiffres.size())
                chiffres = QString(APrecision - chiffres.size(), u'0') + chiffres;
            return chiffres;
        }
        case 'p': {
            if (t != T::Pointeur)
                FormatIncorrect(FFormat);
            return QStringLiteral("%1").arg(A.Cardinal(), int(sizeof(void*) * 2), 16, QChar(u'0')).toUpper();
        }
        case 's': {
            if (t != T::Texte && t != T::Caractere)
                FormatIncorrect(FFormat);
            if (APrecision >= 0 && APrecision < A.Texte().size())
                return A.Texte().left(APrecision);
            return A.Texte();
        }
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm': {
            if (t != T::Reel)
                FormatIncorrect(FFormat);
            const double v = A.Reel();
            switch (AType.unicode()) {
            case 'e':
                return FloatToStrF(v, TFloatFormat::ffExponent, APrecision < 0 ? 15 : APrecision, 3, FS);
            case 'g':
                return FloatToStrF(v, TFloatFormat::ffGeneral, APrecision < 0 ? 15 : APrecision, 3, FS);
            case 'f':
                return FloatToStrF(v, TFloatFormat::ffFixed, 18, APrecision < 0 ? 2 : APrecision, FS);
            case 'n':
                return FloatToStrF(v, TFloatFormat::ffNumber, 18, APrecision < 0 ? 2 : APrecision, FS);
            default:
                return FloatToStrF(v, TFloatFormat::ffCurrency, 18, APrecision < 0 ? FS.CurrencyDecimals : APrecision,
                                   FS);
            }
        }
        default:
            FormatIncorrect(FFormat);
        }
    }

    const QString& FFormat;
    std::span<const TVarRec> FArgs;
    const TFormatSettings& FS;
    size_t FSuivant = 0;
};

} // namespace

QString Format(const QString& AFormat, std::span<const TVarRec> AArgs, const TFormatSettings& ASettings) {
    return TFormateur(AFormat, AArgs, ASettings).Executer();
}

QString Format(const QString& AFormat, std::span<const TVarRec> AArgs) {
    return Format(AFormat, AArgs, FormatSettings());
}

QString Format(const QString& AFormat, std::initializer_list<TVarRec> AArgs) {
    return Format(AFormat, std::span<const TVarRec>(AArgs.begin(), AArgs.size()), FormatSettings());
}

QString Format(const QString& AFormat, std::initializer_list<TVarRec> AArgs, const TFormatSettings& ASettings) {
    return Format(AFormat, std::span<const TVarRec>(AArgs.begin(), AArgs.size()), ASettings);
}

// ---------------------------------------------------------------- FormatFloat

namespace {

// One section of a pattern, read once.
struct TSection {
    QString Texte;
    int NbEntiers = 0;    // digit placeholders before the decimal point
    int MinEntiers = 0;   // from the first "0" of the integer part
    int NbDecimales = 0;  // digit placeholders after the point
    int MinDecimales = 0; // up to the last "0" after the point
    bool Groupement = false;
    bool Point = false;
    bool Scientifique = false;
    bool PlusToujours = false;
    int ChiffresExposant = 0;
};

QList<QString> Sections(const QString& AFormat) {
    QList<QString> r;
    QString courante;
    QChar guillemet;
    for (QChar c : AFormat) {
        if (!guillemet.isNull()) {
            if (c == guillemet)
                guillemet = QChar();
        } else if (c == u'"' || c == u'\'')
            guillemet = c;
        else if (c == u';') {
            r.append(courante);
            courante.clear();
            continue;
        }
        courante += c;
    }
    r.append(courante);
    return r;
}

TSection Analyser(const QString& ATexte) {
    TSection s;
    s.Texte = ATexte;
    const int n = ATexte.size();
    int premierZero = -1;
    for (int i = 0; i < n; ++i) {
        const QChar c = ATexte[i];
        if (c == u'"' || c == u'\'') {
            const int fin = ATexte.indexOf(c, i + 1);
            i = fin < 0 ? n : fin;
        } else if (s.Scientifique)
            continue;
        else if (c == u'0' || c == u'#') {
            if (s.Point) {
                ++s.NbDecimales;
                if (c == u'0')
                    s.MinDecimales = s.NbDecimales;
            } else {
                if (c == u'0' && premierZero < 0)
                    premierZero = s.NbEntiers;
                ++s.NbEntiers;
            }
        } else if (c == u'.')
            s.Point = true;
        else if (c == u',')
            s.Groupement = true;
        else if ((c == u'E' || c == u'e') && i + 1 < n && (ATexte[i + 1] == u'+' || ATexte[i + 1] == u'-')) {
            s.Scientifique = true;
            s.PlusToujours = ATexte[i + 1] == u'+';
            int k = i + 2;
            while (k < n && ATexte[k] == u'0') {
                ++s.ChiffresExposant;
                ++k;
            }
            s.ChiffresExposant = std::min(s.ChiffresExposant, 4);
        }
    }
    s.MinEntiers = premierZero < 0 ? 0 : s.NbEntiers - premierZero;
    return s;
}

QString Appliquer(const TSection& AS, double AValeur, bool AAvecSigne, const TFormatSettings& AF) {
    TDecimal d;
    int exposant10 = 0;
    QString entier, decimales;
    if (AS.Scientifique) {
        const int entiers = std::max(AS.NbEntiers, 1);
        d = VersDecimal(AValeur, std::clamp(entiers + AS.NbDecimales, 1, 18), 9999);
        for (int i = 0; i < entiers; ++i)
            entier += QChar(i < int(d.Chiffres.size()) ? d.Chiffres[i] : '0');
        for (int i = 0; i < AS.NbDecimales; ++i)
            decimales += QChar(entiers + i < int(d.Chiffres.size()) ? d.Chiffres[entiers + i] : '0');
        exposant10 = d.Chiffres.empty() ? 0 : d.Exposant - entiers;
        // Integer placeholders that are all optional drop their leading zeros.
        int retirer = 0;
        while (retirer < entier.size() - std::max(AS.MinEntiers, 1) && entier[retirer] == u'0')
            ++retirer;
        entier = entier.mid(retirer);
    } else {
        d = VersDecimal(AValeur, 15, AS.NbDecimales);
        entier = PartieEntiere(d);
        if (entier == QStringLiteral("0"))
            entier.clear();
        if (entier.size() < AS.MinEntiers)
            entier = QString(AS.MinEntiers - entier.size(), u'0') + entier;
        decimales = PartieDecimale(d, AS.NbDecimales);
    }
    while (decimales.size() > AS.MinDecimales && decimales.endsWith(u'0'))
        decimales.chop(1);

    const QChar separateur = AS.Groupement && !AS.Scientifique ? AF.ThousandSeparator : QChar();
    QString r = AAvecSigne && d.Negatif ? QStringLiteral("-") : QString();
    const int n = AS.Texte.size();
    const int nbEntiers = entier.size();
    int placeEntiere = 0;
    int placeDecimale = 0;
    bool point = false;
    auto ecrireEntier = [&](int AIndex) {
        r += entier[AIndex];
        const int reste = nbEntiers - 1 - AIndex;
        if (!separateur.isNull() && reste > 0 && reste % 3 == 0)
            r += separateur;
    };
    auto ecrirePoint = [&]() {
        // With no integer placeholder the integer digits sit before the point.
        if (AS.NbEntiers == 0)
            for (int k = 0; k < nbEntiers; ++k)
                ecrireEntier(k);
        if (!decimales.isEmpty())
            r += AF.DecimalSeparator;
    };
    for (int i = 0; i < n; ++i) {
        const QChar c = AS.Texte[i];
        if (c == u'"' || c == u'\'') {
            int fin = AS.Texte.indexOf(c, i + 1);
            if (fin < 0)
                fin = n;
            r += AS.Texte.mid(i + 1, fin - i - 1);
            i = fin;
        } else if ((c == u'0' || c == u'#') && !point) {
            // Placeholder k of the integer part takes the digit at the same
            // distance from the right; the first one also takes any extra digits.
            const int depuisDroite = AS.NbEntiers - 1 - placeEntiere;
            const int index = nbEntiers - 1 - depuisDroite;
            if (placeEntiere == 0)
                for (int k = 0; k < index; ++k)
                    ecrireEntier(k);
            if (index >= 0)
                ecrireEntier(index);
            ++placeEntiere;
        } else if ((c == u'0' || c == u'#') && point) {
            if (placeDecimale < decimales.size())
                r += decimales[placeDecimale];
            ++placeDecimale;
        } else if (c == u'.' && !point) {
            point = true;
            ecrirePoint();
        } else if (c == u',' || c == u'.') {
            // grouping flag, or a second point: not written
        } else if (AS.Scientifique && (c == u'E' || c == u'e') && i + 1 < n &&
                   (AS.Texte[i + 1] == u'+' || AS.Texte[i + 1] == u'-')) {
            if (!point) {
                point = true;
                ecrirePoint();
            }
            r += c;
            r += Exposant(exposant10, AS.ChiffresExposant, AS.PlusToujours);
            i += 1 + AS.ChiffresExposant;
            while (i + 1 < n && AS.Texte[i + 1] == u'0')
                ++i;
        } else
            r += c;
    }
    if (!point && AS.NbEntiers == 0 && !AS.Scientifique)
        for (int k = 0; k < nbEntiers; ++k)
            ecrireEntier(k);
    return r;
}

bool ArrondiNul(const TSection& AS, double AValeur) {
    if (AS.Scientifique)
        return AValeur == 0;
    return VersDecimal(AValeur, 15, AS.NbDecimales).Chiffres.empty();
}

} // namespace

QString FormatFloat(const QString& AFormat, double AValeur, const TFormatSettings& AF) {
    if (std::isnan(AValeur) || std::isinf(AValeur))
        return FloatToStrF(AValeur, TFloatFormat::ffGeneral, 15, 0, AF);
    const QList<QString> sections = Sections(AFormat);
    if (sections.isEmpty() || sections[0].isEmpty())
        return FloatToStrF(AValeur, TFloatFormat::ffGeneral, 15, 0, AF);
    const TSection positive = Analyser(sections[0]);
    if (sections.size() >= 3 && !sections[2].isEmpty() && ArrondiNul(positive, AValeur))
        return Appliquer(Analyser(sections[2]), 0.0, false, AF);
    if (AValeur < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return Appliquer(Analyser(sections[1]), -AValeur, false, AF);
    return Appliquer(positive, AValeur, true, AF);
}

QString FormatFloat(const QString& AFormat, double AValeur) { return FormatFloat(AFormat, AValeur, FormatSettings()); }

} // namespace vsm
