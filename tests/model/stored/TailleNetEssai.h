#pragma once
// The bytes one stored record takes in a base file (fields one after the
// other, no padding), for the tests of fixed-size older layouts.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "store/net/NetXi.h"

namespace vsm::essai {

template <class TNetRec>
int64_t TailleEnregistrementNet(TNetXi& ANet, const TNetRec& AEnregistrement) {
    TTamponEnregistrement tampon = ANet.AllouerTampon();
    *static_cast<TNetRec*>(tampon.Valeur()) = AEnregistrement;
    TFluxMemoire flux;
    IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
    IPtr<IFormatter> formatter = Supports<IFormatter>(f);
    ANet.Serialisateur()->ConteneurVersFormateur(tampon.Conteneur(), formatter.get(), false);
    return flux.Size();
}

} // namespace vsm::essai
