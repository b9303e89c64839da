#include "model/stored/NetTableAmb_RelationEtablissementLV1.h"

#include "model/stored/EtablissementAccueilKOR.h"

namespace vsm {

void TNetRelationEtablissementLV1KORAvant12_0_0::CompleterLecture(
    const TypeNetRelationEtablissementLV1KORAvant12_0_0& ASource, TypeRelationEtablissementLV1& ADestination,
    IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroEtablissement =
        TraduireEtablissementAccueilKOR(*this, ASource.IdentEtablissementAccueil, AErreur);
}

} // namespace vsm
