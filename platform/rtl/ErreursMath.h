#pragma once
// Arithmetic failures, as the run time names them.

#include "platform/rtl/Exceptions.h"

namespace vsm {

VSM_EXCEPTION(EMathError, Exception)
VSM_EXCEPTION(EOverflow, EMathError)
VSM_EXCEPTION(EUnderflow, EMathError)
VSM_EXCEPTION(EInvalidOp, EMathError)
VSM_EXCEPTION(EZeroDivide, EMathError)

VSM_EXCEPTION(EIntError, Exception)
VSM_EXCEPTION(EDivByZero, EIntError)
VSM_EXCEPTION(EIntOverflow, EIntError)

} // namespace vsm
