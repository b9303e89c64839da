#include "core/crypto/Hexa.h"

#include "platform/rtl/Exceptions.h"

namespace vsm {

namespace {
constexpr char kChiffres[] = "0123456789ABCDEF";

// The value of an upper-case hexadecimal digit, or -1.
int ValeurChiffre(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}
} // namespace

QString BinaireEnHexa(const void* ABuffer, qsizetype ATaille) {
    QString texte;
    if (ATaille <= 0)
        return texte;
    texte.resize(2 * ATaille);
    const auto* octets = static_cast<const unsigned char*>(ABuffer);
    QChar* sortie = texte.data();
    for (qsizetype i = 0; i < ATaille; ++i) {
        sortie[2 * i] = QLatin1Char(kChiffres[octets[i] >> 4]);
        sortie[2 * i + 1] = QLatin1Char(kChiffres[octets[i] & 0x0F]);
    }
    return texte;
}

QString BinaireEnHexa(const QByteArray& AOctets) { return BinaireEnHexa(AOctets.constData(), AOctets.size()); }

bool TryHexaEnBinaire(const QString& AHexa, void* ABuffer, qsizetype ATaille) {
    if (ATaille < 0 || AHexa.size() != 2 * ATaille)
        return false;
    auto* octets = static_cast<unsigned char*>(ABuffer);
    const QChar* texte = AHexa.constData();
    for (qsizetype i = 0; i < ATaille; ++i) {
        const int haut = ValeurChiffre(texte[2 * i].unicode());
        const int bas = ValeurChiffre(texte[2 * i + 1].unicode());
        if (haut < 0 || bas < 0)
            return false;
        octets[i] = static_cast<unsigned char>(haut * 16 + bas);
    }
    return true;
}

void HexaEnBinaire(const QString& AHexa, void* ABuffer, qsizetype ATaille) {
    if (!TryHexaEnBinaire(AHexa, ABuffer, ATaille))
        throw EConvertError(QStringLiteral("Valeur héxadécimale incorrecte"));
}

} // namespace vsm
