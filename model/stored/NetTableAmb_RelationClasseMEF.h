#pragma once
// The stored forms of the training modules of the classes
// (model/stored/decl/RelationsDevoirServiceClasse.toml).

#include "model/stored/decl/RelationsDevoirServiceClasse.h"

namespace vsm {

// Grades files before 12: the module's old ident goes through the modules'
// translation ("MEFKorAvant12_GestionClePrimaire"); one it lacks is 0, so a
// reference error.
class TNetRelationClasseMEFKORAvant12_0_0 : public TNetRelationClasseMEFKORAvant12_0_0_Base {
public:
    using TNetRelationClasseMEFKORAvant12_0_0_Base::TNetRelationClasseMEFKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetRelationClasseMEFKORAvant12_0_0& ASource, TypeRelationClasseMEF& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
