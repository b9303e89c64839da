#pragma once
// The forecast settings of a school base, as far as the tables read them: the
// number of students per class that a new formation starts with (30 in a base
// whose settings were never changed).

#include <cstdint>

namespace vsm {

class TParametresPrevisionnel {
public:
    uint32_t EffectifParClasseParDefaut() const { return FEffectifParClasseParDefaut; }
    void SetEffectifParClasseParDefaut(uint32_t AValeur) { FEffectifParClasseParDefaut = AValeur; }

private:
    uint32_t FEffectifParClasseParDefaut = 30;
};

} // namespace vsm
