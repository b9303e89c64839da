#include "model/tables/TableAmb_RelationClassePrevMEF.h"

#include <span>
#include <vector>

namespace vsm {

TCardinalDynArray TXiRelationClassePrevMEF::GetNumerosParClassePrev(uint32_t ANumeroClassePrev) const {
    TypeRelationClassePrevMEF cle{};
    cle.NumeroClassePrev = ANumeroClassePrev;
    return FIndexClasseMEF->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationClassePrevMEF::GetNumerosParMEF(uint32_t ANumeroMEF) const {
    TypeRelationClassePrevMEF cle{};
    cle.NumeroMEF = ANumeroMEF;
    return FIndexMEFClasse->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationClassePrevMEF::GetMEFsDeClassePrev(uint32_t ANumeroClassePrev) const {
    std::vector<uint32_t> mefs;
    for (uint32_t lien : GetNumerosParClassePrev(ANumeroClassePrev))
        mefs.push_back(Contenu(lien)->NumeroMEF);
    return TCardinalDynArray(std::span<const uint32_t>(mefs));
}

TCardinalDynArray TXiRelationClassePrevMEF::GetClassesPrevDeMEF(uint32_t ANumeroMEF) const {
    std::vector<uint32_t> classes;
    for (uint32_t lien : GetNumerosParMEF(ANumeroMEF))
        classes.push_back(Contenu(lien)->NumeroClassePrev);
    return TCardinalDynArray(std::span<const uint32_t>(classes));
}

uint32_t TXiRelationClassePrevMEF::GetNumeroParClassePrevEtMEF(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF) const {
    TypeRelationClassePrevMEF cle{};
    cle.NumeroClassePrev = ANumeroClassePrev;
    cle.NumeroMEF = ANumeroMEF;
    return FIndexClasseMEF->ChercherPremier(cle);
}

uint32_t TXiRelationClassePrevMEF::GetEffectif(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF) const {
    const TypeRelationClassePrevMEF* lien = Contenu(GetNumeroParClassePrevEtMEF(ANumeroClassePrev, ANumeroMEF));
    return lien ? lien->Effectif : 0;
}

uint32_t TXiRelationClassePrevMEF::GetEffectifTotal(uint32_t ANumeroClassePrev) const {
    uint32_t total = 0;
    for (uint32_t lien : GetNumerosParClassePrev(ANumeroClassePrev))
        total += Contenu(lien)->Effectif;
    return total;
}

} // namespace vsm
