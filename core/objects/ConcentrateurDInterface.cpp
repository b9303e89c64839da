#include "core/objects/ConcentrateurDInterface.h"

namespace vsm {

TConcentrateurDInterface::~TConcentrateurDInterface() {
    if (FPresentee)
        FDispatch->DetruirePresentee(FPresentee);
}

void TConcentrateurDInterface::Initialiser(const TDispatchInterface* ADispatch) {
    if (FPresentee)
        FDispatch->DetruirePresentee(FPresentee);
    FPresentee = nullptr;
    FDispatch = ADispatch;
    if (FDispatch)
        FPresentee = FDispatch->CreerPresentee(this);
}

IPtr<IInterface> TConcentrateurDInterface::GetInterfacePresentee() { return IPtr<IInterface>(FPresentee); }

void TConcentrateurDInterface::Invoquer(int ANumero, const TTrameAppel& ATrame) {
    switch (ANumero) {
    case 0:
        ATrame.PoserResultat<HRESULT>(
            QueryInterface(*ATrame.Argument<const TGUID*>(0), ATrame.Argument<void**>(1)));
        break;
    case 1:
        ATrame.PoserResultat<int32_t>(AddRef());
        break;
    case 2: {
        // Release may free the concentrator: touch nothing of it afterwards.
        void* resultat = ATrame.Resultat;
        const int32_t r = Release();
        if (resultat)
            *static_cast<int32_t*>(resultat) = r;
        break;
    }
    default:
        break;
    }
}

void TConcentrateurDInterface::TransmettreAppel(IInterface* AImplementation, int ANumero, const TTrameAppel& ATrame) {
    FDispatch->Rejouer(AImplementation, ANumero, ATrame);
}

bool TConcentrateurDInterface::ChercherInterface(const TGUID& AIID, void** AObjet) {
    if (TObjetInterfacable::ChercherInterface(AIID, AObjet))
        return true;
    if (FDispatch && FPresentee && AIID == FDispatch->IID) {
        AddRef();
        *AObjet = FPresentee;
        return true;
    }
    return false;
}

} // namespace vsm
