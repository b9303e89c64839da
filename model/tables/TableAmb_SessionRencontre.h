#pragma once
// The parent-teacher meeting sessions: one day each, a start and a length in
// minutes from midnight, the default length of a meeting and the rules for
// choosing a meeting's subjects and a student's class.

#include "model/tables/decl/Rencontres.h"

namespace vsm {

class TXiSessionRencontre : public TXiSessionRencontre_Base {
public:
    using TXiSessionRencontre_Base::TXiSessionRencontre_Base;

protected:
    // Today, brought within the school year; from 17:00 for two hours,
    // meetings of five minutes, on the full-year calendar period.
    void InitialiserArticleVide(TypeSessionRencontre& AArticle) override;
};

} // namespace vsm
