#pragma once
// The stored form of the courses involved in timetable violations
// (model/stored/decl/RelationsStagesEtViolations.toml): the parent courses
// are not stored but found again from the course relations; a deletion
// carries the identifier only.

#include "model/stored/decl/RelationsStagesEtViolations.h"

namespace vsm {

class TNetRelationViolationCours : public TNetRelationViolationCours_Base {
public:
    using TNetRelationViolationCours_Base::TNetRelationViolationCours_Base;

    void ConvertirNetEnType(const TypeNetRelationViolationCours& ASource, TypeRelationViolationCours& ADestination,
                            IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void ConvertirTypeEnNet(const TypeRelationViolationCours& ASource, TypeNetRelationViolationCours& ADestination,
                            IPtr<IErreur>& AErreur, uint32_t ANumero, uint8_t AGenre) override;

protected:
    void CompleterLecture(const TypeNetRelationViolationCours& ASource, TypeRelationViolationCours& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeRelationViolationCours& ASource, TypeNetRelationViolationCours& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
