#pragma once
// The kind of dish of a food of the canteen menus, with its caption.

#include "model/tables/decl/ContenusInternet.h"

#include <QtCore/QString>

namespace vsm {

struct TTypeGenrePlat {
    // "Entrée", "Plat principal", "Accompagnement", "Boisson", "Dessert" or
    // "Fromage"; empty for any other value.
    static QString Libelle(TypeGenrePlat AGenre);
};

} // namespace vsm
