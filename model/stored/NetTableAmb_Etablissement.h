#pragma once
// The stored form of the establishments known to the base
// (model/stored/decl/EtablissementsEtEntetes.toml).

#include "model/stored/decl/EtablissementsEtEntetes.h"

namespace vsm {

// The status is stored on 32 bits.
class TNetEtablissement : public TNetEtablissement_Base {
public:
    using TNetEtablissement_Base::TNetEtablissement_Base;

protected:
    void CompleterLecture(const TypeNetEtablissement& ASource, TypeEtablissement& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeEtablissement& ASource, TypeNetEtablissement& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
