#pragma once
// The base comparison of the gradebook: adds the fields that describe
// classes, assessments, students and teaching services, and leaves the
// extraction flags of assessments out of the comparison.

#include "exchange/gradesfile/ComparateurBasesAmb.h"

namespace vsm {

class TComparateurBasesKOR : public TComparateurBasesAmb {
public:
    using TComparateurBasesAmb::TComparateurBasesAmb;

protected:
    void DeclarerChampsAAfficher() override;
    void DeclarerChampsNonCompares() override;
};

class TInstanciateurComparateurBasesKor : public TInstanciateurComparateurBases {
public:
    std::unique_ptr<TComparateurBases> Instancier(TBaseXi* ABaseXi1, TBaseXi* ABaseXi2) override;
};

} // namespace vsm
