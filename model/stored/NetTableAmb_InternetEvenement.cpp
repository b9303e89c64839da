#include "model/stored/NetTableAmb_InternetEvenement.h"

namespace vsm {

uint32_t ConvertirAuteurInternet(const TNetXi& ANet, const char16_t* AClasseNet, bool ALecture,
                                 TypeGenreIndividu AGenre, bool AAvecInspecteur, uint32_t AValeur,
                                 IPtr<IErreur>& AErreur) {
    if (AGenre == tGI_Administratif)
        return 0;
    const bool admis =
        AGenre == tGI_Personnel || AGenre == tGI_Professeur || (AAvecInspecteur && AGenre == tGI_Inspecteur);
    return ConvertirParGenreAdmis(ANet, AClasseNet, ALecture, &TypeInfoTypeGenreIndividu, AGenre, admis,
                                  u"Individu inexistant", AValeur, AErreur);
}

void TNetInternetEvenement::CompleterLecture(const TypeNetInternetEvenement& ASource,
                                             TypeInternetEvenement& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroIndividu = ConvertirAuteurInternet(*this, u"TNetInternetEvenement", true, ASource.GenreIndividu,
                                                          true, ASource.IdentIndividu, AErreur);
}

void TNetInternetEvenement::CompleterEcriture(const TypeInternetEvenement& ASource,
                                              TypeNetInternetEvenement& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentIndividu = ConvertirAuteurInternet(*this, u"TNetInternetEvenement", false, ASource.GenreIndividu,
                                                         true, ASource.NumeroIndividu, AErreur);
}

} // namespace vsm
