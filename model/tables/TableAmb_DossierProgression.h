#pragma once
// Folders of a progression, ranked; folders of rank 0 or below stay out of the
// ordered lists. The table never renumbers: callers shift ranks themselves.

#include "model/tables/decl/Progressions.h"

namespace vsm {

class TXiDossierProgression : public TXiDossierProgression_Base {
public:
    using TXiDossierProgression_Base::TXiDossierProgression_Base;

    // Every folder of the progression, by rank.
    void GetNumerosDeProgression(uint32_t ANumeroProgression, TCardinalDynArray& ANumeros);
    // The rank of the last folder; 0 when the progression has none.
    int32_t GetDernierOrdre(uint32_t ANumeroProgression);
    // The folders of rank 1 and up, by rank.
    void GetNumerosOrdonnes(uint32_t ANumeroProgression, TCardinalDynArray& ANumeros);
    // Those whose rank is at least AOrdre.
    void GetNumerosOrdonnesAPartirDe(uint32_t ANumeroProgression, int32_t AOrdre, TCardinalDynArray& ANumeros);
};

} // namespace vsm
