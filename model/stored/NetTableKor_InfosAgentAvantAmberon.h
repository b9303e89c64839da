#pragma once
// The staff details of grades files before 12
// (model/stored/decl/TablesAvantAmberon.toml): each record is kept as read
// in a table the base holds only while such a file is converted, where the
// staff members read next find their logins and permissions, and becomes the
// contact details of its own; the translator "InfosAgentEnCoordonnees" gives
// their ident for the old one.

#include "model/stored/decl/TablesAvantAmberon.h"

namespace vsm {

using TXiInfosAgentAvantAmberon = TXiInfosAgent;
using TypeNetInfosAgentAvant12_0_0 = TypeNetInfosAgentKORAvant12_0_0;

inline constexpr char16_t NomTranslateurInfosAgentEnCoordonnees[] = u"InfosAgentEnCoordonnees";

class TNetInfosAgentKORAvant12_0_0 : public TNetInfosAgentKORAvant12_0_0_Base {
public:
    using TNetInfosAgentKORAvant12_0_0_Base::TNetInfosAgentKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetInfosAgentKORAvant12_0_0& ASource, TypeInfosAgentAvantAmberon& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Contact details of their own for those staff details; 0 when they cannot
// be made (traced).
uint32_t CreerCoordonneesInfosAgentAvantAmberon(TNetXi& ANet, const TypeInfosAgentAvantAmberon& AInfos);

void ApresInstanciationInfosAgentAvantAmberon(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
