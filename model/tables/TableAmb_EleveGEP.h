#pragma once
// The students delivered by the ministry import. Two imported students may not
// share their name, first name and birth date.

#include "model/tables/decl/ImportMinistere.h"

namespace vsm {

class TXiEleveGEP : public TXiEleveGEP_Base {
public:
    using TXiEleveGEP_Base::TXiEleveGEP_Base;

    // The students whose field equals the value (0: those without the link), in index order.
    TCardinalDynArray GetNumerosParCoordonneesMemoire(uint32_t ANumero);
    TCardinalDynArray GetNumerosParDivision(uint32_t ANumero);
    // By the formation of the current year, and of the previous year.
    TCardinalDynArray GetNumerosParMEFGEP(uint32_t ANumero);
    TCardinalDynArray GetNumerosParMEFGEPPrecedent(uint32_t ANumero);
    TCardinalDynArray GetNumerosParMotifDeSortie(uint32_t ANumero);
    TCardinalDynArray GetNumerosParPaysNaissance(uint32_t ANumero);
    TCardinalDynArray GetNumerosParPaysNat(uint32_t ANumero);
    TCardinalDynArray GetNumerosParProvenance(uint32_t ANumero);
    TCardinalDynArray GetNumerosParRegimeEleve(uint32_t ANumero);
    TCardinalDynArray GetNumerosParRegimeSortie(uint32_t ANumero);
    TCardinalDynArray GetNumerosParStatutEleve(uint32_t ANumero);
    TCardinalDynArray GetNumerosParVilleNaissance(uint32_t ANumero);

protected:
    // The default exit regime (0 while none is recorded, which the store then
    // refuses) and the base's principal establishment.
    void InitialiserArticleVide(TypeEleveGEP& AArticle) override;
};

} // namespace vsm
