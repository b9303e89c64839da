#pragma once
// The stored forms of the rooms (model/stored/decl/SallesEtSequences.toml)
// and the room with an empty name that every base keeps as its default room.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/SallesEtSequences.h"

namespace vsm {

// The room with an empty name, made when missing (not in the no-creation
// mode) and kept as the room table's default room; 0 when there is none. The
// room table is written directly until the rooms' service exists.
class TGestionnaireArticlesInitiauxSalle : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void Initialiser(bool ASansCreation) override;
};

} // namespace vsm
