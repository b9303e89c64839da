#pragma once
// Timetable constraints between two subjects of a class. A new constraint has
// no kind (Rien) and no imposed succession. The class may be 0; neither
// subject may be 0, and neither the class nor the subjects may be the built-in
// default article of their table. Which values of MaxHeures and of the
// imposed succession go with which kinds is the service's concern: the table
// stores what it is given.

#include "model/tables/decl/ContraintesMatieres.h"

namespace vsm {

class TXiContrainteMatiereClasse : public TXiContrainteMatiereClasse_Base {
public:
    using TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base;

    void InitialiserArticleVide(TypeContrainteMatiereClasse& AArticle) override;
    void DeclarerValeursInterdites() override;

    // Every constraint naming the subject on either side, by increasing number, each once.
    void GetNumerosParMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros);
};

} // namespace vsm
