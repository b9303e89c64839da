#pragma once
// The stored forms of the speciality options an establishment offers
// (model/stored/decl/RelationsEtablissements.toml). Grades files before 12
// named a host establishment, read through the translator of the host
// establishments (EtablissementAccueilKOR.h).

#include "model/stored/decl/RelationsEtablissements.h"

namespace vsm {

class TNetRelationOptionEtablissementAccueilKORAvant12_0_0
    : public TNetRelationOptionEtablissementAccueilKORAvant12_0_0_Base {
public:
    using TNetRelationOptionEtablissementAccueilKORAvant12_0_0_Base::
        TNetRelationOptionEtablissementAccueilKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetRelationOptionEtablissementAccueilKORAvant12_0_0& ASource,
                          TypeRelationOptionEtablissement& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

} // namespace vsm
