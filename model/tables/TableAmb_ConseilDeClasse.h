#pragma once
// The class councils: each is a course of a council session (the course holds
// its place and length), with the date grade entry closes and a display
// colour. The working selection of the lists is the extraction flag.

#include "model/tables/decl/ConseilsDeClasse.h"

namespace vsm {

class TXiConseilDeClasse : public TXiConseilDeClasse_Base {
public:
    using TXiConseilDeClasse_Base::TXiConseilDeClasse_Base;

    // The council that course carries; 0 when none.
    uint32_t GetNumeroConseilDeCours(uint32_t ANumeroCours) const;
    // The session's councils: the extracted ones first, each group by number.
    TCardinalDynArray GetNumerosConseilsDeSession(uint32_t ANumeroSession) const;
    // Rewrites every council with that extraction flag, without checking references.
    void ModifierExtractionDeTous(bool AValeur);

protected:
    // Extracted, in the colour of a button face.
    void InitialiserArticleVide(TypeConseilDeClasse& AArticle) override;
};

} // namespace vsm
