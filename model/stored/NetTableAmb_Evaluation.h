#pragma once
// The stored forms of the competence evaluations: the individuals and
// resources they may name (model/stored/decl/Evaluations.toml).

#include "model/stored/decl/Evaluations.h"

namespace vsm {

// The individual is a teacher or a staff member ("Individu inexistant"
// otherwise), the resource a group or a class ("Ressource inexistante").
class TNetEvaluation : public TNetEvaluation_Base {
public:
    using TNetEvaluation_Base::TNetEvaluation_Base;

protected:
    void CompleterLecture(const TypeNetEvaluation& ASource, TypeEvaluation& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeEvaluation& ASource, TypeNetEvaluation& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

// Files before 23: as the current layout, without the date of origin.
class TNetEvaluationAvant23_0_0 : public TNetEvaluationAvant23_0_0_Base {
public:
    using TNetEvaluationAvant23_0_0_Base::TNetEvaluationAvant23_0_0_Base;

protected:
    void CompleterLecture(const TypeNetEvaluationAvant23_0_0& ASource, TypeEvaluation& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 20: made by the teacher of the service; the identifier
// made unique among the evaluations already read.
class TNetEvaluationAvantAmberon : public TNetEvaluationAvantAmberon_Base {
public:
    using TNetEvaluationAvantAmberon_Base::TNetEvaluationAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetEvaluationAvantAmberon& ASource, TypeEvaluation& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The individual may also be a former teacher or staff member.
class TNetEvaluationHistorique : public TNetEvaluationHistorique_Base {
public:
    using TNetEvaluationHistorique_Base::TNetEvaluationHistorique_Base;

protected:
    void CompleterLecture(const TypeNetEvaluationHistorique& ASource, TypeEvaluationHistorique& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeEvaluationHistorique& ASource, TypeNetEvaluationHistorique& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
