#pragma once
// The stored forms of the departments (model/stored/decl/ContactsEtReferences.toml).

#include "model/stored/decl/ContactsEtReferences.h"

namespace vsm {

// Grades files before 12 held the department's number on two characters: it
// becomes the code as the department table writes codes ("5" gives "005").
class TNetDepartementKORAvantAmberon : public TNetDepartementKORAvantAmberon_Base {
public:
    using TNetDepartementKORAvantAmberon_Base::TNetDepartementKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetDepartementKORAvantAmberon& ASource, TypeDepartement& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
