#include "model/tables/Type_CategorieModeleMail.h"

#include "model/tables/Type_CategorieMessage.h"

namespace vsm {

int32_t CategorieModeleMailVersEntier(TypeCategorieModeleMail ACategorie) {
    return int32_t(EnumereVersCardinal(ACategorie, TypeInfoTypeCategorieModeleMail));
}

} // namespace vsm
