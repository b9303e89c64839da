#include "model/tables/TableAmb_StatsUtilisateurInternet.h"

#include <vector>

namespace vsm {

uint32_t TypeTableauFixeDeDomaineJour::GetValeur(int32_t AIndice) const {
    return AIndice >= 0 && AIndice < 12 ? FValeurs[AIndice] : 0;
}

void TypeTableauFixeDeDomaineJour::SetValeur(int32_t AIndice, uint32_t AValeur) {
    if (AIndice >= 0 && AIndice < 12)
        FValeurs[AIndice] = AValeur;
}

bool TypeTableauFixeDeDomaineJour::GetJourDuMois(int32_t AMois, int32_t AJour) const {
    if (AJour < 1 || AJour > 31)
        return false;
    return (GetValeur(AMois - 1) >> AJour & 1u) != 0;
}

// Walks the whole table: callers want article order, which the user index
// (ordered by rank) does not give.
void TXiStatsUtilisateurInternet_Base::GetNumerosParUtilisateur(TypeGenreEspace AEspace, uint32_t ANumeroUtilisateur,
                                                                TCardinalDynArray& ANumeros) const {
    std::vector<uint32_t> numeros;
    for (uint32_t n = 1; n <= NumeroMax(); ++n) {
        const TypeStatsUtilisateurInternet* a = Contenu(n);
        if (a && a->Espace == AEspace && a->NumeroUtilisateur == ANumeroUtilisateur)
            numeros.push_back(n);
    }
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(numeros));
}

void TXiStatsUtilisateurInternet_Base::GetNumerosParEspace(TypeGenreEspace AEspace, TCardinalDynArray& ANumeros) const {
    TypeStatsUtilisateurInternet cle;
    cle.Espace = AEspace;
    ANumeros = FIndexEspace->ChercherNumeros(cle, 1);
}

uint32_t TXiStatsUtilisateurInternet_Base::GetNombreParEspace(TypeGenreEspace AEspace) const {
    TypeStatsUtilisateurInternet cle;
    cle.Espace = AEspace;
    return FIndexEspace->CompterEgaux(cle, 1);
}

} // namespace vsm
