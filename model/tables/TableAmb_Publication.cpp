#include "model/tables/TableAmb_Publication.h"

namespace vsm {

void TXiPublication::DeclarerReferences() {
    TXiPublication_Base::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoGenreRessourceEx, false, false, QStringLiteral("GenreRessourceEx"),
                              QStringLiteral("NumeroRessource"));
}

void TXiPublication_Base::GetNumerosParNumeroCalendrier(uint32_t ANumeroCalendrier, TCardinalDynArray& ANumeros) const {
    TypePublication cle;
    cle.NumeroCalendrier = ANumeroCalendrier;
    ANumeros = FIndexCalendrier->ChercherNumeros(cle, 1);
}

void TXiPublication_Base::GetNumerosParRessource(uint32_t ANumeroRessource, TypeGenreRessourceEx AGenreRessourceEx,
                                                 TCardinalDynArray& ANumeros) const {
    TypePublication cle;
    cle.NumeroRessource = ANumeroRessource;
    cle.GenreRessourceEx = AGenreRessourceEx;
    ANumeros = FIndexRessource->ChercherNumeros(cle, 2);
}

} // namespace vsm
