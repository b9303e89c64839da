#pragma once
// The stored forms of the absences: what their layouts cannot say as data
// (model/stored/decl/Absences.toml).

#include "model/stored/decl/Absences.h"

namespace vsm {

// Grades files from 20 to 22: the adviser has seen every settled absence.
class TNetAbsenceEleveAmbAvant22_0_0 : public TNetAbsenceEleveAmbAvant22_0_0_Base {
public:
    using TNetAbsenceEleveAmbAvant22_0_0_Base::TNetAbsenceEleveAmbAvant22_0_0_Base;

protected:
    void CompleterLecture(const TypeNetAbsenceEleveAmbAvant22_0_0& ASource, TypeAbsenceEleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 20: as above, the half days stored unsigned.
class TNetAbsenceEleveKORAvantAmberon : public TNetAbsenceEleveKORAvantAmberon_Base {
public:
    using TNetAbsenceEleveKORAvantAmberon_Base::TNetAbsenceEleveKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetAbsenceEleveKORAvantAmberon& ASource, TypeAbsenceEleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The resource is found in the table of its kind; a kind beyond the rooms
// names none ("Ressource inexistante").
class TNetAbsenceRessource : public TNetAbsenceRessource_Base {
public:
    using TNetAbsenceRessource_Base::TNetAbsenceRessource_Base;

protected:
    void CompleterLecture(const TypeNetAbsenceRessource& ASource, TypeAbsenceRessource& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeAbsenceRessource& ASource, TypeNetAbsenceRessource& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 20: a teacher's absence; without reason, the standard
// reason "other".
class TNetAbsenceRessourceKorAvantAmberon : public TNetAbsenceRessourceKorAvantAmberon_Base {
public:
    using TNetAbsenceRessourceKorAvantAmberon_Base::TNetAbsenceRessourceKorAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetAbsenceRessourceKorAvantAmberon& ASource, TypeAbsenceRessource& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Imported absences and latenesses: a record without student is written
// without one; read, the student is required.
class TNetAbsenceFormatGEP : public TNetAbsenceFormatGEP_Base {
public:
    using TNetAbsenceFormatGEP_Base::TNetAbsenceFormatGEP_Base;

protected:
    bool EleveObligatoire(const TypeNetAbsenceFormatGEP&, uint8_t) override { return true; }
    bool EleveObligatoire(const TypeAbsenceFormatGEP&, uint8_t) override { return false; }
};

// Grades files before 12: the four bytes of a lateness's adjusted half days
// hold its count of latenesses.
class TNetAbsenceFormatGEPKORAvant12_0_0 : public TNetAbsenceFormatGEPKORAvant12_0_0_Base {
public:
    using TNetAbsenceFormatGEPKORAvant12_0_0_Base::TNetAbsenceFormatGEPKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetAbsenceFormatGEPKORAvant12_0_0& ASource, TypeAbsenceFormatGEP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
