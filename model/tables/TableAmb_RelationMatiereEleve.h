#pragma once
// The subjects of each student for the current and the previous year: one
// relation per year, student and subject, and one per year, student and rank.

#include "model/tables/decl/MatieresEleves.h"

namespace vsm {

class TXiRelationMatiereEleve : public TXiRelationMatiereEleve_Base {
public:
    using TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base;

    // The built-in subject is no subject a student takes.
    void DeclarerValeursInterdites() override;

    // 0 when none.
    uint32_t GetNumero(TypeGenreAnnee AGenreAnnee, uint32_t ANumeroEleve, uint32_t ANumeroMatiere);
    uint32_t GetNumeroParOrdre(TypeGenreAnnee AGenreAnnee, uint32_t ANumeroEleve, uint32_t AOrdre);
    uint32_t GetNumeroParOrdreAnneeEnCours(uint32_t ANumeroEleve, uint32_t AOrdre);
    uint32_t GetNumeroParMatiereEtOrdre(TypeGenreAnnee AGenreAnnee, uint32_t ANumeroEleve, uint32_t ANumeroMatiere,
                                        uint32_t AOrdre);

    // The student's relations, both years.
    TCardinalDynArray ListerParEleve(uint32_t ANumeroEleve);
    // The subject's relations, both years, by year, student and rank.
    TCardinalDynArray ListerParMatiere(uint32_t ANumeroMatiere);
    // The subject's relations of one year, by student.
    TCardinalDynArray ListerParMatiereEtAnnee(uint32_t ANumeroMatiere, TypeGenreAnnee AGenreAnnee);
    uint32_t NombreParMatiereEtAnnee(uint32_t ANumeroMatiere, TypeGenreAnnee AGenreAnnee);

    // The student's relations of that year from rank AOrdre on, by rank.
    TCardinalDynArray ListerMatieresEleve(uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee, uint32_t AOrdre);
    // Their subjects, in the same order.
    TCardinalDynArray ListerNumerosMatieresEleve(uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee, uint32_t AOrdre);
    // How many subjects the student takes that year.
    uint32_t NombreMatieresEleve(uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee);

private:
    TCardinalDynArray ParcourirDepuisOrdre(uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee, uint32_t AOrdre,
                                           bool AMatieres);
};

} // namespace vsm
