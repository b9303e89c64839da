#pragma once
// The teachers of each progression, some of them owners; a teacher is listed
// once per progression and is never the teacher table's default teacher.

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/decl/Progressions.h"

namespace vsm {

class TXiRelationProgressionProfesseur : public TXiRelationProgressionProfesseur_Base {
public:
    using TXiRelationProgressionProfesseur_Base::TXiRelationProgressionProfesseur_Base;

    void DeclarerValeursInterdites() override;

    // The relation; 0 when none.
    uint32_t GetNumeroRelation(uint32_t ANumeroProgression, uint32_t ANumeroProfesseur);
    // The progression's relations, non-owners first.
    void GetNumerosDeProgression(uint32_t ANumeroProgression, TCardinalDynArray& ANumeros);
    // The progression's teachers, by teacher number.
    void GetProfesseursDeProgression(uint32_t ANumeroProgression, TCardinalDynArray& ANumeros);
    // The teacher's progressions, by relation number.
    void GetProgressionsDuProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros);
    // False when either number is 0.
    bool EstProgressionDuProfesseur(uint32_t ANumeroProgression, uint32_t ANumeroProfesseur);
    // The teacher's progressions in title order.
    void GetProgressionsDuProfesseurTriees(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros);
    // Of those, the ones of that level and subject, in title order.
    void GetProgressionsDuProfesseurPourNiveauEtMatiere(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau,
                                                        uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros);
    // The progression's teachers that are (or are not) owners.
    void GetProfesseursDeProgressionParProprietaire(uint32_t ANumeroProgression, bool AProprietaire,
                                                    TypeEnsembleCardinal& ANumeros);
    void GetProprietaires(uint32_t ANumeroProgression, TypeEnsembleCardinal& ANumeros);
};

} // namespace vsm
