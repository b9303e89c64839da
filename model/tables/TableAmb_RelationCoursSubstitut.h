#pragma once
// Which course a substitute course replaces, and in which weeks. Week sets
// are combined and compared on weeks 1 to 52 only.

#include "model/tables/decl/CoursSubstituts.h"

namespace vsm {

class TXiRelationCoursSubstitut : public TXiRelationCoursSubstitut_Base {
public:
    using TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base;

    // The relation of that pair; 0 when none.
    uint32_t GetNumeroRelation(uint32_t ANumeroCoursNormal, uint32_t ANumeroCoursSubstitut);
    // The relations of a normal course, by substitute number.
    TCardinalDynArray GetNumerosRelationsDeCoursNormal(uint32_t ANumeroCoursNormal);
    // The relations of a substitute course, by normal-course number.
    TCardinalDynArray GetNumerosRelationsDeCoursSubstitut(uint32_t ANumeroCoursSubstitut);
    // The substitutes of a normal course, ascending.
    TCardinalDynArray GetCoursSubstituts(uint32_t ANumeroCoursNormal);
    // The normal courses a substitute replaces, ascending.
    TCardinalDynArray GetCoursNormaux(uint32_t ANumeroCoursSubstitut);
    // The smallest normal course the substitute replaces; 0 when none.
    uint32_t GetNumeroCoursNormal(uint32_t ANumeroCoursSubstitut);
    // A substitute course that replaces nothing; False for any other status.
    // EExceptionArticleInexistant when the course does not exist.
    bool EstSubstitutOrphelin(uint32_t ANumeroCours);

    // The relation's weeks; empty when absent.
    void GetDomaine(uint32_t ANumeroRelation, TypeDomaine& ADomaine) const;
    void GetDomaineDuCouple(uint32_t ANumeroCoursNormal, uint32_t ANumeroCoursSubstitut, TypeDomaine& ADomaine);
    // Every week in which the normal course is replaced.
    void GetDomaineSubstitue(uint32_t ANumeroCoursNormal, TypeDomaine& ADomaine);
    // The weeks of the substitute's relation with its smallest normal course; empty when none.
    void GetDomaineDeSubstitut(uint32_t ANumeroCoursSubstitut, TypeDomaine& ADomaine);
    // The normal course's relations (or their substitutes) whose weeks meet
    // ADomaine, by substitute number.
    TCardinalDynArray GetNumerosRelationsDansDomaine(uint32_t ANumeroCoursNormal, const TypeDomaine& ADomaine);
    TCardinalDynArray GetCoursSubstitutsDansDomaine(uint32_t ANumeroCoursNormal, const TypeDomaine& ADomaine);
    // Every substitute course of some relation, ascending, without repeats.
    TCardinalDynArray ListerCoursSubstituts();

private:
    // The walk of the two lookups above: relation numbers, or substitute numbers.
    TCardinalDynArray RelationsDansDomaine(uint32_t ANumeroCoursNormal, const TypeDomaine& ADomaine,
                                           bool ASubstituts);
};

} // namespace vsm
