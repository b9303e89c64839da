#pragma once
// The stored forms of the students and of the students imported from the
// ministry's student information system: the birth data and the schooling
// of both years, records of their own whose references the layouts
// (model/stored/decl/Eleves.toml) cannot convert as data.

#include "model/stored/decl/Eleves.h"

namespace vsm {

// --- Students. Every reference accepts 0 except the exit regime of the
// current year (and, as data, the main and workspace logins).

class TNetEleve : public TNetEleve_Base {
public:
    using TNetEleve_Base::TNetEleve_Base;

protected:
    void CompleterLecture(const TypeNetEleve& ASource, TypeEleve& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeEleve& ASource, TypeNetEleve& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

// Files of other product kinds than timetables and grades before 20: the
// current layout, read only.
class TNetEleveAutresAvantAmberon : public TNetEleveAutresAvantAmberon_Base {
public:
    using TNetEleveAutresAvantAmberon_Base::TNetEleveAutresAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetEleveAutresAvantAmberon& ASource, TypeEleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Files of 20 to 22: the fields they lack stay empty, the photo none.
class TNetEleveAvant21 : public TNetEleveAvant21_Base {
public:
    using TNetEleveAvant21_Base::TNetEleveAvant21_Base;

protected:
    void CompleterLecture(const TypeNetEleveAvant21& ASource, TypeEleve& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

class TNetEleveAvant22 : public TNetEleveAvant22_Base {
public:
    using TNetEleveAvant22_Base::TNetEleveAvant22_Base;

protected:
    void CompleterLecture(const TypeNetEleveAvant22& ASource, TypeEleve& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

class TNetEleveAvant23 : public TNetEleveAvant23_Base {
public:
    using TNetEleveAvant23_Base::TNetEleveAvant23_Base;

protected:
    void CompleterLecture(const TypeNetEleveAvant23& ASource, TypeEleve& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// Timetable files before 20 (any kind of change): both years from the
// array, the current one first; no establishment of the previous year; the
// division's name kept only when a division of the ministry import bears
// it; every day's meals those of the student's regime. The logins these
// students get (a main one computed from the name with a new password, a
// workspace one) need the logins' name rules, which this layer does not
// have yet: both stay 0, which the student table refuses.
class TNetEleveTEVAvantAmberon : public TNetEleveTEVAvantAmberon_Base {
public:
    using TNetEleveTEVAvantAmberon_Base::TNetEleveTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetEleveTEVAvantAmberon& ASource, TypeEleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// --- Imported students. The exit regime of the current year is required.

class TNetEleveGEP : public TNetEleveGEP_Base {
public:
    using TNetEleveGEP_Base::TNetEleveGEP_Base;

protected:
    void CompleterLecture(const TypeNetEleveGEP& ASource, TypeEleveGEP& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeEleveGEP& ASource, TypeNetEleveGEP& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

class TNetEleveGEPAvant22 : public TNetEleveGEPAvant22_Base {
public:
    using TNetEleveGEPAvant22_Base::TNetEleveGEPAvant22_Base;

protected:
    void CompleterLecture(const TypeNetEleveGEPAvant22& ASource, TypeEleveGEP& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// Timetable files before 20: the base establishment is the division's (a
// live division), else the principal one; the exit regime is the table's
// default one; the previous year has no establishment; the student's
// contact details are ignored.
class TNetEleveGEPTEVAvantAmberon : public TNetEleveGEPTEVAvantAmberon_Base {
public:
    using TNetEleveGEPTEVAvantAmberon_Base::TNetEleveGEPTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetEleveGEPTEVAvantAmberon& ASource, TypeEleveGEP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 20 get the history students' converter, which the
// stored forms of the records of students share, in the base's converter
// dictionary (when it has one).
void ApresInstanciationEleve(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
