#pragma once
// The stored form of the substitute courses
// (model/stored/decl/RelationsCoursEtAlternances.toml): a deletion is read as
// an empty record, but written with the whole relation.

#include "model/stored/decl/RelationsCoursEtAlternances.h"

namespace vsm {

class TNetRelationCoursSubstitut : public TNetRelationCoursSubstitut_Base {
public:
    using TNetRelationCoursSubstitut_Base::TNetRelationCoursSubstitut_Base;
    void ConvertirNetEnType(const TypeNetRelationCoursSubstitut& ASource, TypeRelationCoursSubstitut& ADestination,
                            IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
