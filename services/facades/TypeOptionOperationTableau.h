#pragma once
// What an operation over an array of articles does when one of them fails.

#include <cstdint>

namespace vsm {

enum TypeOptionOperationTableau : uint8_t {
    OOT_AnnulerSiErreur = 0,              // the first article in error stops the operation
    OOT_ContinuerSiErreur = 1,            // go on, report the errors
    OOT_ContinuerSiErreurRetourSucces = 2 // go on, and always hand back the result
};

} // namespace vsm
