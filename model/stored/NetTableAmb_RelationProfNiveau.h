#pragma once
// The stored form of the teacher-level relations
// (model/stored/decl/RelationsProfesseurs.toml): the order and the greatest
// number of classes are stored as the 32 bits of their signed values; the
// number of classes and the level's duration stay in memory.

#include "model/stored/decl/RelationsProfesseurs.h"

namespace vsm {

class TNetRelationProfNiveau : public TNetRelationProfNiveau_Base {
public:
    using TNetRelationProfNiveau_Base::TNetRelationProfNiveau_Base;

protected:
    void CompleterLecture(const TypeNetRelationProfNiveau& ASource, TypeRelationProfNiveau& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeRelationProfNiveau& ASource, TypeNetRelationProfNiveau& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
