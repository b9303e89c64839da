#pragma once
// Structures of forecast classes: a discipline, a head count, a kind of
// hours and a number of structures. A new structure carries the head count
// -1 and the number of structures 4294967195 (-101 as a 32-bit pattern):
// nothing counted yet.

#include "model/tables/decl/StructuresPrevisionnelles.h"

namespace vsm {

inline constexpr int32_t EffectifStructureClassePrevNonCalcule = -1;
inline constexpr uint32_t NombreStructuresClassePrevNonCalcule = 4294967195u;

class TXiStructureClassePrev : public TXiStructureClassePrev_Base {
public:
    using TXiStructureClassePrev_Base::TXiStructureClassePrev_Base;

    void InitialiserArticleVide(TypeStructureClassePrev& AArticle) override;

    // By number.
    TCardinalDynArray GetNumerosParDiscipline(uint32_t ANumeroDiscipline) const;
};

} // namespace vsm
