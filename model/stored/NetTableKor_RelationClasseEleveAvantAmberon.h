#pragma once
// The class memberships of grades files before 20 (declared in
// model/stored/decl/TablesKorAvantAmberon.toml). No table keeps them: each
// record read becomes a class membership of the platform. Files before 12
// kept the classes and students that had left apart; a membership naming one
// of those brings it back as an ordinary class or student.

#include "model/stored/NetTableKor_LectureSansTable.h"
#include "model/stored/decl/TablesKorAvantAmberon.h"

namespace vsm {

inline constexpr char16_t NetRelationClasseEleve_ClasseInvalide[] =
    u"RelationClasseEleve référençant une classe invalide -> création article annulée";
inline constexpr char16_t NetRelationClasseEleve_EleveInvalide[] =
    u"RelationClasseEleve référençant un élève invalide -> création article annulée";

// Files before 12: a class or student not found is brought back from the
// historical ones; one that cannot be refuses the record.
class TNetRelationClasseEleveKORAvant12_0_0 : public TNetSansTable<TNetRelationClasseEleveKORAvant12_0_0_Base> {
public:
    using TNetSansTable<TNetRelationClasseEleveKORAvant12_0_0_Base>::TNetSansTable;

protected:
    void CompleterLecture(const TypeNetRelationClasseEleveKORAvant12_0_0& ASource,
                          TypeRelationClasseEleve& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Files from 12 to 20: the class and the student are required.
class TNetRelationClasseEleveKORAvantAmberon : public TNetSansTable<TNetRelationClasseEleveKORAvantAmberon_Base> {
public:
    using TNetSansTable<TNetRelationClasseEleveKORAvantAmberon_Base>::TNetSansTable;

protected:
    void CompleterLecture(const TypeNetRelationClasseEleveKORAvantAmberon& ASource,
                          TypeRelationClasseEleve& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

using TInstanciateurRelationClasseEleveKORAvantAmberon = TInstanciateurRelationClasseEleve;

// Declares the stored form a grades file before 20 calls for, with no table
// class; nothing for any other base.
void ApresInstanciationRelationClasseEleveKorAvantAmberon(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
