#pragma once
// The stored forms of the class councils and of the general coefficients
// (model/stored/decl/Classes.toml).

#include "model/stored/decl/Classes.h"

namespace vsm {

// A coefficient of a simulation needs no class; any other does.
class TNetCoefficientGeneral : public TNetCoefficientGeneral_Base {
public:
    using TNetCoefficientGeneral_Base::TNetCoefficientGeneral_Base;

protected:
    bool ClasseObligatoire(const TypeNetCoefficientGeneral& ASource, uint8_t) override {
        return ASource.IdentSimulation == 0;
    }
    bool ClasseObligatoire(const TypeCoefficientGeneral& ASource, uint8_t) override {
        return ASource.NumeroSimulation == 0;
    }
};

// Once a council is created, its course takes place: in its domain and no
// longer extracted.
class TNetConseilDeClasse : public TNetConseilDeClasse_Base {
public:
    using TNetConseilDeClasse_Base::TNetConseilDeClasse_Base;
    void ApresChangement(int32_t AGenre, uint32_t ANumero) override;
};

} // namespace vsm
