#pragma once
// The base comparison of the school product: names the fields that describe
// subjects, teachers and guardians when no match is found, and leaves the
// password-change date of authentication records out of the comparison.

#include "store/verification/ComparateurBases.h"

namespace vsm {

class TComparateurBasesAmb : public TComparateurBases {
public:
    using TComparateurBases::TComparateurBases;

protected:
    void DeclarerChampsAAfficher() override;
    void DeclarerChampsNonCompares() override;
};

class TInstanciateurComparateurBasesAmb : public TInstanciateurComparateurBases {
public:
    std::unique_ptr<TComparateurBases> Instancier(TBaseXi* ABaseXi1, TBaseXi* ABaseXi2) override;
};

} // namespace vsm
