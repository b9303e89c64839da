#pragma once
// The functions people hold in a host company; a name is unique.

#include "model/tables/decl/MaitresDeStage.h"

namespace vsm {

class TXiFonctionEntreprise : public TXiFonctionEntreprise_Base {
public:
    using TXiFonctionEntreprise_Base::TXiFonctionEntreprise_Base;

    // The function of that name (case ignored); 0 when none.
    uint32_t ChercherFonction(const QString& ANom);
};

} // namespace vsm
