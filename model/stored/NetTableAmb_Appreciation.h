#pragma once
// The stored forms of the appreciations: what their layouts cannot say as
// data (model/stored/decl/Appreciations.toml).

#include "model/stored/decl/Appreciations.h"

namespace vsm {

// The evolution mark is stored as its ordinal widened to 16 bits.
class TNetAppreciation : public TNetAppreciation_Base {
public:
    using TNetAppreciation_Base::TNetAppreciation_Base;

protected:
    void CompleterLecture(const TypeNetAppreciation& ASource, TypeAppreciation& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeAppreciation& ASource, TypeNetAppreciation& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 20. A student the file names but the base lacks reads
// as no student; one moved to the history tables leaves the record out
// without a message.
class TNetAppreciationKORAvantAmberon : public TNetAppreciationKORAvantAmberon_Base {
public:
    using TNetAppreciationKORAvantAmberon_Base::TNetAppreciationKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetAppreciationKORAvantAmberon& ASource, TypeAppreciation& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetAppreciationAnnuelleKORAvantAmberon : public TNetAppreciationAnnuelleKORAvantAmberon_Base {
public:
    using TNetAppreciationAnnuelleKORAvantAmberon_Base::TNetAppreciationAnnuelleKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetAppreciationAnnuelleKORAvantAmberon& ASource,
                          TypeAppreciationAnnuelle& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
