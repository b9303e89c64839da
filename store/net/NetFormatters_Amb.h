#pragma once
// The layout of the platform's bases, and the list that writes it and reads
// the bases of every product of the family (current and older layouts).

#include "store/net/NetDatabaseFormatter.h"

namespace vsm {

extern const TClasseNetDatabaseFormatter TNetFormatterAmb22;

class TListeNetFormatterClassAmb : public TListeNetFormatterClass {
public:
    TListeNetFormatterClassAmb();
};

} // namespace vsm
