#pragma once
// Visas of homework-book entries by staff members, teachers or inspectors: one
// per person and entry. The person's kind chooses the table its number is
// checked in; the administration's kind has none, its number is free.

#include "model/tables/decl/CahierDeTexte.h"

namespace vsm {

class TXiVisaCahierDeTexte : public TXiVisaCahierDeTexte_Base {
public:
    using TXiVisaCahierDeTexte_Base::TXiVisaCahierDeTexte_Base;

    // The entry's visas, by kind then person number.
    void GetNumerosDuCahierDeTexte(uint32_t ANumeroCahierDeTexte, TCardinalDynArray& ANumeros);
    // The visas given by that person.
    void GetNumerosDeIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu, TCardinalDynArray& ANumeros);
    bool EstVise(uint32_t ANumeroCahierDeTexte);
    // The entry's first visa not given by an inspector; 0 when none.
    uint32_t GetPremierVisaHorsInspecteur(uint32_t ANumeroCahierDeTexte);
};

} // namespace vsm
