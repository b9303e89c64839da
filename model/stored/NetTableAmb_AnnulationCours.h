#pragma once
// The stored forms of course cancellations (model/stored/decl/AnnulationsCours.toml).

#include "model/stored/decl/AnnulationsCours.h"

namespace vsm {

// The absence travels only with a cancellation by absence: required when
// written, not when read; any other cause reads and writes none.
class TNetAnnulationCours : public TNetAnnulationCours_Base {
public:
    using TNetAnnulationCours_Base::TNetAnnulationCours_Base;

protected:
    void CompleterLecture(const TypeNetAnnulationCours& ASource, TypeAnnulationCours& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeAnnulationCours& ASource, TypeNetAnnulationCours& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Timetable files before 20 knew four causes.
class TNetAnnulationCoursTEVAvantAmberon : public TNetAnnulationCoursTEVAvantAmberon_Base {
public:
    using TNetAnnulationCoursTEVAvantAmberon_Base::TNetAnnulationCoursTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetAnnulationCoursTEVAvantAmberon& ASource, TypeAnnulationCours& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 20: a positive value is the absence; 0 a manual
// cancellation, -1 one to make room, -2 a temporary one, -3 a manual one for
// a class council (labelling the course for the council is not done here);
// below that, a cancellation by absence without absence.
class TNetAnnulationCoursKORAvantAmberon : public TNetAnnulationCoursKORAvantAmberon_Base {
public:
    using TNetAnnulationCoursKORAvantAmberon_Base::TNetAnnulationCoursKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetAnnulationCoursKORAvantAmberon& ASource, TypeAnnulationCours& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
