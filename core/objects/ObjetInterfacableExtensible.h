#pragma once
// An interfaced object to which extensions can be attached at run time, each
// answering one more interface. An extension becomes part of its host: its
// references pass to the host and the host answers its lookups.

#include "core/objects/ObjetInterfacable.h"

#include <vector>

namespace vsm {

struct IInterfaceExtensible : IInterface {
    static constexpr TGUID IID = "{E9500582-8844-43F5-AF12-3923B0E5892D}"_guid;
    virtual bool AjouterExtension(const TGUID& AIID, IAvecConteneur* AExtension) = 0;
};

class TObjetInterfacableExtensible : public TObjetInterfacable, public IInterfaceExtensible {
    VSM_INTERFACES(TObjetInterfacable, IInterfaceExtensible)
public:
    using TObjetInterfacable::TObjetInterfacable;
    ~TObjetInterfacableExtensible() override;

    // False when the extension lacks the interface, the GUID is already
    // extended, or the extension is aggregated elsewhere.
    bool AjouterExtension(const TGUID& AIID, IAvecConteneur* AExtension) override;
    int NombreExtensions() const { return int(FExtensions.size()); }

protected:
    bool ChercherInterface(const TGUID& AIID, void** AObjet) override;

private:
    struct TExtension {
        TGUID IID;
        IInterface* Interface; // not counted: the extension's references live in the host
    };
    std::vector<TExtension> FExtensions;
};

} // namespace vsm
