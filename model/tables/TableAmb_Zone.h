#pragma once
// Zones (sectors, academies) that classify where students come from. Built-in
// zones can be neither changed nor deleted; each user orders the zones in lists.

#include "model/tables/decl/Etablissements.h"

namespace vsm {

class TXiZone : public TXiZone_Base {
public:
    using TXiZone_Base::TXiZone_Base;

    // Rewrites the zone's position in lists directly in the store; false when the
    // zone does not exist or the store refuses.
    bool ChangerOrdre(uint32_t ANumero, uint32_t AOrdre);

    // Only a zone made by the user.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeZone& AArticle) override;
    void InitialiserArticleVide(TypeZone& AArticle) override;
};

} // namespace vsm
