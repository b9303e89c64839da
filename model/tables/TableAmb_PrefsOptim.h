#pragma once
// How a resource's timetable should be arranged and how many gaps it
// tolerates: one preference per resource (kind and number). A new preference
// has none (paoAucune) and tolerates two gaps.

#include "model/tables/decl/PreferencesEmploiDuTemps.h"

namespace vsm {

class TXiPrefsOptim : public TXiPrefsOptim_Base {
public:
    using TXiPrefsOptim_Base::TXiPrefsOptim_Base;

    inline static constexpr int32_t NbTrousParDefaut = 2;

    void InitialiserArticleVide(TypePrefsOptim& AArticle) override;
    // The resource in the table of its kind; 0 refused.
    void DeclarerReferences() override;
};

} // namespace vsm
