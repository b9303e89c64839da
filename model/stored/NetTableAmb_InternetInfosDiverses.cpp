#include "model/stored/NetTableAmb_InternetInfosDiverses.h"

#include "model/stored/NetTableAmb_InternetEvenement.h"
#include "model/stored/NetTableAmb_TexteKorAvant1200.h"

namespace vsm {

void TNetInternetInfosDiverses::CompleterLecture(const TypeNetInternetInfosDiverses& ASource,
                                                 TypeInternetInfosDiverses& ADestination, IPtr<IErreur>& AErreur,
                                                 uint8_t) {
    ADestination.GenreReponse = TypeGenreReponseInternetInfosDiverses(ASource.GenreReponse & 0xFF);
    // The inspectors write no news items.
    ADestination.NumeroIndividu = ConvertirAuteurInternet(*this, u"TNetInternetInfosDiverses", true,
                                                          ASource.GenreIndividu, false, ASource.IdentIndividu, AErreur);
}

void TNetInternetInfosDiverses::CompleterEcriture(const TypeInternetInfosDiverses& ASource,
                                                  TypeNetInternetInfosDiverses& ADestination, IPtr<IErreur>& AErreur,
                                                  uint8_t) {
    ADestination.GenreReponse = uint32_t(ASource.GenreReponse);
    ADestination.IdentIndividu = ConvertirAuteurInternet(*this, u"TNetInternetInfosDiverses", false,
                                                         ASource.GenreIndividu, false, ASource.NumeroIndividu, AErreur);
}

void TNetInternetInfosDiversesKORAvant12_0_0::CompleterLecture(
    const TypeNetInternetInfosDiversesKORAvant12_0_0& ASource, TypeInternetInfosDiverses& ADestination, IPtr<IErreur>&,
    uint8_t) {
    ADestination.TexteQuestion = TexteKorAvant1200DIdent(BaseXi(), ASource.IdentTexteQuestion, Xi());
}

void TNetInternetInfosDiversesAmberonAvant21_0_0::CompleterLecture(
    const TypeNetInternetInfosDiversesAmberonAvant21_0_0& ASource, TypeInternetInfosDiverses& ADestination,
    IPtr<IErreur>&, uint8_t) {
    ADestination.GenreReponse = TypeGenreReponseInternetInfosDiverses(ASource.GenreReponse & 0xFF);
}

} // namespace vsm
