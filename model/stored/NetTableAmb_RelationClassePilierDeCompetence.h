#pragma once
// The stored forms of the competence pillars of the classes, per level
// (model/stored/decl/RelationsDevoirServiceClasse.toml): the old pillars of
// grades files before 12, split into a pillar and a level, and the pillar
// CSCT that files before 21 gain wherever a class has MATH at level P2.

#include "core/objects/ObjetInterfacable.h"
#include "model/stored/decl/RelationsDevoirServiceClasse.h"
#include "store/net/DictionnaireConvertisseurs.h"

namespace vsm {

class TBaseXi;

inline constexpr char16_t NomConvertisseurRelClassePilierAvant21[] = u"RelClassePilierAvant21";

// Once a file before 21 is read: each class that has the pillar "MATH" at the
// level "P2" gets the pillar "CSCT" at that level. A relation the table
// refuses (one already there, among others) is skipped.
class TConvertisseurRelationClassePilierDeCompetenceAvant21 : public TObjetInterfacable,
                                                              public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurRelationClassePilierDeCompetenceAvant21(TBaseXi* ABase) : FBase(ABase) {}
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    TBaseXi* FBase;
};

// Grades files before 12: the old pillar becomes the pillar and level the
// pillars' converter gives (the levels made before the first record). A
// relation whose class is gone is refused ("RelationClassePilierDeCompetence
// référençant une classe invalide (historique ?)"); one that repeats the
// class, pillar and level of one already read is dropped silently.
class TNetRelationClassePilierDeCompetenceKORAvant12_0_0
    : public TNetRelationClassePilierDeCompetenceKORAvant12_0_0_Base {
public:
    using TNetRelationClassePilierDeCompetenceKORAvant12_0_0_Base::
        TNetRelationClassePilierDeCompetenceKORAvant12_0_0_Base;
    void AvantLecture(IPtr<IErreur>& AErreur) override;

protected:
    void CompleterLecture(const TypeNetRelationClassePilierDeCompetenceKORAvant12_0_0& ASource,
                          TypeRelationClassePilierDeCompetence& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// Files before 21 get the CSCT converter, once the table has a stored form.
void ApresInstanciationRelationClassePilierDeCompetence(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
