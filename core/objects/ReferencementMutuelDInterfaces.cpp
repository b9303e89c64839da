#include "core/objects/ReferencementMutuelDInterfaces.h"

#include "platform/rtl/Exceptions.h"

namespace vsm {

IPtr<ILienInterfaces> TReferencementMutuelDInterfaces::GetLienInterfaces(const TGUID& AIID) {
    auto it = FAssociations.find(AIID);
    if (it != FAssociations.end())
        return IPtr<ILienInterfaces>(it->second);
    return IPtr<ILienInterfaces>(Creer<TLienInterfaces>(this, AIID));
}

void TReferencementMutuelDInterfaces::SetLienInterfaces(const TGUID& AIID, ILienInterfaces* ALien) {
    if (!ALien) {
        FAssociations.erase(AIID);
        return;
    }
    if (!FAssociations.emplace(AIID, ALien).second)
        throw EListError(QStringLiteral("Doublons non autorisés"));
}

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* ARegistre, const TGUID& AIID)
    : TObjetInterfacable(true), FRegistre(ARegistre), FIID(AIID) {
    FRegistre->SetLienInterfaces(FIID, this);
}

TLienInterfaces::~TLienInterfaces() {
    FRegistre->SetLienInterfaces(FIID, nullptr);
    if (FRegistre->NombreLiens() == 0)
        delete FRegistre;
}

IPtr<IInterface> TLienInterfaces::GetInterfaceLiee(const TGUID& AIID) {
    return FRegistre->GetLienInterfaces(AIID)->GetInterface();
}

void TLienInterfaces::SetInterfaceLiee(const TGUID& AIID, IInterface* AInterface) {
    FRegistre->GetLienInterfaces(AIID)->SetInterface(AInterface);
}

} // namespace vsm
