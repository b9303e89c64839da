#pragma once
// The stored form of the visas of the homework book
// (model/stored/decl/TravauxVisasEtStatistiques.toml). A visa is signed by the
// administration (no one), an inspector or a staff member; any other kind of
// signer is an error ("Individu inexistant") and keeps no one.

#include "model/stored/decl/TravauxVisasEtStatistiques.h"

namespace vsm {

class TNetVisaCahierDeTexte : public TNetVisaCahierDeTexte_Base {
public:
    using TNetVisaCahierDeTexte_Base::TNetVisaCahierDeTexte_Base;

protected:
    void CompleterLecture(const TypeNetVisaCahierDeTexte& ASource, TypeVisaCahierDeTexte& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeVisaCahierDeTexte& ASource, TypeNetVisaCahierDeTexte& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
