#include "model/stored/NetTableAmb_Coordonnees.h"

#include "store/net/NetBase.h"

namespace vsm {

bool TNetCoordonnees::ChiffreeEnVersion(const TypeVersion& AVersion) {
    return !(TypeVersion(AVersion, 3) < TypeVersion({23, 0, 0}, QString()));
}

TypeOptionsNetTable TNetCoordonnees::OptionsParDefaut() const {
    TypeOptionsNetTable options = TNetCoordonnees_Base::OptionsParDefaut();
    if (NetBase() && ChiffreeEnVersion(NetBase()->GetVersionBase()))
        options.Chiffrement = true;
    return options;
}

} // namespace vsm
