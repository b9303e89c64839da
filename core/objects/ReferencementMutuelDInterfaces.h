#pragma once
// Lets several objects reach one another by interface GUID without strong
// references between them: each object is recorded, uncounted, in the link of
// its GUID; whoever needs it holds the link. The registry frees itself with
// its last link.

#include "core/objects/ObjetInterfacable.h"

#include <unordered_map>

namespace vsm {

struct ILienInterfaces : IInterface {
    static constexpr TGUID IID = "{AD4279C9-5EB6-4632-A027-22506A81D04F}"_guid;
    virtual IPtr<IInterface> GetInterface() = 0;
    virtual void SetInterface(IInterface* AInterface) = 0;
    // The interface recorded in the link of another GUID of the same registry.
    virtual IPtr<IInterface> GetInterfaceLiee(const TGUID& AIID) = 0;
    virtual void SetInterfaceLiee(const TGUID& AIID, IInterface* AInterface) = 0;
};

class TReferencementMutuelDInterfaces {
public:
    TReferencementMutuelDInterfaces() = default;
    TReferencementMutuelDInterfaces(const TReferencementMutuelDInterfaces&) = delete;
    TReferencementMutuelDInterfaces& operator=(const TReferencementMutuelDInterfaces&) = delete;

    // The link of AIID, created (empty) when absent.
    IPtr<ILienInterfaces> GetLienInterfaces(const TGUID& AIID);
    // Adds (EListError on a GUID already present) or, with null, removes the entry.
    void SetLienInterfaces(const TGUID& AIID, ILienInterfaces* ALien);
    int NombreLiens() const { return int(FAssociations.size()); }

private:
    std::unordered_map<TGUID, ILienInterfaces*, TGUIDHash> FAssociations; // uncounted
};

class TLienInterfaces : public TObjetInterfacable, public ILienInterfaces {
    VSM_INTERFACES(TObjetInterfacable, ILienInterfaces)
public:
    // Registers itself in ARegistre under AIID.
    TLienInterfaces(TReferencementMutuelDInterfaces* ARegistre, const TGUID& AIID);
    // Unregisters itself; frees the registry when no link is left.
    ~TLienInterfaces() override;

    IPtr<IInterface> GetInterface() override { return IPtr<IInterface>(FInterface); }
    void SetInterface(IInterface* AInterface) override { FInterface = AInterface; }
    IPtr<IInterface> GetInterfaceLiee(const TGUID& AIID) override;
    void SetInterfaceLiee(const TGUID& AIID, IInterface* AInterface) override;

private:
    TReferencementMutuelDInterfaces* FRegistre;
    TGUID FIID;
    IInterface* FInterface = nullptr;
};

} // namespace vsm
