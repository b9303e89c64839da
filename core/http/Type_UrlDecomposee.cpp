#include "core/http/Type_UrlDecomposee.h"

#include "core/http/ClientHttp.h"

namespace vsm {

namespace {

constexpr uint16_t kPortHttp = 80;
constexpr uint16_t kPortHttps = 443;

bool EstLettreOuChiffre(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The components of an http or https URL; false when it is not one.
struct TParties {
    bool Https = false;
    QString Serveur;
    uint16_t Port = 0;
    QString Identifiant;
    QString MotDePasse;
    QString Chemin;
    QString Extra;
};

bool Decouper(const QString& AUrl, TParties& AParties) {
    const qsizetype separateur = AUrl.indexOf(QStringLiteral("://"));
    if (separateur <= 0)
        return false;
    const QString schema = AUrl.left(separateur);
    if (schema.compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0)
        AParties.Https = true;
    else if (schema.compare(QStringLiteral("http"), Qt::CaseInsensitive) == 0)
        AParties.Https = false;
    else
        return false;

    const qsizetype debutAutorite = separateur + 3;
    qsizetype finAutorite = AUrl.size();
    for (qsizetype i = debutAutorite; i < AUrl.size(); ++i) {
        const QChar c = AUrl.at(i);
        if (c == u'/' || c == u'?' || c == u'#') {
            finAutorite = i;
            break;
        }
    }
    QString autorite = AUrl.mid(debutAutorite, finAutorite - debutAutorite);
    const qsizetype debutExtra = [&] {
        for (qsizetype i = finAutorite; i < AUrl.size(); ++i)
            if (AUrl.at(i) == u'?' || AUrl.at(i) == u'#')
                return i;
        return AUrl.size();
    }();
    AParties.Chemin = AUrl.mid(finAutorite, debutExtra - finAutorite);
    AParties.Extra = AUrl.mid(debutExtra);

    const qsizetype arobase = autorite.lastIndexOf(QLatin1Char('@'));
    if (arobase >= 0) {
        const QString utilisateur = autorite.left(arobase);
        autorite = autorite.mid(arobase + 1);
        const qsizetype deuxPoints = utilisateur.indexOf(QLatin1Char(':'));
        AParties.Identifiant = deuxPoints < 0 ? utilisateur : utilisateur.left(deuxPoints);
        AParties.MotDePasse = deuxPoints < 0 ? QString() : utilisateur.mid(deuxPoints + 1);
    }

    QString port;
    if (autorite.startsWith(QLatin1Char('['))) {
        const qsizetype fin = autorite.indexOf(QLatin1Char(']'));
        if (fin < 0)
            return false;
        AParties.Serveur = autorite.left(fin + 1);
        const QString reste = autorite.mid(fin + 1);
        if (!reste.isEmpty()) {
            if (!reste.startsWith(QLatin1Char(':')))
                return false;
            port = reste.mid(1);
            if (port.isEmpty())
                return false;
        }
    } else {
        const qsizetype deuxPoints = autorite.lastIndexOf(QLatin1Char(':'));
        AParties.Serveur = deuxPoints < 0 ? autorite : autorite.left(deuxPoints);
        if (deuxPoints >= 0) {
            port = autorite.mid(deuxPoints + 1);
            if (port.isEmpty())
                return false;
        }
    }
    if (AParties.Serveur.isEmpty())
        return false;
    if (port.isEmpty()) {
        AParties.Port = AParties.Https ? kPortHttps : kPortHttp;
    } else {
        bool ok = port.size() <= 5;
        for (QChar c : port)
            ok = ok && c >= u'0' && c <= u'9';
        const uint valeur = ok ? port.toUInt(&ok) : 0;
        if (!ok || valeur == 0 || valeur > 65535)
            return false;
        AParties.Port = uint16_t(valeur);
    }
    return true;
}

} // namespace

bool TypeUrlDecomposee::TrySetUrlComplete(const QString& AUrl) {
    Protocole.clear();
    QString travail = AUrl;
    qsizetype longueur = 0;
    while (longueur < AUrl.size() && EstLettreOuChiffre(AUrl.at(longueur)))
        ++longueur;
    bool schemaWeb = false;
    if (longueur > 0 && longueur < AUrl.size() && AUrl.at(longueur) == u':') {
        Protocole = AUrl.left(longueur);
        schemaWeb = Protocole.compare(QStringLiteral("http"), Qt::CaseInsensitive) == 0 ||
                    Protocole.compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0;
        if (Protocole.compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0)
            travail = QStringLiteral("http") + AUrl.mid(longueur);
    }
    TParties parties;
    if (!Decouper(travail, parties))
        return false;
    // Only a web scheme says whether the connection is secure; the program's
    // own schemes leave Https as it was.
    if (schemaWeb)
        Https = parties.Https;
    NomServeur = parties.Serveur;
    PortIp = parties.Port;
    Identifiant = parties.Identifiant;
    MotDePasse = parties.MotDePasse;
    ParamUrl = parties.Chemin;
    ExtraInfo = parties.Extra;
    return true;
}

void TypeUrlDecomposee::SetUrlComplete(const QString& AUrl) {
    if (!TrySetUrlComplete(AUrl))
        throw EExceptionWinhttp(ERROR_WINHTTP_INVALID_URL);
}

bool TypeUrlDecomposee::TryGetUrlComplete(QString& AUrl) const {
    AUrl.clear();
    if (NomServeur.isEmpty())
        return false;
    const QString schema = Https ? QStringLiteral("https") : QStringLiteral("http");
    QString url = schema + QStringLiteral("://");
    if (!Identifiant.isEmpty()) {
        url += Identifiant;
        if (!MotDePasse.isEmpty())
            url += QLatin1Char(':') + MotDePasse;
        url += QLatin1Char('@');
    }
    url += NomServeur;
    if (PortIp != 0 && PortIp != (Https ? kPortHttps : kPortHttp))
        url += QLatin1Char(':') + QString::number(PortIp);
    url += ParamUrl + ExtraInfo;
    if (!Protocole.isEmpty())
        url = Protocole + url.mid(schema.size());
    AUrl = url;
    return true;
}

QString TypeUrlDecomposee::AutentificationBasique() const {
    if (Identifiant.isEmpty())
        return QString();
    QByteArray paire = (Identifiant + QLatin1Char(':') + MotDePasse).toUtf8();
    const QString ligne = QStringLiteral("Authorization: Basic ") + QString::fromLatin1(paire.toBase64());
    paire.fill('\0');
    return ligne;
}

int TypeUrlDecomposee::ExtraireListeParametres(QStringList* AParams) const {
    if (AParams)
        AParams->clear();
    if (!ExtraInfo.startsWith(QLatin1Char('?')))
        return 0;
    int nombre = 0;
    qsizetype i = 1;
    while (i < ExtraInfo.size() && ExtraInfo.at(i) != u'#') {
        qsizetype fin = i;
        while (fin < ExtraInfo.size() && ExtraInfo.at(fin) != u'&' && ExtraInfo.at(fin) != u'#')
            ++fin;
        if (AParams)
            AParams->append(ExtraInfo.mid(i, fin - i));
        ++nombre;
        if (fin < ExtraInfo.size() && ExtraInfo.at(fin) == u'&')
            i = fin + 1;
        else
            break;
    }
    return nombre;
}

} // namespace vsm
