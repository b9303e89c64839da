#include "model/stored/NetTableAmb_RelationStageMaitreDeStage.h"

#include "model/stored/NetTableAmb_TexteKorAvant1200.h"

namespace vsm {

void TNetRelationStageMaitreDeStageKORAvant12_0_0::CompleterLecture(
    const TypeNetRelationStageMaitreDeStageKORAvant12_0_0& ASource, TypeRelationStageMaitreDeStage& ADestination,
    IPtr<IErreur>&, uint8_t) {
    ADestination.Appreciation = TexteKorAvant1200DIdent(BaseXi(), ASource.IdentAppreciation, Xi());
}

} // namespace vsm
