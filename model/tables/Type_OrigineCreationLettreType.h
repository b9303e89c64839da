#pragma once
// The origin of a letter template (made by the user or built in) and its
// checked conversion into the integer the record stores.

#include "model/tables/Type_CategorieMessage.h"
#include "model/tables/decl/ModelesMessages.h"

namespace vsm {

inline uint32_t OrigineCreationLettreTypeVersCardinal(TypeOrigineCreationLettreType AOrigine) {
    return EnumereVersCardinal(AOrigine, TypeInfoTypeOrigineCreationLettreType);
}

} // namespace vsm
