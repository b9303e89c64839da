#pragma once
// The stored forms of the structure relations whose reference lies in a table
// their kind chooses (model/stored/decl/RelationsStructure.toml).

#include "model/stored/decl/RelationsStructure.h"

namespace vsm {

// The group: a ministry group for a group's component, a division for a class part.
class TNetRelationGroupeDivisionGEP : public TNetRelationGroupeDivisionGEP_Base {
public:
    using TNetRelationGroupeDivisionGEP_Base::TNetRelationGroupeDivisionGEP_Base;

protected:
    void CompleterLecture(const TypeNetRelationGroupeDivisionGEP& ASource, TypeRelationGroupeDivisionGEP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeRelationGroupeDivisionGEP& ASource, TypeNetRelationGroupeDivisionGEP& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;

private:
    TXiClientServeur_* TableGroupe(TypeGenreRelationRessourceGEP AGenre) const;
};

// The component: a class, or a class part for any other kind.
class TNetRelationGroupeComposante : public TNetRelationGroupeComposante_Base {
public:
    using TNetRelationGroupeComposante_Base::TNetRelationGroupeComposante_Base;

protected:
    void CompleterLecture(const TypeNetRelationGroupeComposante& ASource, TypeRelationGroupeComposante& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeRelationGroupeComposante& ASource, TypeNetRelationGroupeComposante& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;

private:
    TXiClientServeur_* TableComposante(TypeGenreRessource AGenre) const;
};

} // namespace vsm
