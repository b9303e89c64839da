#pragma once
// The precision entries of a course-resource link: numbered groups, each with
// its weeks, its form, an imposed partition and the subject, rhythm and
// weighting that apply to it. A new entry names the default subject, the
// empty rhythm and the default weighting.

#include "model/tables/decl/StructureCours.h"

namespace vsm {

class TXiSaisiePrecision : public TXiSaisiePrecision_Base {
public:
    using TXiSaisiePrecision_Base::TXiSaisiePrecision_Base;

    void InitialiserArticleVide(TypeSaisiePrecision& AArticle) override;

    // The entries of a link, by group number.
    TCardinalDynArray GetNumerosDeLaRelation(uint32_t ANumeroRelationCoursRessource);
    // The entries naming the article.
    TCardinalDynArray GetNumerosParAlternance(uint32_t ANumeroAlternance);
    TCardinalDynArray GetNumerosParMatiere(uint32_t ANumeroMatiere);
    TCardinalDynArray GetNumerosParPartition(uint32_t ANumeroPartition);
    TCardinalDynArray GetNumerosParPonderation(uint32_t ANumeroPonderation);
};

} // namespace vsm
