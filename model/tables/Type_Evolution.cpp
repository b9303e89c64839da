#include "model/tables/Type_Evolution.h"

namespace vsm {

TypeEvolution ChaineEnEvolution(const QString& AChaine) {
    if (AChaine == u"=")
        return TypeEvolution::sTable;
    if (AChaine == u"+")
        return TypeEvolution::Hausse;
    if (AChaine == u"-")
        return TypeEvolution::Baisse;
    return TypeEvolution::Vide;
}

void EvolutionEnChaine(TypeEvolution AEvolution, QString& AChaine) {
    switch (AEvolution) {
    case TypeEvolution::Hausse: AChaine = QStringLiteral("+"); break;
    case TypeEvolution::sTable: AChaine = QStringLiteral("="); break;
    case TypeEvolution::Baisse: AChaine = QStringLiteral("-"); break;
    default: AChaine.clear(); break;
    }
}

} // namespace vsm
