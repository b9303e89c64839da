#pragma once
// The teachers who follow each internship, ranked, each with an appraisal.

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/decl/MaitresDeStage.h"

namespace vsm {

class TXiRelationStageProfesseur : public TXiRelationStageProfesseur_Base {
public:
    using TXiRelationStageProfesseur_Base::TXiRelationStageProfesseur_Base;

    // 0 when none.
    uint32_t ChercherRelation(uint32_t ANumeroStage, uint32_t ANumeroProfesseur);
    bool EstProfesseurDuStage(uint32_t ANumeroStage, uint32_t ANumeroProfesseur);
    // Empty when the teacher does not follow the internship.
    void GetAppreciation(uint32_t ANumeroStage, uint32_t ANumeroProfesseur, QString& AAppreciation);

    // The internship's relations, by rank; the teacher's, by internship.
    TCardinalDynArray GetNumerosRelationsDuStage(uint32_t ANumeroStage);
    TCardinalDynArray GetNumerosRelationsDuProfesseur(uint32_t ANumeroProfesseur);
    // The internship's teachers by rank / by teacher number.
    TCardinalDynArray GetNumerosProfesseursDuStage(uint32_t ANumeroStage);
    TCardinalDynArray GetNumerosProfesseursDuStageParProfesseur(uint32_t ANumeroStage);
    // The teacher's internships, by internship number.
    TCardinalDynArray GetNumerosStagesDuProfesseur(uint32_t ANumeroProfesseur);

    // The real teachers (placeholders left out) who follow an internship.
    void GetNumerosProfesseursAvecStage(TypeEnsembleCardinal& ANumeros);
    uint32_t GetNombreProfesseursAvecStage();
    // The same among the teachers of the current extraction.
    void GetNumerosProfesseursExtraitsAvecStage(TypeEnsembleCardinal& ANumeros);
    // The real teachers who follow an internship of the session; for 0, every
    // real teacher who follows an internship.
    void GetNumerosProfesseursDeSession(uint32_t ANumeroSession, TypeEnsembleCardinal& ANumeros);
    // The same among the teachers of the current extraction; for 0, every
    // real teacher who follows an internship, extracted or not.
    void GetNumerosProfesseursExtraitsDeSession(uint32_t ANumeroSession, TypeEnsembleCardinal& ANumeros);
    uint32_t GetNombreProfesseursExtraitsDeSession(uint32_t ANumeroSession);

private:
    // Among AProfesseurs, those who follow an internship (of the session when not 0).
    void Suivant(const TypeEnsembleCardinal& AProfesseurs, uint32_t ANumeroSession, TypeEnsembleCardinal& ANumeros);
};

} // namespace vsm
