#pragma once
// The stored forms of the family memberships
// (model/stored/decl/RelationsResponsablesFamilles.toml). Files before 20 did
// not store the kind of the element: it is the family's kind of element, and
// a family open to several kinds, or to none, is reported.

#include "model/stored/decl/RelationsResponsablesFamilles.h"

namespace vsm {

inline constexpr char16_t TexteElementFamilleInexistant[] = u"Element famille référencé inexistant";

class TNetRelationFamilleAvantAmberon : public TNetRelationFamilleAvantAmberon_Base {
public:
    using TNetRelationFamilleAvantAmberon_Base::TNetRelationFamilleAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetRelationFamilleAvantAmberon& ASource, TypeRelationFamille& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
