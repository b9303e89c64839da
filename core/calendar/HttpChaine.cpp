#include "core/calendar/HttpChaine.h"

#include "core/calendar/Type_ImpGrapheResultat.h"
#include "platform/rtl/Conversions.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <vector>

namespace vsm {

namespace {

// A decimal number (blanks around and a sign allowed), on 64 bits.
bool LireDecimal(const QString& ATexte, int64_t& AValeur) {
    bool ok = false;
    const qlonglong v = ATexte.toLongLong(&ok, 10);
    if (ok)
        AValeur = v;
    return ok;
}

// A number made of decimal digits only.
bool LireNaturel(const QString& ATexte, uint32_t& AValeur) {
    const QString t = ATexte.trimmed();
    if (t.isEmpty())
        return false;
    uint64_t v = 0;
    for (QChar c : t) {
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c.unicode() - u'0');
        if (v > UINT32_MAX)
            return false;
    }
    AValeur = uint32_t(v);
    return true;
}

QString Decouper(QString& ATexte, const QString& ASeparateur) {
    const int i = ASeparateur.isEmpty() ? -1 : int(ATexte.indexOf(ASeparateur));
    QString partie;
    if (i < 0) {
        partie = ATexte;
        ATexte.clear();
    } else {
        partie = ATexte.left(i);
        ATexte.remove(0, i + ASeparateur.size());
    }
    return partie;
}

TFormatSettings AvecVirgule() {
    TFormatSettings s = FormatSettings();
    s.DecimalSeparator = u',';
    return s;
}

// The bracket form of the members for which APresent holds, in ascending order.
template <class Suivant>
QString Crochets(Suivant&& ASuivant) {
    QString texte;
    int64_t debut = -1, fin = -1;
    const auto fermer = [&] {
        if (debut < 0)
            return;
        if (!texte.isEmpty())
            texte += u',';
        texte += QString::number(debut);
        if (fin > debut)
            texte += QStringLiteral("..") + QString::number(fin);
    };
    int64_t m;
    while (ASuivant(m)) {
        if (debut >= 0 && m == fin + 1) {
            fin = m;
            continue;
        }
        fermer();
        debut = fin = m;
    }
    fermer();
    return u'[' + texte + u']';
}

} // namespace

bool _THttpChaine::DecoderString(QString& ATexte, const QString& ASeparateur, QString& AValeur) {
    AValeur = Decouper(ATexte, ASeparateur);
    return true;
}

bool _THttpChaine::DecoderInteger(QString& ATexte, const QString& ASeparateur, int32_t& AValeur) {
    int64_t v;
    if (!LireDecimal(Decouper(ATexte, ASeparateur), v) || v < INT32_MIN || v > INT32_MAX)
        return false;
    AValeur = int32_t(v);
    return true;
}

bool _THttpChaine::DecoderCardinal(QString& ATexte, const QString& ASeparateur, uint32_t& AValeur) {
    int64_t v;
    if (!LireDecimal(Decouper(ATexte, ASeparateur), v) || v < 0 || v > UINT32_MAX)
        return false;
    AValeur = uint32_t(v);
    return true;
}

bool _THttpChaine::StringToBoolean(const QString& ATexte) {
    return ATexte == u"1" || ATexte.compare(QStringLiteral("TRUE"), Qt::CaseInsensitive) == 0;
}

QString _THttpChaine::BooleanToString(bool AValeur) {
    return AValeur ? QStringLiteral("true") : QStringLiteral("false");
}

int32_t _THttpChaine::StringToInteger(const QString& ATexte) {
    int64_t v;
    return LireDecimal(ATexte, v) ? int32_t(uint32_t(uint64_t(v))) : 0;
}

uint32_t _THttpChaine::StringToCardinal(const QString& ATexte) {
    int64_t v;
    return LireDecimal(ATexte, v) && v >= 0 ? uint32_t(uint64_t(v)) : 0;
}

QString _THttpChaine::IntegerToString(int32_t AValeur, int32_t ATaille) {
    QString texte = QString::number(AValeur);
    if (texte.size() < ATaille)
        texte.prepend(QString(ATaille - texte.size(), u'0'));
    return texte;
}

QString _THttpChaine::CardinalToString(uint32_t AValeur, int32_t ATaille) {
    QString texte = QString::number(AValeur);
    if (texte.size() < ATaille)
        texte.prepend(QString(ATaille - texte.size(), u'0'));
    return texte;
}

double _THttpChaine::StringToDouble(const QString& ATexte) {
    double v;
    return TryStrToFloat(ATexte, v, AvecVirgule()) ? v : 0;
}

QString _THttpChaine::DoubleToString(double AValeur) { return FloatToStr(AValeur, AvecVirgule()); }

QString _THttpChaine::FormaterNombre(const QString& ATexte) {
    QString texte = ATexte;
    const QChar separateur = FormatSettings().DecimalSeparator;
    texte.replace(u'.', separateur).replace(u',', separateur);
    return texte;
}

QString _THttpChaine::TDateTimeToString(TDateTime ADate, bool AAvecHeure) {
    uint16_t y, m, d, h, n, s, z;
    DecodeDateTime(ADate, y, m, d, h, n, s, z);
    const auto deux = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); };
    QString texte = deux(d) + u'/' + deux(m) + u'/' + deux(y);
    if (AAvecHeure && (h != 0 || n != 0 || s != 0))
        texte += u' ' + deux(h) + u':' + deux(n) + u':' + deux(s);
    return texte;
}

TDateTime _THttpChaine::StringToTDateTime(const QString& ADate, bool AAvecHeure) {
    const int blanc = int(ADate.indexOf(u' '));
    QString date = blanc < 0 ? ADate : ADate.left(blanc);
    QString heure = blanc < 0 ? QString() : ADate.mid(blanc + 1);
    if (date.isEmpty())
        return 0;
    const QString separateur(FormatSettings().DateSeparator);
    date.replace(u'.', separateur).replace(u'/', separateur);
    uint32_t j, m, a;
    if (!DecoderCardinal(date, separateur, j) || !DecoderCardinal(date, separateur, m) ||
        !DecoderCardinal(date, separateur, a))
        return 0;
    TDateTime resultat;
    if (!TryEncodeDate(int32_t(std::min<uint32_t>(a, 100000)), int32_t(std::min<uint32_t>(m, 100)),
                       int32_t(std::min<uint32_t>(j, 100)), resultat))
        return 0;
    if (!AAvecHeure)
        return resultat;
    uint32_t parties[3] = {0, 0, 0};
    for (uint32_t& p : parties) {
        if (heure.isEmpty())
            break;
        if (!DecoderCardinal(heure, QStringLiteral(":"), p))
            return 0;
    }
    TDateTime temps;
    if (!TryEncodeTime(int32_t(std::min<uint32_t>(parties[0], 100)), int32_t(std::min<uint32_t>(parties[1], 100)),
                       int32_t(std::min<uint32_t>(parties[2], 100)), 0, temps))
        return 0;
    return ComposeDateTime(resultat, temps);
}

QString _THttpChaine::TypeDomaineToString(const TypeDomaine& ADomaine) {
    QString texte(52, u'0');
    for (int32_t i = 1; i <= 52; ++i)
        if (ADomaine.Contient(i))
            texte[i - 1] = u'1';
    return texte;
}

TypeDomaine _THttpChaine::StringToTypeDomaine(const QString& AValeur) {
    TypeDomaine d;
    for (int32_t i = 1; i <= 52 && i <= AValeur.size(); ++i)
        if (AValeur[i - 1] == u'1')
            d.AjouterSemaine(i);
    return d;
}

QString _THttpChaine::TypeDomaineToStringCourte(const TypeDomaine& ADomaine) { return ADomaine.ToString(); }

TypeDomaine _THttpChaine::StringCourteToTypeDomaine(const QString& AValeur) {
    TypeDomaine d;
    d.FromString(AValeur);
    return d;
}

QString _THttpChaine::TColorToString(int32_t ACouleur) { return CouleurEnCouleurHTML(ACouleur); }

int32_t _THttpChaine::StringToTColor(const QString& ATexte) {
    try {
        return CouleurHTMLEnCouleur(ATexte);
    } catch (const EConvertError&) {
        return 0;
    }
}

QString _THttpChaine::EnsembleCardinalToString(const TypeEnsembleCardinal& AEnsemble) {
    int32_t i = 0;
    return Crochets([&](int64_t& m) {
        if (i >= AEnsemble.Count())
            return false;
        m = AEnsemble[i++];
        return true;
    });
}

bool _THttpChaine::StringToEnsembleCardinal(const QString& AChaine, TypeEnsembleCardinal& AEnsemble) {
    AEnsemble.Clear();
    std::vector<uint32_t> membres;
    const auto conclure = [&](bool AResultat) {
        AEnsemble.Add(std::span<const uint32_t>(membres));
        return AResultat;
    };
    const int n = int(AChaine.size());
    if (n >= 2 && AChaine[0] == u'[' && AChaine[n - 1] == u']') {
        const QString dedans = AChaine.mid(1, n - 2);
        if (dedans.trimmed().isEmpty())
            return true;
        int64_t total = 0;
        for (const QString& element : dedans.split(u',')) {
            const int points = int(element.indexOf(QStringLiteral("..")));
            uint32_t a, b;
            if (points >= 0) {
                if (!LireNaturel(element.left(points), a) || !LireNaturel(element.mid(points + 2), b))
                    return conclure(false);
                if (b < a)
                    continue;
                total += int64_t(b) - a + 1;
                if (total > MaxMembresTexte) {
                    membres.clear();
                    return conclure(false);
                }
                for (uint64_t x = a; x <= b; ++x)
                    membres.push_back(uint32_t(x));
            } else {
                if (!LireNaturel(element, a))
                    return conclure(false);
                membres.push_back(a);
            }
        }
        return conclure(true);
    }
    for (int i = 0; i < n; ++i)
        if (AChaine[i] == u'1')
            membres.push_back(uint32_t(i));
    return conclure(true);
}

QString _THttpChaine::TypeEnsembleToString(const TypeEnsemble80& AEnsemble) {
    int32_t i = 1;
    return Crochets([&](int64_t& m) {
        while (i <= 80 && !AEnsemble.Contient(i))
            ++i;
        if (i > 80)
            return false;
        m = i++;
        return true;
    });
}

void _THttpChaine::StringToTypeEnsemble(const QString& ATexte, TypeEnsemble80& AEnsemble) {
    AEnsemble = TypeEnsemble80();
    TypeEnsembleCardinal membres;
    if (StringToEnsembleCardinal(ATexte, membres)) {
        for (uint32_t m : membres) {
            if (m > 80)
                break;
            AEnsemble.Ajouter(int32_t(m));
        }
        return;
    }
    AEnsemble = TypeEnsemble80();
    for (int32_t i = 1; i <= 80 && i <= ATexte.size(); ++i)
        if (ATexte[i - 1] == u'1')
            AEnsemble.Ajouter(i);
}

QString _THttpChaine::SetOfToString(const void* AValeur, const TTypeInfo* ATypeInfo) {
    if (!ATypeInfo || ATypeInfo->Kind != tkSet || ATypeInfo->Taille <= 0)
        return QString();
    // The bytes, little-endian, divided by ten again and again.
    std::vector<uint8_t> octets(static_cast<const uint8_t*>(AValeur),
                                static_cast<const uint8_t*>(AValeur) + ATypeInfo->Taille);
    QString chiffres;
    for (;;) {
        uint32_t reste = 0;
        bool nul = true;
        for (size_t i = octets.size(); i-- > 0;) {
            const uint32_t v = reste << 8 | octets[i];
            octets[i] = uint8_t(v / 10);
            reste = v % 10;
            nul = nul && octets[i] == 0;
        }
        chiffres.prepend(QChar(u'0' + reste));
        if (nul)
            break;
    }
    return chiffres;
}

} // namespace vsm
