#pragma once
// The internships: one student in one company on one subject, in a session
// of the current year or, once archived, in a session of a former year.

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/decl/Stages.h"

namespace vsm {

class TXiStage : public TXiStage_Base {
public:
    using TXiStage_Base::TXiStage_Base;

    // The label of the internship's subject; empty when either is missing.
    QString GetLibelleSujetDeStage(uint32_t ANumero) const;

    // The internships whose field equals the number, in number order.
    TCardinalDynArray GetNumerosStagesDEleve(uint32_t ANumeroEleve);
    TCardinalDynArray GetNumerosStagesDEntreprise(uint32_t ANumeroEntreprise);
    TCardinalDynArray GetNumerosStagesDOffre(uint32_t ANumeroOffre);
    TCardinalDynArray GetNumerosStagesDeSujet(uint32_t ANumeroSujet);
    TCardinalDynArray GetNumerosStagesDeSessionHistorique(uint32_t ANumeroSessionHistorique);
    // The session's internships, by student.
    TCardinalDynArray GetNumerosStagesDeSession(uint32_t ANumeroSession);
    TCardinalDynArray GetNumerosStagesDeSessionEtDEleve(uint32_t ANumeroSession, uint32_t ANumeroEleve);
    // Note the order: the student first.
    bool EleveAStageDansSession(uint32_t ANumeroEleve, uint32_t ANumeroSession);
    TCardinalDynArray GetNumerosStagesDeSessionEleveEtEntreprise(uint32_t ANumeroSession, uint32_t ANumeroEleve,
                                                                 uint32_t ANumeroEntreprise);

    // An internship of a former year: an archived session and no current one.
    bool EstStageHistorique(uint32_t ANumero) const;
    // The student's internships that were not interrupted; the archived ones
    // only with AAvecHistoriques.
    void GetNumerosStagesNonInterrompusDEleve(uint32_t ANumeroEleve, bool AAvecHistoriques,
                                              TypeEnsembleCardinal& ANumeros);
    // The current session of the archived session's kind and label (case
    // ignored), the first in number order; 0 when none.
    uint32_t GetNumeroSessionDeStageDeSessionHistorique(uint32_t ANumeroSessionHistorique) const;
};

} // namespace vsm
