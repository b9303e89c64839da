#pragma once
// The stored forms of the log of operations done on the base: older numberings
// of the operations, and the provenance codes of grades files before 20
// (model/stored/decl/Historiques.toml).

#include "model/stored/decl/Historiques.h"

namespace vsm {

// Grades files before 20: the operation and the version of a conversion read
// from the provenance and its code; "-1:" in the code marks a failure.
class TNetInformationBaseKORAvantAmberon : public TNetInformationBaseKORAvantAmberon_Base {
public:
    using TNetInformationBaseKORAvantAmberon_Base::TNetInformationBaseKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetInformationBaseKORAvantAmberon& ASource, TypeInformationBase& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Files before 22: the operations renumbered by name.
class TNetInformationBaseAmbAvant22 : public TNetInformationBaseAmbAvant22_Base {
public:
    using TNetInformationBaseAmbAvant22_Base::TNetInformationBaseAmbAvant22_Base;

protected:
    void CompleterLecture(const TypeNetInformationBaseAmbAvant22& ASource, TypeInformationBase& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Files of 22: the operations renumbered by name.
class TNetInformationBaseAmbAvant23 : public TNetInformationBaseAmbAvant23_Base {
public:
    using TNetInformationBaseAmbAvant23_Base::TNetInformationBaseAmbAvant23_Base;

protected:
    void CompleterLecture(const TypeNetInformationBaseAmbAvant23& ASource, TypeInformationBase& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The operation of a file before 23 (AAvant22: before 22) of that stored
// ordinal; IBO_NonDefini for an ordinal out of that numbering.
TypeInfoBaseOperation OperationInfoBaseAncienne(uint8_t AOrdinal, bool AAvant22);

} // namespace vsm
