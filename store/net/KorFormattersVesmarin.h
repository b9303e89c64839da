#pragma once
// The layouts of the teacher's grades file: the current single-file layout,
// the older one recognised for its version only, and the list that writes the
// first and reads both.

#include "store/net/NetDatabaseFormatter.h"
#include "store/net/NetFormattersAnciens.h"

namespace vsm {

extern const TClasseNetDatabaseFormatter TKorFormatterVesmarinMonoFichier;
// First word 0xFFFF and an old version in the words at offset 4, whose fifth word is not 0.
extern const TClasseNetFormatterAncien TKorFormatterVesmarinAncien;

class TListeNetFormatterClassVesmarin : public TListeNetFormatterClass {
public:
    TListeNetFormatterClassVesmarin();
};

} // namespace vsm
