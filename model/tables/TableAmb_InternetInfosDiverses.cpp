#include "model/tables/TableAmb_InternetInfosDiverses.h"

#include "store/xi/IndexXi.h"

namespace vsm {

void TXiInternetInfosDiverses_Base::GetNumerosDeCategorie(uint32_t ANumeroCategorie, TCardinalDynArray& ANumeros) {
    TypeInternetInfosDiverses cle;
    cle.NumeroCategorie = ANumeroCategorie;
    ANumeros = FIndexCategorie->ChercherNumeros(cle);
}

void TXiInternetInfosDiverses_Base::GetNumerosDeEnumere(uint32_t ANumeroEnumere, TCardinalDynArray& ANumeros) {
    TypeInternetInfosDiverses cle;
    cle.NumeroEnumere = ANumeroEnumere;
    ANumeros = FIndexEnumere->ChercherNumeros(cle);
}

void TXiInternetInfosDiverses_Base::GetNumerosDeIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu,
                                                         TCardinalDynArray& ANumeros) {
    TypeInternetInfosDiverses cle;
    cle.GenreIndividu = AGenreIndividu;
    cle.NumeroIndividu = ANumeroIndividu;
    ANumeros = FIndexIndividu->ChercherNumeros(cle, 2);
}

} // namespace vsm
