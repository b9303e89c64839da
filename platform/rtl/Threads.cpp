#include "platform/rtl/Threads.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace vsm {

// The thread that started the process carries the process identifier.
bool EstThreadPrincipal() { return ::syscall(SYS_gettid) == ::getpid(); }

} // namespace vsm
