#pragma once
// Classes of past school years kept for the averages history, known by name.

#include "model/tables/decl/Historiques.h"

namespace vsm {

class TXiClasseHistorique : public TXiClasseHistorique_Base {
public:
    using TXiClasseHistorique_Base::TXiClasseHistorique_Base;
};

} // namespace vsm
