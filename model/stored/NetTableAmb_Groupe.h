#pragma once
// The stored forms of the groups (model/stored/decl/Groupes.toml): the older
// layouts of timetable and grades files, which knew a group by one of its two
// names, and the manager of the built-in empty group.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Groupes.h"

namespace vsm {

// Timetable files before 20: the origin from the name; the grades name is
// the stored one, or the timetable name when it is blank (no character above
// a space), made unique among the groups' grades names.
class TNetGroupeTEVAvantAmberon : public TNetGroupeTEVAvantAmberon_Base {
public:
    using TNetGroupeTEVAvantAmberon_Base::TNetGroupeTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetGroupeTEVAvantAmberon& ASource, TypeGroupe& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 12: the origin from the name; the timetable name is
// the name with as many "_" in front as needed for no other group to bear it.
class TNetGroupeKORAvant12_0_0 : public TNetGroupeKORAvant12_0_0_Base {
public:
    using TNetGroupeKORAvant12_0_0_Base::TNetGroupeKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetGroupeKORAvant12_0_0& ASource, TypeGroupe& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files from 12 to 20: as before 12.
class TNetGroupeKORAvantAmberon : public TNetGroupeKORAvantAmberon_Base {
public:
    using TNetGroupeKORAvantAmberon_Base::TNetGroupeKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetGroupeKORAvantAmberon& ASource, TypeGroupe& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The empty group: found by its origin, else as the group without a timetable
// name, else without a grades name; made when missing and creation is
// allowed; a group found by a name is made the empty group (origin set, both
// names emptied) unless nothing may change. Whatever was found or made is
// kept by the table as its empty group.
class TGestionnaireArticlesInitiauxGroupe : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void Initialiser(bool ASansCreation) override;
};

} // namespace vsm
