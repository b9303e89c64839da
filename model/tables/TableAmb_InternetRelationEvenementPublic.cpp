#include "model/tables/TableAmb_InternetRelationEvenementPublic.h"

#include "store/xi/IndexXi.h"

namespace vsm {

void TXiInternetRelationEvenementPublic_Base::GetNumerosDeEvenement(uint32_t ANumeroInternetEvenement,
                                                                    TCardinalDynArray& ANumeros) {
    TypeInternetRelationEvenementPublic cle;
    cle.NumeroInternetEvenement = ANumeroInternetEvenement;
    ANumeros = FIndexEvenementEtPublic->ChercherNumeros(cle, 1);
}

void TXiInternetRelationEvenementPublic_Base::GetNumerosDeEvenementEtGenre(uint32_t ANumeroInternetEvenement,
                                                                           TypeGenreInternetPublic AGenrePublic,
                                                                           TCardinalDynArray& ANumeros) {
    TypeInternetRelationEvenementPublic cle;
    cle.NumeroInternetEvenement = ANumeroInternetEvenement;
    cle.GenrePublic = AGenrePublic;
    ANumeros = FIndexEvenementEtPublic->ChercherNumeros(cle, 2);
}

void TXiInternetRelationEvenementPublic_Base::GetNumerosDuPublic(uint32_t ANumeroPublic,
                                                                 TypeGenreInternetPublic AGenrePublic,
                                                                 TCardinalDynArray& ANumeros) {
    TypeInternetRelationEvenementPublic cle;
    cle.GenrePublic = AGenrePublic;
    cle.NumeroPublic = ANumeroPublic;
    ANumeros = FIndexPublic->ChercherNumeros(cle, 2);
}

void TXiInternetRelationEvenementPublic_Base::GetClassesDeEvenement(uint32_t ANumeroInternetEvenement,
                                                                    TypeEnsembleCardinal& ANumeros) {
    ANumeros = TypeEnsembleCardinal();
    TCardinalDynArray relations;
    GetNumerosDeEvenementEtGenre(ANumeroInternetEvenement, InternetPublic_Classe, relations);
    for (uint32_t n : relations)
        ANumeros.Add(Contenu(n)->NumeroPublic);
}

} // namespace vsm
