#include "core/options/OptionsDynamiques.h"

#include "core/options/KorOptionsApplication.h"
#include "core/options/OptionsAmberon.h"
#include "core/options/OptionsCommunProduits.h"
#include "core/options/OptionsLibrairies.h"

#include <cstring>

namespace vsm {

const TChampOption* TDeclarationOptions::Champ(const QString& AChemin) const {
    for (const TChampOption& c : Champs)
        if (c.Chemin == AChemin)
            return &c;
    return nullptr;
}

namespace {
uint32_t LireOrdinal(const void* p, int ATaille) {
    switch (ATaille) {
    case 1:
        return *static_cast<const uint8_t*>(p);
    case 2:
        return *static_cast<const uint16_t*>(p);
    default:
        return *static_cast<const uint32_t*>(p);
    }
}

void EcrireOrdinal(void* p, int ATaille, uint32_t AValeur) {
    switch (ATaille) {
    case 1:
        *static_cast<uint8_t*>(p) = uint8_t(AValeur);
        break;
    case 2:
        *static_cast<uint16_t*>(p) = uint16_t(AValeur);
        break;
    default:
        *static_cast<uint32_t*>(p) = AValeur;
    }
}
} // namespace

QString TDeclarationOptions::Texte(const QString& AChemin) const {
    const TChampOption* c = Champ(AChemin);
    if (!c)
        return QString();
    const void* p = c->Dans(Instance());
    switch (c->Genre) {
    case TypeGenreOption::Booleen:
        return *static_cast<const bool*>(p) ? QStringLiteral("True") : QStringLiteral("False");
    case TypeGenreOption::Entier:
        return QString::number(*static_cast<const int32_t*>(p));
    case TypeGenreOption::Cardinal:
        return QString::number(*static_cast<const uint32_t*>(p));
    case TypeGenreOption::Chaine:
        return *static_cast<const QString*>(p);
    case TypeGenreOption::Enumere: {
        const uint32_t v = LireOrdinal(p, c->Taille);
        return v < uint32_t(c->Valeurs.size()) ? c->Valeurs[int(v)] : QString::number(v);
    }
    case TypeGenreOption::Ensemble: {
        const uint32_t v = LireOrdinal(p, c->Taille);
        QStringList membres;
        for (int i = 0; i < c->Valeurs.size() && i < 32; ++i)
            if (v & (1u << i))
                membres << c->Valeurs[i];
        return u'[' + membres.join(u',') + u']';
    }
    }
    return QString();
}

bool TDeclarationOptions::SetTexte(const QString& AChemin, const QString& ATexte) const {
    const TChampOption* c = Champ(AChemin);
    if (!c)
        return false;
    void* p = c->Dans(Instance());
    bool ok = false;
    switch (c->Genre) {
    case TypeGenreOption::Booleen:
        if (ATexte.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || ATexte == QStringLiteral("1"))
            *static_cast<bool*>(p) = true;
        else if (ATexte.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0 || ATexte == QStringLiteral("0"))
            *static_cast<bool*>(p) = false;
        else
            return false;
        return true;
    case TypeGenreOption::Entier: {
        const int32_t v = ATexte.toInt(&ok);
        if (ok)
            *static_cast<int32_t*>(p) = v;
        return ok;
    }
    case TypeGenreOption::Cardinal: {
        const uint32_t v = ATexte.toUInt(&ok);
        if (ok)
            *static_cast<uint32_t*>(p) = v;
        return ok;
    }
    case TypeGenreOption::Chaine:
        *static_cast<QString*>(p) = ATexte;
        return true;
    case TypeGenreOption::Enumere: {
        const qsizetype i = c->Valeurs.indexOf(ATexte);
        if (i < 0)
            return false;
        EcrireOrdinal(p, c->Taille, uint32_t(i));
        return true;
    }
    case TypeGenreOption::Ensemble: {
        QString corps = ATexte.trimmed();
        if (!corps.startsWith(u'[') || !corps.endsWith(u']'))
            return false;
        corps = corps.mid(1, corps.size() - 2);
        uint32_t v = 0;
        for (const QString& m : corps.split(u',', Qt::SkipEmptyParts)) {
            const qsizetype i = c->Valeurs.indexOf(m.trimmed());
            if (i < 0 || i >= 32)
                return false;
            v |= 1u << i;
        }
        EcrireOrdinal(p, c->Taille, v);
        return true;
    }
    }
    return false;
}

const std::vector<const TDeclarationOptions*>& DeclarationsOptions() {
    static const std::vector<const TDeclarationOptions*> liste = {
        &DeclarationOptionsLibrairies(), &DeclarationOptionsCommunProduits(), &DeclarationOptionsAmberon(),
        &DeclarationOptionsApplication()};
    return liste;
}

} // namespace vsm
