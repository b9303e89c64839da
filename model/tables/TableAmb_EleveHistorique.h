#pragma once
// Students of past school years kept for the averages history, known by name,
// first name and birth date.

#include "model/tables/decl/Historiques.h"

namespace vsm {

class TXiEleveHistorique : public TXiEleveHistorique_Base {
public:
    using TXiEleveHistorique_Base::TXiEleveHistorique_Base;
};

} // namespace vsm
