#pragma once
// The stored forms of the student-guardian relations
// (model/stored/decl/RelationsResponsablesFamilles.toml). Relations of grades
// files before 20 given a legal rank that the student already has from an
// earlier relation become non-legal. Before 12, a relation whose student was
// moved to the student history is not created: its guardian goes into the
// student's history information; the consent to teachers' e-mails comes from
// the guardian's old record, and the mailing flag also sets the guardian's
// general mailings.
//
// A relation of such a file whose student is neither found nor moved to the
// history keeps its missing-student error.

#include "model/stored/decl/RelationsResponsablesFamilles.h"

namespace vsm {

class TNetRelationEleveResponsableKorAvant1200 : public TNetRelationEleveResponsableKorAvant1200_Base {
public:
    using TNetRelationEleveResponsableKorAvant1200_Base::TNetRelationEleveResponsableKorAvant1200_Base;

protected:
    void CompleterLecture(const TypeNetRelationEleveResponsableKorAvant1200& ASource,
                          TypeRelationEleveResponsable& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetRelationEleveResponsableAvantAmberon : public TNetRelationEleveResponsableAvantAmberon_Base {
public:
    using TNetRelationEleveResponsableAvantAmberon_Base::TNetRelationEleveResponsableAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetRelationEleveResponsableAvantAmberon& ASource,
                          TypeRelationEleveResponsable& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
