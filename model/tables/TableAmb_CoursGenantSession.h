#pragma once
// The ordinary courses that hinder a council session, each with how it weighs
// against the councils: mandatory, not mandatory, or cancelled for the
// session. A course not listed counts as cancelled.

#include "core/containers/ListeCardinal.h"
#include "model/tables/decl/ConseilsDeClasse.h"

namespace vsm {

class TXiCoursGenantSession : public TXiCoursGenantSession_Base {
public:
    using TXiCoursGenantSession_Base::TXiCoursGenantSession_Base;

    // 0 when none.
    uint32_t GetNumeroCoursGenant(uint32_t ANumeroSession, uint32_t ANumeroCours) const;
    // pcgAnnule when the pair has no entry.
    TypePrioriteCoursGenant GetPriorite(uint32_t ANumeroCours, uint32_t ANumeroSession) const;
    // The course's entries, by session number.
    TCardinalDynArray GetNumerosDeCours(uint32_t ANumeroCours) const;
    // The session's entries, mandatory first, each priority by course number.
    TCardinalDynArray GetNumerosDeSession(uint32_t ANumeroSession) const;
    // Replaces AListe with every course that may hinder a session, ascending:
    // neither a council nor a father course.
    void ListerCoursPouvantGener(TypeListeCardinal& AListe) const;
};

} // namespace vsm
