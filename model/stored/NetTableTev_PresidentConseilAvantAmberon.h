#pragma once
// The council presidents of timetable files before 20, kept as free text
// (model/stored/decl/TablesAvantAmberon.toml).

#include "model/stored/decl/TablesAvantAmberon.h"

namespace vsm {

class TNetPresidentConseilTEVAvantAMBERON : public TNetPresidentConseilTEVAvantAMBERON_Base {
public:
    using TNetPresidentConseilTEVAvantAMBERON_Base::TNetPresidentConseilTEVAvantAMBERON_Base;

protected:
    void CompleterLecture(const TypeNetPresidentConseilTEVAvantAMBERON& ASource,
                          TypePresidentConseilAvantAmberon& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

void ApresInstanciationPresidentConseilAvantAmberon(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
