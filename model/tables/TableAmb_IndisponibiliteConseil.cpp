#include "model/tables/TableAmb_IndisponibiliteConseil.h"

#include "model/tables/TableAmb_ConseilDeClasse.h"

#include <vector>

namespace vsm {

TCardinalDynArray TXiIndisponibiliteConseil::GetNumerosDuConseil(uint32_t ANumeroConseil) {
    TypeIndisponibiliteConseil cle;
    cle.NumeroConseil = ANumeroConseil;
    return FIndexNumeroConseilPlaceFin->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiIndisponibiliteConseil::GetNumerosDeLaSession(uint32_t ANumeroSession) const {
    std::vector<uint32_t> r;
    for (const uint32_t n : Numeros()) {
        const TypeConseilDeClasse* c =
            FXiConseilDeClasse ? FXiConseilDeClasse->Contenu(Contenu(n)->NumeroConseil) : nullptr;
        if ((c ? c->NumeroSession : 0) == ANumeroSession)
            r.push_back(n);
    }
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

} // namespace vsm
