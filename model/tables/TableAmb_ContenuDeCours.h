#pragma once
// Lesson contents of the homework book: a title and a text in a category.

#include "model/tables/decl/CahierDeTexte.h"

namespace vsm {

class TXiContenuDeCours : public TXiContenuDeCours_Base {
public:
    using TXiContenuDeCours_Base::TXiContenuDeCours_Base;
};

} // namespace vsm
