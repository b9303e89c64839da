#include "model/tables/TableAmb_InternetRelationActualitePublic.h"

#include "store/xi/IndexXi.h"

namespace vsm {

void TXiInternetRelationActualitePublic_Base::GetNumerosDeActualite(uint32_t ANumeroInternetActualite,
                                                                    TCardinalDynArray& ANumeros) {
    TypeInternetRelationActualitePublic cle;
    cle.NumeroInternetActualite = ANumeroInternetActualite;
    ANumeros = FIndexActualite->ChercherNumeros(cle);
}

void TXiInternetRelationActualitePublic_Base::GetNumerosDuPublic(uint32_t ANumeroPublic,
                                                                 TypeGenreInternetPublic AGenrePublic,
                                                                 TCardinalDynArray& ANumeros) {
    TypeInternetRelationActualitePublic cle;
    cle.GenrePublic = AGenrePublic;
    cle.NumeroPublic = ANumeroPublic;
    ANumeros = FIndexPublic->ChercherNumeros(cle, 2);
}

} // namespace vsm
