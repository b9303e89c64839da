#include "model/tables/TableAmb_HorsEquipePedagogiqueRestreinte.h"

#include "core/containers/TypesUtiles.h"

#include <vector>

namespace vsm {

void TXiHorsEquipePedagogiqueRestreinte::GetNumerosDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros) const {
    TypeHorsEquipePedagogiqueRestreinte cle;
    cle.NumeroClasse = ANumeroClasse;
    ANumeros = FIndexClasse->ChercherNumeros(cle, 1);
}

void TXiHorsEquipePedagogiqueRestreinte::GetNumerosDuProfesseur(uint32_t ANumeroProfesseur,
                                                                TCardinalDynArray& ANumeros) const {
    TypeHorsEquipePedagogiqueRestreinte cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    ANumeros = FIndexProfesseurClasse->ChercherNumeros(cle, 1);
}

void TXiHorsEquipePedagogiqueRestreinte::GetNumerosProfesseursDeClasse(uint32_t ANumeroClasse,
                                                                       TCardinalDynArray& ANumeros) const {
    TCardinalDynArray entrees;
    GetNumerosDeClasse(ANumeroClasse, entrees);
    std::vector<uint32_t> r;
    for (uint32_t n : entrees)
        r.push_back(Contenu(n)->NumeroProfesseur);
    ANumeros = VersCardinalDynArray(r);
}

} // namespace vsm
