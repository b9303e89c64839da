#pragma once
// The gradebook's commit mode: every change is journalled.

#include "core/invocation/I_ModeCommit.h"
#include "core/objects/ObjetInterfacable.h"

namespace vsm {

class TModeCommitApplication : public TObjetInterfacable, public IModeCommit {
    VSM_INTERFACES(TObjetInterfacable, IModeCommit)
public:
    TModeCommitApplication() : TObjetInterfacable(true) {}
    // Always false.
    bool SansJournalisation() override;
};

// The application's interface step: registers a TModeCommitApplication under
// IModeCommit unless a commit mode is registered already (an edition that
// registered its own keeps it).
void InstallerModeCommitApplication();

} // namespace vsm
