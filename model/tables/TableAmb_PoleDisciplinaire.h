#pragma once
// Disciplinary poles: groupings of teachers by field, each with a label and
// an optional coordinating teacher. The table keeps the number of its
// built-in empty pole, which can be neither changed nor deleted; the three
// preset exploration poles are found by their origin and behave like the
// user's poles.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/RelationsProfesseursEtPoles.h"

namespace vsm {

class TXiPoleDisciplinaire : public TXiAvecNumerosConserves<TXiPoleDisciplinaire_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    void InitialiserArticleVide(TypePoleDisciplinaire& AArticle) override;

    // The built-in empty pole (0 until it exists, and after Vider).
    uint32_t NumeroPoleVide() const { return NumeroConserve(0); }
    void SetNumeroPoleVide(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }

    // False for the empty pole: the one kept, or any pole of the empty pole's origin.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

protected:
    // The empty pole and the preset poles are unique by origin; the user's stay out of the index.
    TypeModeIndexation DeclIndexOrigineCreation(const TypePoleDisciplinaire& AArticle) override;

private:
    bool EstPoleVide(uint32_t ANumero) const;
};

} // namespace vsm
