#pragma once
// Teachers' progressions of a level and subject. A progression may not sit on
// the subject table's placeholder subject.

#include "model/tables/decl/Progressions.h"

namespace vsm {

class TXiProgression : public TXiProgression_Base {
public:
    using TXiProgression_Base::TXiProgression_Base;

    void DeclarerValeursInterdites() override;

    // The progression exists and is public.
    bool EstPublique(uint32_t ANumero) const;
    // The subject's progressions, the non-public ones first.
    void GetNumerosDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros);
    // The level's progressions, by subject.
    void GetNumerosDuNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros);
    void GetNumerosDuNiveauEtMatiere(uint32_t ANumeroNiveau, uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros);
};

} // namespace vsm
