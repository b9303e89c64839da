#pragma once
// The stored forms of the courses (model/stored/decl/CoursEtContenus.toml).
//
// A course's father is never stored: every layout rebuilds it once the course
// is read and added, from the course tree, and raises the table's highest
// course identifier; a course created or changed through the stored form gets
// the same treatment.

#include "model/stored/decl/CoursEtContenus.h"

namespace vsm {

class TBaseXi;
class TXiCours;

// The old course statuses of grades files before 20, as stored.
enum class TypeOldStatutCours : uint8_t { CoursNormal, CoursAnnule, CoursRemplacement, CoursPermanence };

// The status an old stored status stands for; an unknown value is a normal course.
TypeStatutCours StatutCoursDepuisAncien(uint8_t AAncienStatut);

// The father a course should carry: for a child course the father its tree
// relation names (the course itself when it has none), for any other the
// course itself.
uint32_t PereAttenduDuCours(TBaseXi* ABase, uint32_t ANumero, const TypeCours& ACours);

// The step after a course is read and added: its father rebuilt, the highest
// identifier raised. A failure to write the course back goes into AErreur.
void CompleterCoursLu(const TNetXi& ANet, const char16_t* AClasseNet, uint32_t ANumero, IPtr<IErreur>& AErreur);

class TNetCours : public TNetCours_Base {
public:
    using TNetCours_Base::TNetCours_Base;
    void ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                               void* AEnregistrement) override;
    // After a creation or a modification: the highest identifier raised, a
    // course without father given one.
    void ApresChangement(int32_t AGenre, uint32_t ANumero) override;
};

class TNetCoursAmbAvant23_0_0 : public TNetCoursAmbAvant23_0_0_Base {
public:
    using TNetCoursAmbAvant23_0_0_Base::TNetCoursAmbAvant23_0_0_Base;
    void ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                               void* AEnregistrement) override;
};

// Timetable files before 20: no call domains and no timetable identity.
class TNetCoursTEVAvantAmberon : public TNetCoursTEVAvantAmberon_Base {
public:
    using TNetCoursTEVAvantAmberon_Base::TNetCoursTEVAvantAmberon_Base;
    void ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                               void* AEnregistrement) override;
};

// Grades files before 20: the old status mapped, the potential domain taken
// from the course's domain. The built-in alternations, sites, rooms,
// weightings and modalities are made before the first course is read.
class TNetCoursKORAvant20_0_0 : public TNetCoursKORAvant20_0_0_Base {
public:
    using TNetCoursKORAvant20_0_0_Base::TNetCoursKORAvant20_0_0_Base;
    void LireContenuDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
    void ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                               void* AEnregistrement) override;

protected:
    void CompleterLecture(const TypeNetCoursKORAvant20_0_0& ASource, TypeCours& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

} // namespace vsm
