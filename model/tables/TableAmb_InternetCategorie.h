#pragma once
// Categories of the web space's news items: four built-in ones, one per
// origin, which can be neither modified nor deleted, and the user's own.
// Names are unique whatever their case.

#include "model/tables/decl/EspaceInternet.h"

namespace vsm {

class TXiInternetCategorie : public TXiInternetCategorie_Base {
public:
    using TXiInternetCategorie_Base::TXiInternetCategorie_Base;

    // True only for an existing category of the user.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

protected:
    // The built-in categories alone, one per origin.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeInternetCategorie& AArticle) override;
};

} // namespace vsm
