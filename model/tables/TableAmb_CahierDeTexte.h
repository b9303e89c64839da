#pragma once
// Entries of the homework book: one course and a set of its weeks each. Two
// sets of weeks meet when they share a week of 1 to 52.

#include "model/tables/decl/CahierDeTexte.h"

namespace vsm {

class TXiCahierDeTexte : public TXiCahierDeTexte_Base {
public:
    using TXiCahierDeTexte_Base::TXiCahierDeTexte_Base;

    // The empty set when the entry does not exist.
    void GetDomaine(uint32_t ANumero, TypeDomaine& ADomaine) const;
    // The entry exists and its weeks meet ADomaine.
    bool EstSurDomaine(uint32_t ANumero, const TypeDomaine& ADomaine) const;
    // The entries of the course, by weeks.
    void GetNumerosDuCours(uint32_t ANumeroCours, TCardinalDynArray& ANumeros);
    // The first entry of the course over exactly those weeks; 0 when none.
    uint32_t ChercherParCoursEtDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
    // The entries of the course whose weeks meet ADomaine, in the order of GetNumerosDuCours.
    void GetNumerosDuCoursSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TCardinalDynArray& ANumeros);
    // The entries left without a course, in ascending numbers.
    void GetNumerosSansCours(TCardinalDynArray& ANumeros) const;
    // The weeks of every entry of the course together.
    void GetDomaineDuCours(uint32_t ANumeroCours, TypeDomaine& ADomaine);
};

} // namespace vsm
