#pragma once
// Teachers of past school years, known by name and first name: the averages
// history and earlier-year records name them when they left the base.

#include "model/tables/decl/Historiques.h"

namespace vsm {

class TXiProfesseurHistorique : public TXiProfesseurHistorique_Base {
public:
    using TXiProfesseurHistorique_Base::TXiProfesseurHistorique_Base;
};

} // namespace vsm
