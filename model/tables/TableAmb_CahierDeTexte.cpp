#include "model/tables/TableAmb_CahierDeTexte.h"

#include "core/containers/TypesUtiles.h"
#include "store/xi/IndexXi.h"

#include <vector>

namespace vsm {

void TXiCahierDeTexte::GetDomaine(uint32_t ANumero, TypeDomaine& ADomaine) const {
    const TypeCahierDeTexte* a = Contenu(ANumero);
    ADomaine = a ? a->Domaine : TypeDomaine();
}

bool TXiCahierDeTexte::EstSurDomaine(uint32_t ANumero, const TypeDomaine& ADomaine) const {
    const TypeCahierDeTexte* a = Contenu(ANumero);
    return a && !a->Domaine.EstDisjoint(ADomaine);
}

void TXiCahierDeTexte::GetNumerosDuCours(uint32_t ANumeroCours, TCardinalDynArray& ANumeros) {
    TypeCahierDeTexte cle;
    cle.NumeroCours = ANumeroCours;
    ANumeros = FIndexNumeroCoursDomaine->ChercherNumeros(cle, 1);
}

uint32_t TXiCahierDeTexte::ChercherParCoursEtDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
    TypeCahierDeTexte cle;
    cle.NumeroCours = ANumeroCours;
    cle.Domaine = ADomaine;
    return FIndexNumeroCoursDomaine->ChercherPremier(cle, 2);
}

void TXiCahierDeTexte::GetNumerosDuCoursSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                   TCardinalDynArray& ANumeros) {
    TCardinalDynArray duCours;
    GetNumerosDuCours(ANumeroCours, duCours);
    std::vector<uint32_t> r;
    for (uint32_t n : duCours)
        if (EstSurDomaine(n, ADomaine))
            r.push_back(n);
    ANumeros = VersCardinalDynArray(r);
}

void TXiCahierDeTexte::GetNumerosSansCours(TCardinalDynArray& ANumeros) const {
    std::vector<uint32_t> r;
    for (uint32_t n : Numeros())
        if (const TypeCahierDeTexte* a = Contenu(n); a && a->NumeroCours == 0)
            r.push_back(n);
    ANumeros = VersCardinalDynArray(r);
}

void TXiCahierDeTexte::GetDomaineDuCours(uint32_t ANumeroCours, TypeDomaine& ADomaine) {
    TCardinalDynArray duCours;
    GetNumerosDuCours(ANumeroCours, duCours);
    ADomaine = TypeDomaine();
    for (uint32_t n : duCours) {
        TypeDomaine d;
        GetDomaine(n, d);
        ADomaine.AjouterDomaine(d); // masked to weeks 1..52
    }
}

} // namespace vsm
