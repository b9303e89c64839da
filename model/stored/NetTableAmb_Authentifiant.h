#pragma once
// The stored form of the logins: the older scrambled forms of files before 22
// (model/stored/decl/Authentifiants.toml).

#include "model/stored/decl/Authentifiants.h"

namespace vsm {

// The login and password come from their older fixed forms; grades files
// compared both without case nor accents (mode 3). No fingerprint.
class TNetAuthentifiantAvant22 : public TNetAuthentifiantAvant22_Base {
public:
    using TNetAuthentifiantAvant22_Base::TNetAuthentifiantAvant22_Base;

protected:
    void CompleterLecture(const TypeNetAuthentifiantAvant22& ASource, TypeAuthentifiant& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
