#include "model/tables/Type_GenreFiliere.h"

namespace vsm {

void TTypeGenreFiliere::EnumToChaine(TypeGenreFiliere AValeur, QString& AChaine) {
    switch (AValeur) {
    case College:
        AChaine = QStringLiteral("Collège");
        break;
    case Lycee:
        AChaine = QStringLiteral("Lycée");
        break;
    case Professionnel:
        AChaine = QStringLiteral("Lycée professionnel");
        break;
    default:
        AChaine.clear();
    }
}

} // namespace vsm
