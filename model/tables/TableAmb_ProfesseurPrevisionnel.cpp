#include "model/tables/TableAmb_ProfesseurPrevisionnel.h"

#include "model/tables/TableAmb_AlignementMatierePrevisionnel.h"

namespace vsm {

TCardinalDynArray TXiProfesseurPrevisionnel::GetNumerosParAlignementMatiere(uint32_t ANumeroAlignementMatiere) {
    TypeProfesseurPrevisionnel cle{};
    cle.NumeroAlignementMatiere = ANumeroAlignementMatiere;
    return FIndexAlignementMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiProfesseurPrevisionnel::GetNumerosParDiscipline(uint32_t ANumeroDiscipline) {
    TypeProfesseurPrevisionnel cle{};
    cle.NumeroDiscipline = ANumeroDiscipline;
    return FIndexDiscipline->ChercherNumeros(cle, 1);
}

uint32_t TXiProfesseurPrevisionnel::GetNumeroMatiere(uint32_t ANumero) const {
    const TypeProfesseurPrevisionnel* p = Contenu(ANumero);
    if (!p || p->NumeroAlignementMatiere == 0 || !FXiAlignementMatierePrevisionnel)
        return 0;
    const TypeAlignementMatierePrevisionnel* am = FXiAlignementMatierePrevisionnel->Contenu(p->NumeroAlignementMatiere);
    return am ? am->NumeroMatiere : 0;
}

void TXiProfesseurPrevisionnel::ReinitialiserRepartition(TypeProfesseurPrevisionnel& AArticle) {
    AArticle.EtatService = TypeEtatServiceRepart::NonAttribue;
    AArticle.CauseEchec = ceInconnu;
    AArticle.EstRattache = false;
}

} // namespace vsm
