#pragma once
// Next year's teacher entries: per subject of a forecast alignment, the
// teacher wished for, the teacher proposed and where the automatic
// distribution of services left the entry.

#include "model/tables/decl/ArbresPrevisionnels.h"

namespace vsm {

class TXiProfesseurPrevisionnel : public TXiProfesseurPrevisionnel_Base {
public:
    using TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base;

    // By alignment subject, then by number.
    TCardinalDynArray GetNumerosParAlignementMatiere(uint32_t ANumeroAlignementMatiere);
    // By wished teacher, then proposed teacher, within the discipline.
    TCardinalDynArray GetNumerosParDiscipline(uint32_t ANumeroDiscipline);
    // The subject of the entry's alignment subject; 0 when the entry, its
    // alignment subject or that article is missing.
    uint32_t GetNumeroMatiere(uint32_t ANumero) const;

    static bool EstSansAlignementMatiere(const TypeProfesseurPrevisionnel& AArticle) {
        return AArticle.NumeroAlignementMatiere == 0;
    }
    // Back to "not distributed": no state, no cause, not attached.
    static void ReinitialiserRepartition(TypeProfesseurPrevisionnel& AArticle);
};

} // namespace vsm
