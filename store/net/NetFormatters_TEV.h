#pragma once
// The base-file layouts of the timetable product: the current ones (14 and 15
// in the system's ANSI code page, 14 without base header; 16 in UTF-8) and two
// older ones recognised for their version only.

#include "store/net/NetDatabaseFormatter.h"
#include "store/net/NetFormattersAnciens.h"

namespace vsm {

extern const TClasseNetDatabaseFormatter TWinFormatterTEV14;
extern const TClasseNetDatabaseFormatter TWinFormatterTEV15;
extern const TClasseNetDatabaseFormatter TWinFormatterTEV16;
// First word 0xBDED; the version block at offset 20.
extern const TClasseNetFormatterAncien TWinFormatterTEV10;
// First word 0xFFFF; the version in the four words at offset 2.
extern const TClasseNetFormatterAncien TWinFormatterTEVAvant10;

} // namespace vsm
