#include "core/containers/TypesUtiles.h"

namespace vsm {

TCardinalDynArray VersCardinalDynArray(std::span<const uint32_t> AValeurs) { return TCardinalDynArray(AValeurs); }

TStringDynArray VersStringDynArray(std::span<const QString> AValeurs) { return TStringDynArray(AValeurs); }

QString CardinauxEnTexte(std::span<const uint32_t> AValeurs) {
    QString texte;
    for (std::size_t i = 0; i < AValeurs.size(); ++i) {
        if (i > 0)
            texte += QStringLiteral(", ");
        texte += QString::number(AValeurs[i]);
    }
    return texte;
}

} // namespace vsm
