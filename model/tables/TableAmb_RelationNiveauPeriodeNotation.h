#pragma once
// Which grading periods apply to which level: one relation per period and
// level. The practice-exam relations (brevet blanc of the troisième, bac blanc
// of the terminale) are each held once.

#include "model/tables/decl/PeriodesNotation.h"
#include "model/tables/decl/Scolarite.h"

namespace vsm {

class TXiRelationNiveauPeriodeNotation : public TXiRelationNiveauPeriodeNotation_Base {
public:
    using TXiRelationNiveauPeriodeNotation_Base::TXiRelationNiveauPeriodeNotation_Base;

    // 0 when none.
    uint32_t GetNumeroRelation(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroNiveau) const;
    // By period number.
    TCardinalDynArray GetNumerosRelationsDuNiveau(uint32_t ANumeroNiveau) const;
    // By level number.
    TCardinalDynArray GetNumerosRelationsDePeriode(uint32_t ANumeroPeriodeNotation) const;
    // The levels of a period, by level number.
    TCardinalDynArray GetNiveauxDePeriode(uint32_t ANumeroPeriodeNotation) const;
    // Their labels (without rank) joined by ","; empty when there are none.
    QString GetLibellesNiveauxDePeriode(uint32_t ANumeroPeriodeNotation) const;

    // The origin of a relation converted from an older base: the troisième
    // with the brevet blanc, the terminale with the bac blanc, else the user's.
    static TypeOrigineCreationRelationNiveauperiodeNotation
    OrigineCreationDepuis(TypeOrigineCreationNiveau AOrigineNiveau,
                          TypeOrigineCreationPeriodeNotation AOrigineCreationPeriode);

    // Only an existing relation may change or go.
    bool EstModifiable(uint32_t ANumero) override { return ExisteArticle(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return ExisteArticle(ANumero); }

protected:
    void InitialiserArticleVide(TypeRelationNiveauPeriodeNotation& AArticle) override;
    TypeModeIndexation DeclIndexOrigineCreation(const TypeRelationNiveauPeriodeNotation& AArticle) override;
};

} // namespace vsm
