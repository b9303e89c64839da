#pragma once
// Per class and grading period: the report-card template, the period's
// coefficient and rounding, the closing of grade, appreciation and B2I entry,
// the closing of school-life records and the publication of report cards and
// transcripts. Without a relation, entry is open. A new relation uses the
// built-in "Standard" template and publishes both documents.
//
// The two closing tests take the period first, the other lookups the class
// first.

#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/decl/RelationsServices.h"

namespace vsm {

class TXiRelationPeriodeNotationClasse : public TXiRelationPeriodeNotationClasse_Base {
public:
    using TXiRelationPeriodeNotationClasse_Base::TXiRelationPeriodeNotationClasse_Base;

    // False without a relation.
    bool EstNoteCloturee(uint32_t ANumeroPeriode, uint32_t ANumeroClasse) const;
    bool EstAppCloturee(uint32_t ANumeroPeriode, uint32_t ANumeroClasse) const;
    // 0 for an official period of another grading scheme than the class's,
    // and without a relation.
    uint32_t GetNumeroBulletin(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) const;
    // The evolution tolerance of the class's template for the period (the
    // standard template when there is none) as a signed grade code; 0 for a
    // missing class and a tolerance of 0.
    uint16_t GetToleranceEvolution(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) const;
    // The date entered for an official period; 0 otherwise.
    TDateTime GetDateConseilSaisie(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) const;

protected:
    void InitialiserArticleVide(TypeRelationPeriodeNotationClasse& AArticle) override;

private:
    // The relation's record, or nullptr without one.
    const TypeRelationPeriodeNotationClasse* Relation(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) const;
};

} // namespace vsm
