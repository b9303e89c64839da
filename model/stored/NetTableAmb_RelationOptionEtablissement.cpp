#include "model/stored/NetTableAmb_RelationOptionEtablissement.h"

#include "model/stored/EtablissementAccueilKOR.h"

namespace vsm {

void TNetRelationOptionEtablissementAccueilKORAvant12_0_0::CompleterLecture(
    const TypeNetRelationOptionEtablissementAccueilKORAvant12_0_0& ASource,
    TypeRelationOptionEtablissement& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroEtablissement =
        TraduireEtablissementAccueilKOR(*this, ASource.IdentEtablissementAccueil, AErreur);
}

} // namespace vsm
