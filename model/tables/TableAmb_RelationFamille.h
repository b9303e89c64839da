#pragma once
// The filing of resources (classes, students, subjects, teachers, groups,
// rooms, courses) in the sub-families of a family: one relation per element
// and sub-family.

#include "model/tables/decl/Familles.h"

namespace vsm {

class TXiRelationFamille : public TXiRelationFamille_Base {
public:
    using TXiRelationFamille_Base::TXiRelationFamille_Base;

    // The relation filing the element in the sub-family; 0 when none.
    uint32_t NumeroRelation(uint32_t ASousFamille, uint32_t AElement, TypeGenreFamille AGenre);
    // Every relation of the element, in every family.
    TCardinalDynArray ListerParElement(uint32_t AElement, TypeGenreFamille AGenre);
    TCardinalDynArray ListerParFamille(uint32_t AFamille);
    // By element, then kind.
    TCardinalDynArray ListerParSousFamille(uint32_t ASousFamille);
    // In creation order, the elements of that kind filed in the sub-family.
    TCardinalDynArray ElementsDeSousFamille(uint32_t ASousFamille, TypeGenreFamille AGenre) const;
    // In creation order, the family's relations whose element is of that kind.
    TCardinalDynArray RelationsDeFamilleDuGenre(uint32_t AFamille, TypeGenreFamille AGenre) const;
    // The element's relations within the family; the first of them (0 when none).
    TCardinalDynArray RelationsDeLElementDansFamille(uint32_t AFamille, uint32_t AElement, TypeGenreFamille AGenre);
    uint32_t RelationDeLElementDansFamille(uint32_t AFamille, uint32_t AElement, TypeGenreFamille AGenre);
    // The name of the relation's sub-family; empty when either is missing.
    QString GetNomSousFamille(uint32_t ANumero) const;
};

} // namespace vsm
