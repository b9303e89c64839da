#pragma once
// The base-file layouts of the grades product: the current single-file layout
// and the older ones, recognised for their version only.

#include "store/net/NetDatabaseFormatter.h"
#include "store/net/NetFormattersAnciens.h"

namespace vsm {

extern const TClasseNetDatabaseFormatter TKorFormatterKORMonoFichier;
// First word 0xFF00; the version block of a 276-byte file header.
extern const TClasseNetFormatterAncien TKorFormatterFichierKor;
// First word 0xFFF0; the version block at offset 4 of a 316-byte header.
extern const TClasseNetFormatterAncien TKorFormatterFichierKorAgrege;
// First word 0xFFFF and an old version in the words at offset 4.
extern const TClasseNetFormatterAncien TKorFormatterKorvaneAncienMonoFichier;
// Any first word, and an old version in the words at offset 0.
extern const TClasseNetFormatterAncien TKorFormatterFichierKorAncien;

} // namespace vsm
