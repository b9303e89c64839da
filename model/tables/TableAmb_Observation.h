#pragma once
// The observation labels of the school-life desk, each of a kind (notebook
// default, observation addressed to the parents, other). Two labels are built
// in, one per built-in origin; once handed to the table they can be neither
// modified nor deleted.

#include "model/tables/decl/Observations.h"

namespace vsm {

class TXiObservation : public TXiObservation_Base {
public:
    using TXiObservation_Base::TXiObservation_Base;

    // The built-in label of that origin; 0 when none, and for the user's origin.
    uint32_t GetNumeroParOrigine(TypeOrigineCreationObservation AOrigine) const;
    uint32_t GetNumeroDefautDeCarnet() const { return GetNumeroParOrigine(OCO_Pre_DefautDeCarnet); }
    uint32_t GetNumeroObservationParents() const { return GetNumeroParOrigine(OCO_Pre_ObservationParents); }
    // OVS_Autres when absent.
    TypeGenreObservationVS GetGenreObservation(uint32_t ANumero) const;
    // The labels of one kind, by label.
    TCardinalDynArray ListerParGenre(TypeGenreObservationVS AGenre) const;

protected:
    // A user's label of the other kind.
    void InitialiserArticleVide(TypeObservation& AArticle) override;
    // The built-in labels alone, one per origin.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeObservation& AArticle) override {
        return EstOrigineIndexee(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
    }

private:
    static bool EstOrigineIndexee(TypeOrigineCreationObservation AOrigine) {
        return AOrigine == OCO_Pre_DefautDeCarnet || AOrigine == OCO_Pre_ObservationParents;
    }
};

} // namespace vsm
