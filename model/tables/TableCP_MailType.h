#pragma once
// E-mail models, common to every product of the family: a subject and a body
// filed by category (a plain integer here), the name unique per category.

#include "model/tables/decl/MailsEtSMSEnvoyes.h"

namespace vsm {

class TXiMailTypeCP : public TXiMailTypeCP_Base {
public:
    using TXiMailTypeCP_Base::TXiMailTypeCP_Base;

    // The models of a category (its stored value), in name order.
    void ListerParCategorieCP(int32_t ACategorie, TCardinalDynArray& ANumeros) const;
};

} // namespace vsm
