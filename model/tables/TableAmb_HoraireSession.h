#pragma once
// The clock times of a council session's places: one per place of the
// session's day and boundary (start or end), each shown on screen and in
// print unless told otherwise.

#include "model/tables/decl/ConseilsDeClasse.h"

namespace vsm {

class TXiHoraireSession : public TXiHoraireSession_Base {
public:
    using TXiHoraireSession_Base::TXiHoraireSession_Base;

    // The session's times by place of the day, the start of a place before its end.
    TCardinalDynArray GetNumerosHorairesDeSession(uint32_t ANumeroSession) const;

protected:
    void InitialiserArticleVide(TypeHoraireSession& AArticle) override;
};

} // namespace vsm
