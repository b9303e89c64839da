#include "model/tables/TableAmb_DisponibiliteRencontre.h"

#include <algorithm>
#include <vector>

namespace vsm {

bool TypeIndisponibiliteRencontre::EstIndisponible(uint32_t AMinute) const {
    return AMinute < NombreMinutes && (Elements[AMinute / 32] >> (AMinute % 32) & 1u) != 0;
}

void TypeIndisponibiliteRencontre::SetIndisponible(uint32_t AMinute, bool AIndisponible) {
    if (AMinute >= NombreMinutes)
        return;
    const uint32_t bit = 1u << (AMinute % 32);
    if (AIndisponible)
        Elements[AMinute / 32] |= bit;
    else
        Elements[AMinute / 32] &= ~bit;
}

TCardinalDynArray TXiDisponibiliteRencontre_Base::ListerParElement(uint32_t AElement, TypeGenreRencontre AGenre) {
    TypeDisponibiliteRencontre cle;
    cle.GenreElement = AGenre;
    cle.NumeroElement = AElement;
    return FIndexGenreElementNumeroElementNumeroSessionRencontre->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiDisponibiliteRencontre_Base::ListerParSession(uint32_t ASession) {
    TypeDisponibiliteRencontre cle;
    cle.NumeroSessionRencontre = ASession;
    return FIndexNumeroSessionRencontreGenreElementNumeroElement->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiDisponibiliteRencontre_Base::ListerParResponsable(uint32_t AResponsable) {
    // The guardian's entries of the element index, put back in creation order.
    const TCardinalDynArray trouves = ListerParElement(AResponsable, GR_Responsable);
    std::vector<uint32_t> r(trouves.begin(), trouves.end());
    std::sort(r.begin(), r.end());
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

uint32_t TXiDisponibiliteRencontre_Base::NumeroDisponibilite(uint32_t ASession, TypeGenreRencontre AGenre,
                                                             uint32_t AElement) {
    TypeDisponibiliteRencontre cle;
    cle.NumeroSessionRencontre = ASession;
    cle.GenreElement = AGenre;
    cle.NumeroElement = AElement;
    return FIndexNumeroSessionRencontreGenreElementNumeroElement->ChercherPremier(cle, 0);
}

} // namespace vsm
