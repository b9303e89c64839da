#pragma once
// The classes and groups an internship session is open to.

#include "model/tables/decl/Stages.h"

namespace vsm {

class TXiRelationSessionDeStageRessource : public TXiRelationSessionDeStageRessource_Base {
public:
    using TXiRelationSessionDeStageRessource_Base::TXiRelationSessionDeStageRessource_Base;

    void DeclarerReferences() override;
    // Neither the empty class nor the empty group.
    void DeclarerValeursInterdites() override;

    // 0 when none.
    uint32_t ChercherRelation(uint32_t ANumeroSession, TypeGenreRessource AGenre, uint32_t ANumeroRessource);
    // The session's relations, by kind then resource.
    TCardinalDynArray GetNumerosRelationsDeSession(uint32_t ANumeroSession);
    // The relations of one class or group, by session.
    TCardinalDynArray GetNumerosRelationsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);
    // The resources of that kind the session is open to, by resource number.
    TCardinalDynArray GetNumerosRessourcesDeSession(uint32_t ANumeroSession, TypeGenreRessource AGenre);
    // The sessions open to the resource, by session number.
    TCardinalDynArray GetNumerosSessionsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);
};

} // namespace vsm
