#pragma once
// The stored forms of the guardians (model/stored/decl/Responsables.toml).
// Grades files before 12 held a guardian's address, telephones, e-mail and
// scrambled logins in its own record: reading one makes its logins and its
// coordinates records of their own and keeps its consent to teachers'
// e-mails for the student-guardian relations of the same file. A change
// replayed on such a guardian keeps its authenticators and updates its
// coordinates rather than making them again.
//
// A guardian whose login cannot be made (a login another guardian of the file
// already holds) is reported and, like the guardians without any login,
// shares the authenticator without login of its kind: the current layout
// requires both main authenticators, and a guardian without them could not
// be written again.
//
// The town of such an address is a label that only the town-and-department
// converter of older files could turn into a town; this base does not have
// it yet, so the town and department of those coordinates stay empty.

#include "model/stored/decl/Responsables.h"

namespace vsm {

// The record of grades files before 12 under its own name.
using TypeNetResponsableKorAvant12 = TypeNetResponsableKORAvant12_0_0;

class TNetResponsableKORAvant12_0_0 : public TNetResponsableKORAvant12_0_0_Base {
public:
    using TNetResponsableKORAvant12_0_0_Base::TNetResponsableKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetResponsableKorAvant12& ASource, TypeResponsable& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Any file in which the table is stored gets the converter of the guardians'
// consent to teachers' e-mails, once per converter dictionary.
void ApresInstanciationResponsable(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
