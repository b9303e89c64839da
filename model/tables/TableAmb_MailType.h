#pragma once
// The e-mail models as a school base creates them: the category given as the
// school's enumeration.

#include "model/tables/TableCP_MailType.h"
#include "model/tables/Type_CategorieModeleMail.h"

namespace vsm {

class TXiMailType : public TXiMailTypeCP {
public:
    using TXiMailTypeCP::TXiMailTypeCP;

    // In name order. A category outside the enumeration raises ERangeError.
    void ListerParCategorie(TypeCategorieModeleMail ACategorie, TCardinalDynArray& ANumeros) const {
        ListerParCategorieCP(CategorieModeleMailVersEntier(ACategorie), ANumeros);
    }
};

} // namespace vsm
