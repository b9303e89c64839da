#include "model/tables/TableAmb_RelationCours.h"

namespace vsm {

uint32_t TXiRelationCours::GetNumeroRelationDuFils(uint32_t ANumeroCours) {
    TypeRelationCours cle;
    cle.NumeroCoursFils = ANumeroCours;
    return FIndexNumeroCoursFils->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationCours::GetNumerosDuFils(uint32_t ANumeroCours) {
    TypeRelationCours cle;
    cle.NumeroCoursFils = ANumeroCours;
    return FIndexNumeroCoursFils->ChercherNumeros(cle);
}

uint32_t TXiRelationCours::GetCoursPere(uint32_t ANumeroCours) {
    const TypeRelationCours* r = Contenu(GetNumeroRelationDuFils(ANumeroCours));
    return r ? r->NumeroCoursPere : ANumeroCours;
}

uint32_t TXiRelationCours::GetNombreFils(uint32_t ANumeroCours) {
    TypeRelationCours cle;
    cle.NumeroCoursPere = ANumeroCours;
    return FIndexNumeroCoursPereNumeroCoursFils->CompterEgaux(cle, 1);
}

TypeParenteCours TXiRelationCours::GetParente(uint32_t ANumeroCours) {
    if (GetCoursPere(ANumeroCours) != ANumeroCours)
        return TypeParenteCours::CoursFils;
    return GetNombreFils(ANumeroCours) != 0 ? TypeParenteCours::CoursPere : TypeParenteCours::CoursSimple;
}

} // namespace vsm
