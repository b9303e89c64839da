#pragma once
// The stored forms of the orientations an establishment offers
// (model/stored/decl/RelationsEtablissements.toml). Grades files before 12
// named a host establishment, read through the translator of the host
// establishments (EtablissementAccueilKOR.h).

#include "model/stored/decl/RelationsEtablissements.h"

namespace vsm {

class TNetRelationOrientationEtablissementAccueilKORAvant12_0_0
    : public TNetRelationOrientationEtablissementAccueilKORAvant12_0_0_Base {
public:
    using TNetRelationOrientationEtablissementAccueilKORAvant12_0_0_Base::
        TNetRelationOrientationEtablissementAccueilKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetRelationOrientationEtablissementAccueilKORAvant12_0_0& ASource,
                          TypeRelationOrientationEtablissement& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

} // namespace vsm
