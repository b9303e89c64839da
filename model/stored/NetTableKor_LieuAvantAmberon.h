#pragma once
// The places of grades files before 20 (declared in
// model/stored/decl/TablesKorAvantAmberon.toml), read into a table the base
// holds only when it reads such a file; and the student telephones of those
// files, which are not read.

#include "model/stored/decl/TablesKorAvantAmberon.h"
#include "model/tables/TableAmb_Lieu.h"

namespace vsm {

class TNetBase;
class TNetXi;

using TInstanciateurLieuKorAvantAmberon = TInstanciateurLieu;

// Once the places' stored form is chosen: a grades file before 20 gets the
// places table (once), over the base's departments and countries, and its
// stored form for "LIEUKORAVANTAMBERON"; every other base has none.
void ApresInstanciationLieuKorAvantAmberon(TNetBase* ANetBase, TNetXi* ANet);

// The student telephones of grades files before 20 are left unread: no
// stored form, whatever the base.
class TInstanciateurTelephoneEleveKorAvantAmberon {
public:
    static TNetXi* Instancier(TNetBase*) { return nullptr; }
};

} // namespace vsm
