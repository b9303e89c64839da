#include "model/tables/TableAmb_InternetEvenement.h"

#include "store/xi/IndexXi.h"

namespace vsm {

TColor TXiInternetEvenement_Base::CouleurConseilDeClasse() {
    // Red 255, green 160, blue 172.
    return TColor(0x00ACA0FF);
}

void TXiInternetEvenement_Base::GetTitreConseilDeClasse(QString& ATitre) {
    ATitre = ChargerChaineRessource(TableAmb_InternetEvenement_RS_ConseilDeClasse);
}

void TXiInternetEvenement_Base::GetNumerosDuGenre(TypeGenreInternetEvenement AGenre, TCardinalDynArray& ANumeros) {
    TypeInternetEvenement cle;
    cle.Genre = AGenre;
    ANumeros = FIndexGenreEtDate->ChercherNumeros(cle, 1);
}

void TXiInternetEvenement_Base::GetNumerosConseilsDeClasse(TCardinalDynArray& ANumeros) {
    GetNumerosDuGenre(GIE_ConseilDeClasse, ANumeros);
}

void TXiInternetEvenement_Base::GetNumerosDeSession(uint32_t AIdentTEVSession, TCardinalDynArray& ANumeros) {
    TypeInternetEvenement cle;
    cle.IdentTEVSession = AIdentTEVSession;
    ANumeros = FIndexSession->ChercherNumeros(cle);
}

void TXiInternetEvenement_Base::GetNumerosDeIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu,
                                                     TCardinalDynArray& ANumeros) {
    TypeInternetEvenement cle;
    cle.GenreIndividu = AGenreIndividu;
    cle.NumeroIndividu = ANumeroIndividu;
    ANumeros = FIndexIndividu->ChercherNumeros(cle, 2);
}

} // namespace vsm
