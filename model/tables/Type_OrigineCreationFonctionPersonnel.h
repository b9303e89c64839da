#pragma once
// The origins of staff functions: the user's own, or one of the five
// predefined functions, each with its caption (the name a new base gives it)
// and its kind.

#include "model/tables/decl/Personnels.h"

#include <QtCore/QString>

namespace vsm {

// Empty for a value outside the enumeration.
QString LibellesOrigineCreationFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine);

// The kind of the function of that origin; FP_Aucune for a value outside the enumeration.
TypeGenreFonctionPersonnel GenreFonctionDeOrigine(TypeOrigineCreationFonctionPersonnel AOrigine);

} // namespace vsm
