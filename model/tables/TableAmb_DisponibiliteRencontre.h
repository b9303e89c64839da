#pragma once
// The unavailability, minute by minute, of a teacher, a guardian, a session
// or a meeting in a parent-teacher meeting session: one per element and
// session.

#include "model/tables/decl/Rencontres.h"

namespace vsm {

class TXiDisponibiliteRencontre : public TXiDisponibiliteRencontre_Base {
public:
    using TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base;
};

} // namespace vsm
