#include "model/stored/NetTableAmb_RelationOrientationEtablissement.h"

#include "model/stored/EtablissementAccueilKOR.h"

namespace vsm {

void TNetRelationOrientationEtablissementAccueilKORAvant12_0_0::CompleterLecture(
    const TypeNetRelationOrientationEtablissementAccueilKORAvant12_0_0& ASource,
    TypeRelationOrientationEtablissement& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroEtablissement =
        TraduireEtablissementAccueilKOR(*this, ASource.IdentEtablissementAccueil, AErreur);
}

} // namespace vsm
