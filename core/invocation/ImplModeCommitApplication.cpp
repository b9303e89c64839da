#include "core/invocation/ImplModeCommitApplication.h"

#include "core/objects/DictionnaireExtensions.h"

namespace vsm {

bool TModeCommitApplication::SansJournalisation() { return false; }

void InstallerModeCommitApplication() {
    if (ModeCommit())
        return;
    IPtr<IModeCommit> mode(Creer<TModeCommitApplication>());
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, mode.get());
}

} // namespace vsm
