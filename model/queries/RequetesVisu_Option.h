#pragma once
// The display side of the orientation options: it holds the options table
// for the classes that receive it and has no text of its own.

#include "store/xi/BaseXi.h"

namespace vsm {

class TXiOption;

class TRequetesVisuOption : public TRequetesVisu {
public:
    TRequetesVisuOption(TBaseXi* ABase, TXiOption* AXiOption) : TRequetesVisu(ABase), FXiOption(AXiOption) {}

private:
    [[maybe_unused]] TXiOption* FXiOption;
};

} // namespace vsm
