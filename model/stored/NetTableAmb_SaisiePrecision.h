#pragma once
// The stored forms of the precisions entered on a course's resources
// (model/stored/decl/SallesEtSequences.toml). The imposed partition is
// optional and the subject, alternation and weighting are required when
// read; all four are written as the plain idents of their articles, 0 for an
// article that does not exist, never an error.

#include "model/stored/decl/SallesEtSequences.h"

namespace vsm {

class TNetSaisiePrecision : public TNetSaisiePrecision_Base {
public:
    using TNetSaisiePrecision_Base::TNetSaisiePrecision_Base;

protected:
    void CompleterLecture(const TypeNetSaisiePrecision& ASource, TypeSaisiePrecision& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeSaisiePrecision& ASource, TypeNetSaisiePrecision& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Timetable files before 20: the same record, read the same way.
class TNetSaisiePrecisionTEVAvantAmberon : public TNetSaisiePrecisionTEVAvantAmberon_Base {
public:
    using TNetSaisiePrecisionTEVAvantAmberon_Base::TNetSaisiePrecisionTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetSaisiePrecisionTEVAvantAmberon& ASource, TypeSaisiePrecision& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
