#pragma once
// The stored forms of the specialities of each establishment
// (model/stored/decl/RelationsRessourcesEleves.toml). Grades files before 12
// named a host establishment, read through the translator of the host
// establishments (EtablissementAccueilKOR.h).

#include "model/stored/decl/RelationsRessourcesEleves.h"

namespace vsm {

class TNetRelationSpecialiteEtablissementAccueilKORAvant12_0_0
    : public TNetRelationSpecialiteEtablissementAccueilKORAvant12_0_0_Base {
public:
    using TNetRelationSpecialiteEtablissementAccueilKORAvant12_0_0_Base::
        TNetRelationSpecialiteEtablissementAccueilKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetRelationSpecialiteEtablissementAccueilKORAvant12_0_0& ASource,
                          TypeRelationSpecialiteEtablissement& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

} // namespace vsm
