#include "model/tables/TableAmb_RelationRencontreResponsable.h"

#include "model/tables/TableAmb_Rencontre.h"

#include <vector>

namespace vsm {

TCardinalDynArray TXiRelationRencontreResponsable_Base::ListerParRencontre(uint32_t ARencontre) {
    TypeRelationRencontreResponsable cle;
    cle.NumeroRencontre = ARencontre;
    return FIndexNumeroRencontreNumeroResponsable->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationRencontreResponsable_Base::ListerParResponsable(uint32_t AResponsable) {
    TypeRelationRencontreResponsable cle;
    cle.NumeroResponsable = AResponsable;
    return FIndexNumeroResponsableNumeroRencontre->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationRencontreResponsable_Base::ResponsablesDeRencontre(uint32_t ARencontre) {
    std::vector<uint32_t> r;
    for (const uint32_t n : ListerParRencontre(ARencontre))
        r.push_back(Contenu(n)->NumeroResponsable);
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

TCardinalDynArray TXiRelationRencontreResponsable_Base::RencontresDuResponsable(uint32_t AResponsable) {
    std::vector<uint32_t> r;
    for (const uint32_t n : ListerParResponsable(AResponsable))
        r.push_back(Contenu(n)->NumeroRencontre);
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

uint32_t TXiRelationRencontreResponsable_Base::NumeroRelation(uint32_t ARencontre, uint32_t AResponsable) {
    TypeRelationRencontreResponsable cle;
    cle.NumeroRencontre = ARencontre;
    cle.NumeroResponsable = AResponsable;
    return FIndexNumeroRencontreNumeroResponsable->ChercherPremier(cle, 0);
}

bool TXiRelationRencontreResponsable_Base::ExisteRelation(uint32_t ARencontre, uint32_t AResponsable) {
    return NumeroRelation(ARencontre, AResponsable) != 0;
}

TCardinalDynArray TXiRelationRencontreResponsable_Base::RencontresDuResponsablePourEleve(uint32_t AResponsable,
                                                                                         uint32_t AEleve,
                                                                                         uint32_t ASession) {
    std::vector<uint32_t> r;
    TypeRencontre rencontre;
    for (const uint32_t numero : RencontresDuResponsable(AResponsable)) {
        // A relation always names an existing meeting; a missing one raises.
        FXiRencontre->LireArticle(numero, rencontre);
        if (rencontre.NumeroEleve == AEleve && rencontre.NumeroSessionRencontre == ASession)
            r.push_back(numero);
    }
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

} // namespace vsm
