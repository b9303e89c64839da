#pragma once
// The stored forms of the progressions
// (model/stored/decl/ProgressionsEtElementsCDT.toml). Grades files before 21
// get, once the base is read, the default progressions.

#include "core/objects/ObjetInterfacable.h"
#include "model/stored/decl/ProgressionsEtElementsCDT.h"
#include "store/net/DictionnaireConvertisseurs.h"

namespace vsm {

inline constexpr char16_t NomConvertisseurCreationProgressionParDefautAvant21[] =
    u"CreationProgressionParDefautAvant21";

// Once a grades file before 21 is read: the default progressions. They are
// made by the progression service, which the base does not offer yet; until
// it does, nothing is made.
class TConvertisseurCreationProgressionParDefautAvant21 : public TObjetInterfacable, public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurCreationProgressionParDefautAvant21(TBaseXi* ABase) : FBase(ABase) {}
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    TBaseXi* FBase;
};

// Grades files before 21 register the converter, whether or not they hold
// the table.
void ApresInstanciationProgression(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
