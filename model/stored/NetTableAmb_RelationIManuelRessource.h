#pragma once
// The stored form of the digital textbooks' groups and classes
// (model/stored/decl/RelationsPersonnelEtManuels.toml): a resource of
// another kind gives 0 and "Ressource inexistante".

#include "model/stored/decl/RelationsPersonnelEtManuels.h"

namespace vsm {

class TNetRelationIManuelRessource : public TNetRelationIManuelRessource_Base {
public:
    using TNetRelationIManuelRessource_Base::TNetRelationIManuelRessource_Base;

protected:
    void CompleterLecture(const TypeNetRelationIManuelRessource& ASource, TypeRelationIManuelRessource& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeRelationIManuelRessource& ASource, TypeNetRelationIManuelRessource& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
