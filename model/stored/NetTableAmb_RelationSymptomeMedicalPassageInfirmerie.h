#pragma once
// The stored form of the symptoms of an infirmary visit
// (model/stored/decl/RelationsStagesEtViolations.toml): the stored record
// holds the idents under the in-memory names; the symptom is translated
// first.

#include "model/stored/decl/RelationsStagesEtViolations.h"

namespace vsm {

class TNetRelationSymptomeMedicalPassageInfirmerie : public TNetRelationSymptomeMedicalPassageInfirmerie_Base {
public:
    using TNetRelationSymptomeMedicalPassageInfirmerie_Base::TNetRelationSymptomeMedicalPassageInfirmerie_Base;

protected:
    void CompleterLecture(const TypeNetRelationSymptomeMedicalPassageInfirmerie& ASource,
                          TypeRelationSymptomeMedicalPassageInfirmerie& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeRelationSymptomeMedicalPassageInfirmerie& ASource,
                           TypeNetRelationSymptomeMedicalPassageInfirmerie& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

} // namespace vsm
