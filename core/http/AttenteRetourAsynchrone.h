#pragma once
// The wait object of operations that complete on other threads or in other
// processes: the waiting thread calls Patienter in a loop, and whoever
// completes the operation calls Reveiller, from any thread.

#include "platform/rtl/Interface.h"

namespace vsm {

struct IAttenteRetourAsynchrone : IInterface {
    static constexpr TGUID IID = "{6D833844-7B19-415A-8A8E-41181CDF1B18}"_guid;
    // Disables (or enables again) the application's windows while waiting.
    virtual void BloquerFenetres(bool ABloquer) = 0;
    // One waiting step of the waiting thread; raises EAbort when the wait was
    // interrupted. A Reveiller that came before the step makes it return at once.
    virtual void Patienter() = 0;
    // Any thread: makes the waiting thread's current (or next) Patienter return.
    virtual void Reveiller() = 0;
    // Marks the wait as interrupted and wakes the waiting thread.
    virtual void Interrompre() = 0;
};

} // namespace vsm
