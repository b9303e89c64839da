#include "core/invocation/I_ModeCommit.h"

#include "core/objects/DictionnaireExtensions.h"

namespace vsm {

IPtr<IModeCommit> ModeCommit() { return Extension<IModeCommit>(); }

} // namespace vsm
