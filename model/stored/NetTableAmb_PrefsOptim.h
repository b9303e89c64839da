#pragma once
// The stored form of the placement preferences of the resources
// (model/stored/decl/PartiesDeClasseEtPrefs.toml).

#include "model/stored/decl/PartiesDeClasseEtPrefs.h"

namespace vsm {

// A kind other than teacher or class is reported; the resource is still
// translated in the table of its kind (required).
class TNetPrefsOptim : public TNetPrefsOptim_Base {
public:
    using TNetPrefsOptim_Base::TNetPrefsOptim_Base;

protected:
    void CompleterLecture(const TypeNetPrefsOptim& ASource, TypePrefsOptim& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypePrefsOptim& ASource, TypeNetPrefsOptim& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

} // namespace vsm
