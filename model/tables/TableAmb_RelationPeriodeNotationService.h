#pragma once
// How a teaching service is graded in a grading period: whether the period is
// active for it, its coefficient, the factors of the student's highest and
// lowest grade, bonus and optional-grade options, the rounding of its
// averages, its hours and its ECTS credits (kept in thousandths of a credit).
// A part service is graded by the relations of its group service.

#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/decl/RelationsServices.h"

#include <QtCore/QString>

namespace vsm {

struct TFormatSettings;

class TXiRelationPeriodeNotationService : public TXiRelationPeriodeNotationService_Base {
public:
    using TXiRelationPeriodeNotationService_Base::TXiRelationPeriodeNotationService_Base;

    // A part service is looked up as its group service; 0 when none.
    uint32_t ChercherRelationService(uint32_t ANumeroPeriode, uint32_t ANumeroService) const;
    // 0 for the period 0 and without a relation.
    int32_t GetNombreECTS(uint32_t ANumeroPeriode, uint32_t ANumeroService) const;

    // --- ECTS credits in thousandths (no table data)
    static double ECTSEnReel(int32_t AValeur) { return AValeur / 1000.0; }
    // "0.###" with the regional settings (2500 gives "2,5" in French).
    static void ECTSEnTexte(int32_t AValeur, QString& ATexte);
    static void ECTSEnTexte(int32_t AValeur, QString& ATexte, const TFormatSettings& ASettings);
    // Rounded to the nearest thousandth, ties to even.
    static int64_t ReelEnECTS(double AValeur);

protected:
    void InitialiserArticleVide(TypeRelationPeriodeNotationService& AArticle) override;
};

} // namespace vsm
