#pragma once
// The stored forms of the first modern language of each establishment
// (model/stored/decl/RelationsEtablissements.toml). Grades files before 12
// named a host establishment, read through the translator of the host
// establishments (EtablissementAccueilKOR.h).

#include "model/stored/decl/RelationsEtablissements.h"

namespace vsm {

class TNetRelationEtablissementLV1KORAvant12_0_0 : public TNetRelationEtablissementLV1KORAvant12_0_0_Base {
public:
    using TNetRelationEtablissementLV1KORAvant12_0_0_Base::TNetRelationEtablissementLV1KORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetRelationEtablissementLV1KORAvant12_0_0& ASource,
                          TypeRelationEtablissementLV1& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The layout under the name the host establishments gave it.
using TNetRelationEtablissementAccueilLV1KORAvant12_0_0 = TNetRelationEtablissementLV1KORAvant12_0_0;

} // namespace vsm
