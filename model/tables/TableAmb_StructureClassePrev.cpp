#include "model/tables/TableAmb_StructureClassePrev.h"

namespace vsm {

void TXiStructureClassePrev::InitialiserArticleVide(TypeStructureClassePrev& AArticle) {
    TXiStructureClassePrev_Base::InitialiserArticleVide(AArticle);
    AArticle.NumeroDiscipline = 0;
    AArticle.Effectif = EffectifStructureClassePrevNonCalcule;
    AArticle.NombreStructures = NombreStructuresClassePrevNonCalcule;
    AArticle.GenreDuree = gdpClasse;
}

TCardinalDynArray TXiStructureClassePrev::GetNumerosParDiscipline(uint32_t ANumeroDiscipline) const {
    TypeStructureClassePrev cle{};
    cle.NumeroDiscipline = ANumeroDiscipline;
    return FIndexDiscipline->ChercherNumeros(cle, 1);
}

} // namespace vsm
