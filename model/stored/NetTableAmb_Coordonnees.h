#pragma once
// The stored form of the contact details (model/stored/decl/ContactsEtReferences.toml).

#include "model/stored/decl/ContactsEtReferences.h"

namespace vsm {

// The records are enciphered in bases from 23.0.0 on (the version cut to its
// first three numbers), written and read in clear below.
class TNetCoordonnees : public TNetCoordonnees_Base {
public:
    using TNetCoordonnees_Base::TNetCoordonnees_Base;
    TypeOptionsNetTable OptionsParDefaut() const override;
    static bool ChiffreeEnVersion(const TypeVersion& AVersion);
};

} // namespace vsm
