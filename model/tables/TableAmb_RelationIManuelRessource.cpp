#include "model/tables/TableAmb_RelationIManuelRessource.h"

namespace vsm {

uint32_t TXiRelationIManuelRessource_Base::GetNumeroParManuelRessource(uint32_t ANumeroIManuel,
                                                                       TypeGenreRessource AGenreRessource,
                                                                       uint32_t ANumeroRessource) {
    TypeRelationIManuelRessource cle;
    cle.NumeroIManuel = ANumeroIManuel;
    cle.GenreRessource = AGenreRessource;
    cle.NumeroRessource = ANumeroRessource;
    return FIndexNumeroIManuelGenreRessourceNumeroRessource->ChercherPremier(cle);
}

void TXiRelationIManuelRessource_Base::GetNumerosParRessource(uint32_t ANumeroRessource,
                                                              TypeGenreRessource AGenreRessource,
                                                              TCardinalDynArray& ANumeros) {
    TypeRelationIManuelRessource cle;
    cle.GenreRessource = AGenreRessource;
    cle.NumeroRessource = ANumeroRessource;
    ANumeros = FIndexGenreRessourceNumeroRessource->ChercherNumeros(cle, 2);
}

void TXiRelationIManuelRessource_Base::GetNumerosParNumeroIManuel(uint32_t ANumeroIManuel,
                                                                  TCardinalDynArray& ANumeros) {
    TypeRelationIManuelRessource cle;
    cle.NumeroIManuel = ANumeroIManuel;
    ANumeros = FIndexNumeroIManuelGenreRessourceNumeroRessource->ChercherNumeros(cle, 1);
}

void TXiRelationIManuelRessource::DeclarerReferences() {
    TXiRelationIManuelRessource_Base::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeGenreRessource, false, false, QStringLiteral("GenreRessource"),
                              QStringLiteral("NumeroRessource"));
}

} // namespace vsm
