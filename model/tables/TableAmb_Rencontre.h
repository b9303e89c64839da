#pragma once
// The parent-teacher meetings: a student's guardians meet a teacher in a
// session, at a place counted in minutes from midnight (1440: not placed),
// with the placement state and the wishes of both sides.

#include "model/tables/decl/Rencontres.h"

namespace vsm {

// The place of a meeting that is not placed, and "no time" in a session.
inline constexpr uint32_t PlaceRencontreNonPlacee = 1440;

class TXiRencontre : public TXiRencontre_Base {
public:
    using TXiRencontre_Base::TXiRencontre_Base;

    // The built-in default teacher is never the teacher of a meeting.
    void DeclarerValeursInterdites() override;

protected:
    // Not placed, to place, five minutes, selected and essential, wished by
    // both sides; the teacher is the built-in default one, which the table
    // refuses, so the caller must name the real teacher.
    void InitialiserArticleVide(TypeRencontre& AArticle) override;
};

} // namespace vsm
