#include "core/objects/ObjetInterfacable.h"

#include "platform/rtl/NomDeClasse.h"

#include <typeinfo>

namespace vsm {

TObjetInterfacable::~TObjetInterfacable() { FConteneur = nullptr; }

HRESULT TObjetInterfacable::QueryInterface(const TGUID& AIID, void** AObjet) {
    if (FDelegationInterfaces && FConteneur)
        return FConteneur->QueryInterface(AIID, AObjet);
    *AObjet = nullptr;
    return ChercherInterface(AIID, AObjet) ? S_OK : E_NOINTERFACE;
}

int32_t TObjetInterfacable::AddRef() {
    if (FConteneur)
        return FConteneur->AddRef();
    return ++FRefCount;
}

int32_t TObjetInterfacable::Release() {
    int32_t resultat;
    if (FConteneur) {
        ++FReleasesConteneurEnCours;
        try {
            resultat = FConteneur->Release();
        } catch (...) {
            resultat = -1;
        }
        --FReleasesConteneurEnCours;
    } else {
        resultat = --FRefCount;
    }
    if (FDestructionDifferee) {
        if (FRefCount <= 0 && FReleasesConteneurEnCours == 0)
            DetruireMaintenant();
    } else if (resultat == 0 && FLiberationAutomatique && FConstruit && !FEnDestruction) {
        DetruireMaintenant();
    }
    return resultat;
}

IPtr<IInterface> TObjetInterfacable::GetConteneur() { return IPtr<IInterface>(FConteneur); }

bool TObjetInterfacable::AttacherConteneur(IInterface* AConteneur, bool ADelegationInterfaces) {
    if (FConteneur)
        return false;
    FConteneur = AConteneur;
    // The object's own references now live in the container.
    for (int32_t i = 0; i < FRefCount; ++i)
        AConteneur->AddRef();
    FRefCount = 0;
    FDelegationInterfaces = ADelegationInterfaces;
    return true;
}

void TObjetInterfacable::Liberer() {
    if (FConstruit && !FConteneur && FRefCount == 0 && FReleasesConteneurEnCours == 0)
        DetruireMaintenant();
    else
        FLiberationAutomatique = true;
}

void TObjetInterfacable::Detruire() {
    if (FRefCount <= 0 && FReleasesConteneurEnCours == 0) {
        DetruireMaintenant();
        return;
    }
    // Still held: the container (if any) is going away, the holders are not.
    CommencerDestruction();
    FConteneur = nullptr;
    FDestructionDifferee = true;
}

void TObjetInterfacable::DetruireMaintenant() {
    CommencerDestruction();
    FDestructionDifferee = false;
    delete this;
}

QString TObjetInterfacable::ClassName() const { return NomDeClasse(typeid(*this)); }

bool TObjetInterfacable::ChercherInterfaceDeclaree(const TGUID& AIID, void** AObjet) {
    if (AIID == IInterface::IID || AIID == IAvecConteneur::IID) {
        *AObjet = static_cast<IAvecConteneur*>(this);
        AddRef();
        return true;
    }
    return false;
}

TObjetInterfacable* ObjetDe(IInterface* AInterface) { return dynamic_cast<TObjetInterfacable*>(AInterface); }

} // namespace vsm
