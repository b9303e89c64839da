#include "model/tables/Type_GenrePlat.h"

namespace vsm {

QString TTypeGenrePlat::Libelle(TypeGenrePlat AGenre) {
    switch (AGenre) {
    case TypeGenrePlat::Entree:
        return QStringLiteral("Entrée");
    case TypeGenrePlat::PlatPrincipal:
        return QStringLiteral("Plat principal");
    case TypeGenrePlat::Accompagnement:
        return QStringLiteral("Accompagnement");
    case TypeGenrePlat::Boisson:
        return QStringLiteral("Boisson");
    case TypeGenrePlat::Dessert:
        return QStringLiteral("Dessert");
    case TypeGenrePlat::Fromage:
        return QStringLiteral("Fromage");
    }
    return QString();
}

} // namespace vsm
