#include "model/tables/TableAmb_ConvocationVieScolaireEvenement.h"

namespace vsm {

TCardinalDynArray TXiConvocationVieScolaireEvenement::ListerParConvocation(uint32_t ANumeroConvocation) const {
    TypeConvocationVieScolaireEvenement cle;
    cle.NumeroConvocationVS = ANumeroConvocation;
    return FIndexNumeroConvocationVSGenreConvocationVS->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiConvocationVieScolaireEvenement::ListerParConvocationEtGenre(
    uint32_t ANumeroConvocation, TypeGenreConvocationVieScolaire AGenre) const {
    TypeConvocationVieScolaireEvenement cle;
    cle.NumeroConvocationVS = ANumeroConvocation;
    cle.GenreConvocationVS = AGenre;
    return FIndexNumeroConvocationVSGenreConvocationVS->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiConvocationVieScolaireEvenement::ListerParEvenement(uint32_t ANumeroGenreVS,
                                                                         TypeGenreConvocationVieScolaire AGenre) const {
    TypeConvocationVieScolaireEvenement cle;
    cle.GenreConvocationVS = AGenre;
    cle.NumeroGenreVS = ANumeroGenreVS;
    return FIndexGenreConvocationVSNumeroGenreVS->ChercherNumeros(cle, 2);
}

} // namespace vsm
