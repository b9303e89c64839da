#include "core/calendar/Times.h"

#include "platform/rtl/Conversions.h"
#include "platform/rtl/Exceptions.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace vsm {

namespace {

QString DeuxChiffres(int64_t AValeur) { return QStringLiteral("%1").arg(AValeur, 2, 10, QChar(u'0')); }

int32_t Signe(int32_t AValeur) { return AValeur < 0 ? -1 : 1; }

// A total that does not fit 32 bits is a conversion error, not a wrapped value.
int32_t Total(int64_t AValeur, const QString& ATexte) {
    if (AValeur > std::numeric_limits<int32_t>::max() || AValeur < -int64_t(std::numeric_limits<int32_t>::max()))
        throw EConvertError(MessageEntierInvalide(ATexte));
    return int32_t(AValeur);
}

bool EstChiffre(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

QChar SeparateurDecimal() { return FormatSettings().DecimalSeparator; }

QChar TCustomTime::SeparateurHeureEtranger() { return CaractereHeure == u'h' ? QChar(u'.') : QChar(u'h'); }

QString TCustomTime::HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format, const QString& CarSepar) {
    QString separateur;
    if (Format) {
        if (EnCentiemes)
            separateur = SeparateurDecimal();
        else
            separateur = CarSepar.isEmpty() ? QString(QChar(CaractereHeure)) : CarSepar;
    }
    const int64_t h = std::llabs(int64_t(HeureCentieme));
    QString texte = QString::number(h / 100) + separateur;
    const int64_t r = h % 100;
    texte += EnCentiemes ? DeuxChiffres(r) : DeuxChiffres((r * 60 + 50) / 100);
    if (HeureCentieme < 0)
        texte.prepend(u'-');
    return texte;
}

int32_t TCustomTime::StringToMinute(const QString& AChaine) {
    QString texte = AChaine;
    const int moins = int(texte.indexOf(u'-'));
    if (moins >= 0)
        texte = texte.mid(moins + 1);
    int sep = int(texte.indexOf(QChar(CaractereHeure)));
    if (sep < 0)
        sep = int(texte.indexOf(SeparateurHeureEtranger()));
    int64_t total;
    if (sep <= 0)
        total = StrToInt(texte.mid(sep + 1));
    else
        total = int64_t(StrToInt(texte.left(sep))) * 60 + StrToInt(texte.mid(sep + 1));
    return Total(moins >= 0 ? -total : total, AChaine);
}

QString TCustomTime::MinuteToString(int32_t AMinutes) {
    const int64_t m = std::llabs(int64_t(AMinutes));
    QString texte = QString::number(m / 60) + QChar(CaractereHeure) + DeuxChiffres(m % 60);
    if (AMinutes < 0)
        texte.prepend(u'-');
    return texte;
}

int32_t TCustomTime::CentihourToMinute(int32_t ACentihours) {
    const int64_t c = std::llabs(int64_t(ACentihours));
    return int32_t(Signe(ACentihours) * ((c / 100) * 60 + ((c % 100) * 60 + 50) / 100));
}

int32_t TCustomTime::MinuteToCentihour(int32_t AMinutes) {
    const int64_t m = std::llabs(int64_t(AMinutes));
    return int32_t(Signe(AMinutes) * ((m / 60) * 100 + ((m % 60) * 100 + 30) / 60));
}

int32_t TCustomTime::StringToCentihour(const QString& AChaine) {
    QString texte = AChaine;
    const int moins = int(texte.indexOf(u'-'));
    if (moins >= 0)
        texte = texte.mid(moins + 1);
    const int sep = int(texte.indexOf(SeparateurDecimal()));
    int64_t total;
    if (sep < 0) {
        total = StrToInt(texte);
    } else {
        const int64_t heures = sep == 0 ? 0 : StrToInt(texte.left(sep));
        // The digits after the separator are a decimal fraction of an hour:
        // "5" is 50 hundredths, "05" is 5, further digits round to the nearest hundredth.
        const QString fraction = texte.mid(sep + 1).trimmed();
        if (fraction.isEmpty())
            throw EConvertError(MessageEntierInvalide(fraction));
        int64_t centiemes = 0;
        for (int i = 0; i < fraction.size(); ++i) {
            if (!EstChiffre(fraction[i]))
                throw EConvertError(MessageEntierInvalide(fraction));
            const int chiffre = fraction[i].unicode() - u'0';
            if (i == 0)
                centiemes += chiffre * 10;
            else if (i == 1)
                centiemes += chiffre;
            else if (i == 2 && chiffre >= 5)
                centiemes += 1;
        }
        total = heures * 100 + centiemes;
    }
    return Total(moins >= 0 ? -total : total, AChaine);
}

QString TCustomTime::CentihourToString(int32_t ACentihours, bool Minimiser) {
    const int64_t c = std::llabs(int64_t(ACentihours));
    const int64_t r = c % 100;
    QString texte = QString::number(c / 100);
    if (!Minimiser)
        texte += SeparateurDecimal() + DeuxChiffres(r);
    else if (r != 0)
        texte += SeparateurDecimal() + (r % 10 == 0 ? QString::number(r / 10) : DeuxChiffres(r));
    if (ACentihours < 0)
        texte.prepend(u'-');
    return texte;
}

bool TCustomTime::ValideTime(QString& AChaine, const QString& AAbreviationHeure) {
    if (AChaine.size() < 5)
        return false;
    if (AChaine.mid(2, 1).toLower() != AAbreviationHeure.toLower())
        return false;
    const auto blanc = [&](int i) { return AChaine[i] == u' '; };
    if (blanc(0) && blanc(1) && blanc(3) && blanc(4))
        return false;
    if (EstChiffre(AChaine[0]) && blanc(1)) {
        AChaine[1] = AChaine[0];
        AChaine[0] = u' ';
    } else if (!(blanc(0) || (AChaine[0] >= u'0' && AChaine[0] <= u'2') || AChaine[1] == u'0')) {
        return false;
    }
    if (blanc(1))
        AChaine[1] = u'0';
    else if (!EstChiffre(AChaine[1]) || (AChaine[0] == u'2' && AChaine[1] > u'3'))
        return false;
    if (blanc(3))
        AChaine[3] = u'0';
    else if (!(AChaine[3] >= u'0' && AChaine[3] <= u'5'))
        return false;
    if (blanc(4))
        AChaine[4] = u'0';
    else if (!EstChiffre(AChaine[4]))
        return false;
    return true;
}

bool TCustomTime::ValideTime(QString& AChaine) { return ValideTime(AChaine, QString(QChar(CaractereHeure))); }

bool TCustomTime::EmptyTime(QString& Chaine) {
    if (Chaine.size() < 5)
        return false;
    if (Chaine[0] == u' ' && Chaine[1] == u' ' && Chaine[3] == u' ' && Chaine[4] == u' ') {
        Chaine.clear();
        return true;
    }
    return false;
}

TDateTime TCustomTime::EncoderHeures(uint16_t AHeures, uint16_t AMinutes) {
    if (AHeures <= 23)
        return EncodeTime(AHeures, AMinutes, 0, 0);
    return double(AHeures) / 24 + EncodeTime(0, AMinutes, 0, 0);
}

int32_t TCustomTime::DateTimeEnMinutes(TDateTime ADateTime) {
    uint16_t h, n, s, z;
    DecodeTime(ADateTime, h, n, s, z);
    return h * 60 + n;
}

TDateTime TCustomTime::MinutesEnDateTime(int32_t AMinutes) {
    const int64_t m = std::llabs(int64_t(AMinutes));
    if (m / 60 > 65535)
        throw EConvertError(MessageErreurEncodageHeure());
    const TDateTime t = EncoderHeures(uint16_t(m / 60), uint16_t(m % 60));
    return AMinutes < 0 ? -t : t;
}

TDateTime Times::TUtilitaireDate::DateTimeExecution(TDateTime AHeure) { return std::isinf(AHeure) ? Now() : AHeure; }

} // namespace vsm
