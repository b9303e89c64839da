#pragma once
// The stored form of the teachers' extra hours
// (model/stored/decl/RelationsPersonnelEtManuels.toml): the teacher is
// translated before the extra hours, so that its error comes first.

#include "model/stored/decl/RelationsPersonnelEtManuels.h"

namespace vsm {

class TNetRelationProfAHE : public TNetRelationProfAHE_Base {
public:
    using TNetRelationProfAHE_Base::TNetRelationProfAHE_Base;

protected:
    void CompleterLecture(const TypeNetRelationProfAHE& ASource, TypeRelationProfAHE& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeRelationProfAHE& ASource, TypeNetRelationProfAHE& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
