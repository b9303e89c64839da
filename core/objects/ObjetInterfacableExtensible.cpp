#include "core/objects/ObjetInterfacableExtensible.h"

namespace vsm {

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
    CommencerDestruction();
    // Each extension sees the host's count come back to zero through it and frees itself.
    for (const TExtension& e : FExtensions) {
        TObjetInterfacable::AddRef();
        e.Interface->Release();
    }
    FExtensions.clear();
}

bool TObjetInterfacableExtensible::AjouterExtension(const TGUID& AIID, IAvecConteneur* AExtension) {
    if (!AExtension)
        return false;
    void* p = nullptr;
    if (AExtension->QueryInterface(AIID, &p) != S_OK || !p)
        return false;
    IInterface* interfaceExtension = static_cast<IInterface*>(p);
    bool accepte = true;
    for (const TExtension& e : FExtensions)
        if (e.IID == AIID)
            accepte = false;
    if (accepte)
        accepte = AExtension->AttacherConteneur(Interface(), true);
    if (accepte)
        FExtensions.push_back({AIID, interfaceExtension});
    interfaceExtension->Release();
    return accepte;
}

bool TObjetInterfacableExtensible::ChercherInterface(const TGUID& AIID, void** AObjet) {
    if (ChercherInterfaceDeclaree(AIID, AObjet))
        return true;
    for (const TExtension& e : FExtensions)
        if (e.IID == AIID) {
            e.Interface->AddRef();
            *AObjet = e.Interface;
            return true;
        }
    return false;
}

} // namespace vsm
