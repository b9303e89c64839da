#pragma once
// The timetable product's rights of a new teacher profile are not known here:
// the rights services register the conversion that gives them.

#include "core/objects/DictionnaireExtensions.h"
#include "core/options/Version.h"
#include "model/tables/decl/AutorisationsProfesseur.h"
#include "platform/rtl/Interface.h"

namespace vsm {

struct IConversionDroitProfDeTEV : IInterface {
    static constexpr TGUID IID = "{63189D93-CA25-4B8F-BD42-761E3BA0EE7C}"_guid;
    // The default timetable-product rights of a profile of that origin, as bytes.
    virtual TBytes DroitsTEVParDefaut(TypeOrigineCreationAutorisationProfesseur AOrigine) = 0;
    // Rights bytes written by version AVersion of a base, in the current form.
    virtual TBytes ConvertirDroits(const TypeVersion& AVersion, const TBytes& ADroits) = 0;
};

// The registered conversion; null when none is registered (or off the main thread).
inline IPtr<IConversionDroitProfDeTEV> GetConversionDroitProfDeTEV() { return Extension<IConversionDroitProfDeTEV>(); }

} // namespace vsm
