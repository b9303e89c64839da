#pragma once
// The base of the default-rows managers of the school tables: it keeps the
// school base, through which a manager reaches its table and the tables its
// rows refer to. Its three operations do nothing; each table's manager fills
// in the ones its rows need. A manager never raises: the base that applies it
// drops (and logs) whatever it raises, so a failing row is only skipped.

#include "core/containers/I_GestionnaireArticlesInitiaux.h"

namespace vsm {

class TBaseXiAmb;

class TGestionnaireArticlesInitiauxAmberon : public TGestionnaireArticlesInitiaux {
public:
    explicit TGestionnaireArticlesInitiauxAmberon(TBaseXiAmb* ABaseXiAmb) : FBaseXiAmb(ABaseXiAmb) {}

    TBaseXiAmb* BaseXiAmb() const { return FBaseXiAmb; }

protected:
    TBaseXiAmb* FBaseXiAmb;
};

} // namespace vsm
