#pragma once
// The name of one of the establishments the base manages.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TRequetesEtablissement;
class TRequetesEtablissementBase;
class TRequetesVisuEtablissement;
class TXiEtablissement;
class TXiEtablissementBase;

class TRequetesVisuEtablissementBase : public TRequetesVisu {
public:
    TRequetesVisuEtablissementBase(TBaseXi* ABase, TXiEtablissementBase* AXiEtablissementBase,
                                   TXiEtablissement* AXiEtablissement, TRequetesEtablissement* ARequetesEtablissement,
                                   TRequetesEtablissementBase* ARequetesEtablissementBase,
                                   TRequetesVisuEtablissement* ARequetesVisuEtablissement);

    // Empty unless the entry and its establishment exist.
    void Nom(uint32_t AEtablissementBase, QString& ATexte) const;

private:
    [[maybe_unused]] TXiEtablissementBase* FXiEtablissementBase;
    [[maybe_unused]] TXiEtablissement* FXiEtablissement;
    [[maybe_unused]] TRequetesEtablissement* FRequetesEtablissement;
    TRequetesEtablissementBase* FRequetesEtablissementBase;
    [[maybe_unused]] TRequetesVisuEtablissement* FRequetesVisuEtablissement;
};

} // namespace vsm
