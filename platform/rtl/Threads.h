#pragma once

namespace vsm {

// True on the thread that started the program.
bool EstThreadPrincipal();

} // namespace vsm
