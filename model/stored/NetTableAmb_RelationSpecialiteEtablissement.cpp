#include "model/stored/NetTableAmb_RelationSpecialiteEtablissement.h"

#include "model/stored/EtablissementAccueilKOR.h"

namespace vsm {

void TNetRelationSpecialiteEtablissementAccueilKORAvant12_0_0::CompleterLecture(
    const TypeNetRelationSpecialiteEtablissementAccueilKORAvant12_0_0& ASource,
    TypeRelationSpecialiteEtablissement& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroEtablissement = TraduireEtablissementAccueilKOR(*this, ASource.IdentEtablissement, AErreur);
}

} // namespace vsm
