#pragma once
// The forecast settings of a school base, as far as the tables read them: the
// number of students per class that a new formation starts with and per group
// that a new subject starts with (30 and 15 in a base whose settings were never
// changed).

#include <cstdint>

namespace vsm {

class TParametresPrevisionnel {
public:
    uint32_t EffectifParClasseParDefaut() const { return FEffectifParClasseParDefaut; }
    void SetEffectifParClasseParDefaut(uint32_t AValeur) { FEffectifParClasseParDefaut = AValeur; }
    uint32_t EffectifParGroupeParDefaut() const { return FEffectifParGroupeParDefaut; }
    void SetEffectifParGroupeParDefaut(uint32_t AValeur) { FEffectifParGroupeParDefaut = AValeur; }

private:
    uint32_t FEffectifParClasseParDefaut = 30;
    uint32_t FEffectifParGroupeParDefaut = 15;
};

} // namespace vsm
