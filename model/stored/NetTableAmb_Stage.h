#pragma once
// The stored forms of the internships (model/stored/decl/SessionsEtStages.toml):
// the dates grades files before 20 kept in the record go to a converter that
// makes them date articles once the base is read; an internship of a grades
// file before 12 whose student moved to history is dropped.

#include "model/stored/NetTableAmb_SessionDeStage.h"
#include "model/stored/decl/SessionsEtStages.h"

#include <cstdint>

namespace vsm {

inline constexpr char16_t NomConvertisseurDatesStage[] = u"DatesStage";

class TConvertisseurDatesStageKORAvantAmberon : public TConvertisseurDatesKORAvantAmberon {
public:
    using TConvertisseurDatesKORAvantAmberon::TConvertisseurDatesKORAvantAmberon;

protected:
    uint32_t NumeroDIdent(uint32_t AIdent) override;
    void CreerDates(uint32_t ANumero, const TypeIntervalDateTime& ADates) override;
};

// Grades files before 12.
class TNetStageKORAvant12_0_0 : public TNetStageKORAvant12_0_0_Base {
public:
    using TNetStageKORAvant12_0_0_Base::TNetStageKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetStageKORAvant12_0_0& ASource, TypeStage& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// Grades files from 12 to before 20.
class TNetStageKORAvantAmberon : public TNetStageKORAvantAmberon_Base {
public:
    using TNetStageKORAvantAmberon_Base::TNetStageKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetStageKORAvantAmberon& ASource, TypeStage& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// Every other file before 22.
class TNetStageAmbAvant22_0_0 : public TNetStageAmbAvant22_0_0_Base {
public:
    using TNetStageAmbAvant22_0_0_Base::TNetStageAmbAvant22_0_0_Base;

protected:
    void CompleterLecture(const TypeNetStageAmbAvant22_0_0& ASource, TypeStage& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// Grades files before 20 get the internships' dates converter.
void ApresInstanciationStage(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
