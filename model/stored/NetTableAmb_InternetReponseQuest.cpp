#include "model/stored/NetTableAmb_InternetReponseQuest.h"

#include "model/stored/NetTableAmb_TexteKorAvant1200.h"

namespace vsm {

void TNetInternetReponseQuestKORAvant12_0_0::CompleterLecture(const TypeNetInternetReponseQuestKORAvant12_0_0& ASource,
                                                              TypeInternetReponseQuest& ADestination, IPtr<IErreur>&,
                                                              uint8_t) {
    ADestination.TexteReponse = TexteKorAvant1200DIdent(BaseXi(), ASource.IdentTexteReponse, Xi());
}

} // namespace vsm
