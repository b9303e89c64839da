#pragma once
// The stored forms of the services of the ministry's staff allocation
// (model/stored/decl/ServicesEnseignement.toml): the group of a service is a
// ministry group or a ministry division, by its kind, which the file holds as
// a Boolean.

#include "model/stored/decl/ServicesEnseignement.h"

namespace vsm {

class TNetServiceGEP : public TNetServiceGEP_Base {
public:
    using TNetServiceGEP_Base::TNetServiceGEP_Base;

protected:
    void CompleterLecture(const TypeNetServiceGEP& ASource, TypeServiceGEP& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeServiceGEP& ASource, TypeNetServiceGEP& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

// Timetable files before 20: the registration and agent numbers in short strings.
class TNetServiceGEPTEVAvantAmberon : public TNetServiceGEPTEVAvantAmberon_Base {
public:
    using TNetServiceGEPTEVAvantAmberon_Base::TNetServiceGEPTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetServiceGEPTEVAvantAmberon& ASource, TypeServiceGEP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
