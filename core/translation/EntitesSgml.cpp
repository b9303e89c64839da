#include "core/translation/EntitesSgml.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"

namespace vsm {

const char16_t EntiteSgml_RS_EntiteNonTerminee_SD[] =
    u"Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d";
const char16_t EntiteSgml_RS_EntiteHorsBorne_SSD[] = u"L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d";
const char16_t EntiteSgml_RS_EntiteInconnue_S[] = u"L'entité '%s' est inconnue";

namespace {

[[noreturn]] void NonTerminee(const QString& AChaine, qsizetype AIndex) {
    throw EConvertError(Format(QString::fromUtf16(EntiteSgml_RS_EntiteNonTerminee_SD), {AChaine, int(AIndex + 1)}));
}

// The decimal value between "&#" and ";", checked: digits only, 0 to 65535.
uint32_t Code(const QString& AChaine, qsizetype AEsperluette, qsizetype APointVirgule) {
    const QString chiffres = AChaine.mid(AEsperluette + 2, APointVirgule - AEsperluette - 2);
    uint32_t code = 0;
    bool ok = !chiffres.isEmpty();
    for (QChar c : chiffres) {
        if (!ok || c < u'0' || c > u'9') {
            ok = false;
            break;
        }
        code = code * 10 + uint32_t(c.unicode() - u'0');
        ok = code <= 0xFFFF;
    }
    if (!ok)
        throw EConvertError(
            Format(QString::fromUtf16(EntiteSgml_RS_EntiteHorsBorne_SSD), {chiffres, AChaine, int(AEsperluette + 1)}));
    return code;
}

QString Numerique(uint32_t ACode) { return QStringLiteral("&#") + QString::number(ACode) + u';'; }

} // namespace

TEntitesSgml::TEntitesSgml() {
    SetVal(34, QStringLiteral("&quot;"));
    SetVal(38, QStringLiteral("&amp;"));
    SetVal(60, QStringLiteral("&lt;"));
    SetVal(62, QStringLiteral("&gt;"));
}

TEntitesSgml::~TEntitesSgml() = default;

TEntitesXml::TEntitesXml() { SetVal(39, QStringLiteral("&apos;")); }

void TEntitesSgml::SetVal(uint32_t ACaractere, const QString& AValeur) {
    FDict.insert(ACaractere, AValeur);
    FRevDict.insert(AValeur, ACaractere);
}

QString TEntitesSgml::EntiteDuCaractere(QChar ACaractere) const {
    const auto it = FDict.constFind(ACaractere.unicode());
    return it != FDict.constEnd() ? *it : Numerique(ACaractere.unicode());
}

QString TEntitesSgml::RemplacerNomsEntitesParCodes(const QString& AChaine) const {
    QString r;
    qsizetype recherche = 0, copie = 0;
    for (;;) {
        const qsizetype esperluette = AChaine.indexOf(u'&', recherche);
        if (esperluette < 0) {
            r += AChaine.mid(copie);
            return r;
        }
        const qsizetype pointVirgule = AChaine.indexOf(u';', esperluette + 1);
        if (pointVirgule < 0)
            NonTerminee(AChaine, esperluette);
        if (esperluette + 1 < AChaine.size() && AChaine.at(esperluette + 1) == u'#') {
            Code(AChaine, esperluette, pointVirgule); // a valid numeric entity stays
        } else {
            const QString nom = AChaine.mid(esperluette, pointVirgule - esperluette + 1);
            const auto it = FRevDict.constFind(nom);
            if (it == FRevDict.constEnd())
                throw EConvertError(Format(QString::fromUtf16(EntiteSgml_RS_EntiteInconnue_S), {nom}));
            r += AChaine.mid(copie, esperluette - copie) + Numerique(*it);
            copie = pointVirgule + 1;
        }
        recherche = pointVirgule + 1;
    }
}

QString TEntitesSgml::RemplacerCodesEntitesParNoms(const QString& AChaine) const {
    QString r;
    qsizetype recherche = 0, copie = 0;
    for (;;) {
        const qsizetype esperluette = AChaine.indexOf(QLatin1String("&#"), recherche);
        if (esperluette < 0) {
            r += AChaine.mid(copie);
            return r;
        }
        const qsizetype pointVirgule = AChaine.indexOf(u';', esperluette + 2);
        if (pointVirgule < 0)
            NonTerminee(AChaine, esperluette);
        const auto it = FDict.constFind(Code(AChaine, esperluette, pointVirgule));
        if (it != FDict.constEnd()) {
            r += AChaine.mid(copie, esperluette - copie) + *it;
            copie = pointVirgule + 1;
        }
        recherche = pointVirgule + 1;
    }
}

} // namespace vsm
