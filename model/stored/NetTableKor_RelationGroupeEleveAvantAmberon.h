#pragma once
// The group memberships of grades files before 20 (declared in
// model/stored/decl/TablesKorAvantAmberon.toml). No table keeps them: each
// record read is handed, student, group and dates, to the converter that
// makes the platform's group memberships once the whole file is read
// (TConvertisseurRelationGroupeEleveKORAvant22).

#include "model/stored/NetTableKor_LectureSansTable.h"
#include "model/stored/decl/TablesKorAvantAmberon.h"

namespace vsm {

// The group and the student are required; without the converter a record
// does nothing.
class TNetRelationGroupeEleveKORAvantAmberon : public TNetSansTable<TNetRelationGroupeEleveKORAvantAmberon_Base> {
public:
    using TNetSansTable<TNetRelationGroupeEleveKORAvantAmberon_Base>::TNetSansTable;

protected:
    void CompleterLecture(const TypeNetRelationGroupeEleveKORAvantAmberon& ASource,
                          TypeRelationGroupeEleve& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

using TInstanciateurRelationGroupeEleveKORAvantAmberon = TInstanciateurRelationGroupeEleve;

// Declares the stored form a grades file before 20 calls for, with no table
// class, and gives its converter dictionary the converter of group
// memberships when it has none; nothing for any other base.
void ApresInstanciationRelationGroupeEleveKorAvantAmberon(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
