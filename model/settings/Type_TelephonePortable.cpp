#include "model/settings/Type_TelephonePortable.h"

#include "core/objects/I_MessageSimple.h"

namespace vsm {

QString TexteIndicatifVide(const QString& AIndicatifDefaut) {
    return QStringLiteral("L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (%1) sera utilisé.")
        .arg(AIndicatifDefaut);
}

QString IndicatifSelonPrefixe(const QString& ANumero) {
    static const struct {
        const char* Prefixe;
        const char* Indicatif;
    } Prefixes[] = {{"0694", "+594"}, {"0690", "+590"}, {"0696", "+596"}, {"0692", "+262"}, {"0693", "+262"}};
    QString numero = ANumero;
    numero.remove(u' ');
    if (numero.size() <= 3)
        return QString();
    for (const auto& p : Prefixes)
        if (numero.startsWith(QLatin1String(p.Prefixe)))
            return QString::fromLatin1(p.Indicatif);
    return QString();
}

QString CompleterIndicatif(const QString& AIndicatif, const QString& ANumero, const QString& AIndicatifDefaut,
                           QString& ATexteAvertissement) {
    ATexteAvertissement.clear();
    const QString outreMer = IndicatifSelonPrefixe(ANumero);
    if (!outreMer.isEmpty())
        return outreMer;
    if (!ANumero.isEmpty() && AIndicatif.isEmpty()) {
        ATexteAvertissement = TexteIndicatifVide(AIndicatifDefaut);
        return AIndicatifDefaut;
    }
    return AIndicatif;
}

void AvertirIndicatif(const QString& ATexteAvertissement) {
    I_MessageSimple::AfficherMessage(true, ATexteAvertissement, QString(), 0, 0, nullptr, false, 0);
}

} // namespace vsm
