#pragma once
// The guardians of each student for meetings, in timetable files before 20
// (model/stored/decl/TablesAvantAmberon.toml): each record becomes the
// student's choice of separate meetings and up to two student-guardian
// relations.

#include "model/stored/decl/TablesAvantAmberon.h"

namespace vsm {

class TNetResponsablesEleveTEVAvantAmberon : public TNetResponsablesEleveTEVAvantAmberon_Base {
public:
    using TNetResponsablesEleveTEVAvantAmberon_Base::TNetResponsablesEleveTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetResponsablesEleveTEVAvantAmberon& ASource,
                          TypeResponsablesEleveAvantAmberon& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;

private:
    // The relation of the student and guardian of rank ARang (1 or 2); a
    // refusal is traced and leaves that relation out.
    void CreerRelation(uint32_t AEleve, uint32_t AResponsable, uint32_t ALienParente, bool AInfosEleve,
                       bool AConvoque, uint32_t ARang);
};

void ApresInstanciationResponsablesEleveAvantAmberon(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
