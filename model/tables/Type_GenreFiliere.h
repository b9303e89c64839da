#pragma once
// The kind of establishment a stream belongs to, with its caption.

#include "model/tables/decl/Filieres.h"

#include <QtCore/QString>

namespace vsm {

struct TTypeGenreFiliere {
    // "Collège", "Lycée" or "Lycée professionnel"; empty for any other value.
    static void EnumToChaine(TypeGenreFiliere AValeur, QString& AChaine);
};

} // namespace vsm
