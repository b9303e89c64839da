#pragma once
// The stored forms of the classes and groups of internship sessions
// (model/stored/decl/RelationsRessourcesEleves.toml): any other kind of
// resource is refused.

#include "model/stored/decl/RelationsRessourcesEleves.h"

namespace vsm {

class TNetRelationSessionDeStageRessource : public TNetRelationSessionDeStageRessource_Base {
public:
    using TNetRelationSessionDeStageRessource_Base::TNetRelationSessionDeStageRessource_Base;

protected:
    void CompleterLecture(const TypeNetRelationSessionDeStageRessource& ASource,
                          TypeRelationSessionDeStageRessource& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeRelationSessionDeStageRessource& ASource,
                           TypeNetRelationSessionDeStageRessource& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

} // namespace vsm
