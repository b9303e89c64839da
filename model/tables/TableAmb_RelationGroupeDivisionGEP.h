#pragma once
// The composition of the ministry's groups and divisions: a link of kind
// tgr_GroupeComposante says that NumeroDivision composes the group
// NumeroGroupe; a link of kind tgr_ClassePartie says that the division
// NumeroGroupe is a part of the division NumeroDivision. At most one link per
// kind, group and division.

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/decl/StructuresMinistere.h"

namespace vsm {

class TXiRelationGroupeDivisionGEP : public TXiRelationGroupeDivisionGEP_Base {
public:
    using TXiRelationGroupeDivisionGEP_Base::TXiRelationGroupeDivisionGEP_Base;

    // The links of a division (as NumeroDivision), both kinds, by number.
    TCardinalDynArray GetNumerosParDivision(uint32_t ANumeroDivision);
    // The links of that kind whose NumeroGroupe is ANumeroGroupe, by division.
    TCardinalDynArray GetNumerosParGenreEtGroupe(uint32_t ANumeroGroupe, TypeGenreRelationRessourceGEP AGenre);
    TCardinalDynArray GetNumerosParGroupeComposante(uint32_t ANumeroGroupe);
    // The divisions that compose a group.
    TypeEnsembleCardinal GetDivisionsDeGroupe(uint32_t ANumeroGroupe);
    // The divisions of which a division is a part, in index order.
    TCardinalDynArray GetDivisionsDontEstPartie(uint32_t ANumeroDivision);
    // The first part of a division (lowest part number); 0 when none.
    uint32_t GetPartieDeDivision(uint32_t ANumeroDivision);

private:
    TCardinalDynArray DivisionsDesLiens(uint32_t ANumeroGroupe, TypeGenreRelationRessourceGEP AGenre);
};

} // namespace vsm
