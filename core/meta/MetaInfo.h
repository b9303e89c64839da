#pragma once
// Interfaces of the meta-information registry: one entry per value type and
// per class that is written to the wire or to a file, found again by name when
// reading. Extensions (such as a class's instantiator) hang on the entries.

#include "core/objects/Instanciateur.h"
#include "core/objects/ObjetInterfacableExtensible.h"

#include <QtCore/QString>

namespace vsm {

struct IMetaInfo : IInterfaceExtensible {
    static constexpr TGUID IID = "{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}"_guid;
    virtual QString GetNom() = 0;
};

struct IMetaInfoClasse : IMetaInfo {
    static constexpr TGUID IID = "{1032C9E9-1AF3-4EB9-BB34-476839E930CA}"_guid;
    virtual const TClassInfo* GetClasse() = 0;
    // The parent class's entry; null for the root class.
    virtual IPtr<IMetaInfoClasse> GetParent() = 0;
};

struct IAvecMetaInfoClasse : IInterface {
    static constexpr TGUID IID = "{754F21B9-99BF-4CA4-99E3-26A933E11CAA}"_guid;
    virtual IPtr<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

struct ICacheGuid : IInterface {
    static constexpr TGUID IID = "{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}"_guid;
    virtual bool GuidValide() = 0;
    virtual TGUID GetGuid() = 0;
    virtual void SetGuid(const TGUID& AGuid) = 0;
    virtual void SetGuidValide(bool AValeur) = 0;
};

} // namespace vsm
