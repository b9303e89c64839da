#pragma once
// Homework of the homework book: the day it is set for, what to learn or to do.

#include "model/tables/decl/CahierDeTexte.h"

namespace vsm {

class TXiTravailAFaire : public TXiTravailAFaire_Base {
public:
    using TXiTravailAFaire_Base::TXiTravailAFaire_Base;
};

} // namespace vsm
