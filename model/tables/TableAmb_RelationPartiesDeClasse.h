#pragma once
// Relations between two class parts, mandatory or not, made by hand or not.
// A relation is oriented: (A, B) and (B, A) are two relations. The empty class
// part may not be named.

#include "model/tables/decl/RelationsPersonnelEtParties.h"

namespace vsm {

class TXiRelationPartiesDeClasse : public TXiRelationPartiesDeClasse_Base {
public:
    using TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base;

    void DeclarerValeursInterdites() override;

    // The relation of that oriented pair; 0 when none.
    uint32_t GetNumeroRelation(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) const;
    bool EstLiee(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) const {
        return GetNumeroRelation(ANumeroPartie1, ANumeroPartie2) != 0;
    }
    // The relation (A, B) when it exists, then the relation (B, A) when it exists.
    TCardinalDynArray GetNumerosRelationsDuCouple(uint32_t ANumeroA, uint32_t ANumeroB) const;
    // The relations where that class part comes first, by second class part.
    TCardinalDynArray GetNumerosRelationsDePartie1(uint32_t ANumeroPartie) const;
    // The relations where that class part comes second, by first class part.
    TCardinalDynArray GetNumerosRelationsDePartie2(uint32_t ANumeroPartie) const;
    // Both lists, one after the other.
    TCardinalDynArray GetNumerosRelationsDePartie(uint32_t ANumeroPartie) const;
    // The second class parts of the relations where that class part comes first, ascending.
    TCardinalDynArray GetPartiesLiees(uint32_t ANumeroPartie) const;
};

} // namespace vsm
