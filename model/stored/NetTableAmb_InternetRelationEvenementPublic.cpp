#include "model/stored/NetTableAmb_InternetRelationEvenementPublic.h"

#include "model/stored/NetTableAmb_InternetRelationActualitePublic.h"

namespace vsm {

bool TNetInternetRelationEvenementPublic::PublicAdmis(TypeGenreInternetPublic AGenre) {
    return AGenre == InternetPublic_Classe || AGenre == InternetPublic_Groupe || AGenre == InternetPublic_Professeur ||
           AGenre == InternetPublic_Inspecteur || AGenre == InternetPublic_Personnel;
}

void TNetInternetRelationEvenementPublic::CompleterLecture(const TypeNetInternetRelationEvenementPublic& ASource,
                                                           TypeInternetRelationEvenementPublic& ADestination,
                                                           IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroPublic = ConvertirPublicInternet(*this, true, ASource.GenrePublic,
                                                        PublicAdmis(ASource.GenrePublic), ASource.IdentPublic, AErreur);
}

void TNetInternetRelationEvenementPublic::CompleterEcriture(const TypeInternetRelationEvenementPublic& ASource,
                                                            TypeNetInternetRelationEvenementPublic& ADestination,
                                                            IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentPublic = ConvertirPublicInternet(*this, false, ASource.GenrePublic,
                                                       PublicAdmis(ASource.GenrePublic), ASource.NumeroPublic, AErreur);
}

void TNetInternetRelationEvenementPublicKORAvant12_0_0::CompleterLecture(
    const TypeNetInternetRelationEvenementPublicKORAvant12_0_0& ASource,
    TypeInternetRelationEvenementPublic& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroPublic = LirePublicInternetKORAvant12(
        *this, ASource.GenrePublic, TNetInternetRelationEvenementPublic::PublicAdmis(ASource.GenrePublic),
        ASource.IdentPublic, AErreur);
}

} // namespace vsm
