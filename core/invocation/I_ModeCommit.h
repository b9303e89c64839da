#pragma once
// Whether the changes of a base are journalled as modification commands: a
// process-wide switch published in the extension registry.

#include "platform/rtl/Interface.h"

namespace vsm {

struct IModeCommit : IInterface {
    static constexpr TGUID IID = "{1AA6C10B-46CB-48C3-9999-09DF1B9ED3DB}"_guid;
    // True when changes must not be journalled.
    virtual bool SansJournalisation() = 0;
};

// The registered commit mode, or null.
IPtr<IModeCommit> ModeCommit();

} // namespace vsm
