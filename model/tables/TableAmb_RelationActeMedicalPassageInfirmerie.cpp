#include "model/tables/TableAmb_RelationActeMedicalPassageInfirmerie.h"

#include <vector>

namespace vsm {

uint32_t TXiRelationActeMedicalPassageInfirmerie::GetNumeroRelation(uint32_t ANumeroPassageInfirmerie,
                                                                    uint32_t ANumeroActeMedical) {
    TypeRelationActeMedicalPassageInfirmerie cle;
    cle.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
    cle.NumeroActeMedical = ANumeroActeMedical;
    return FIndexNumeroPassageInfirmerieNumeroActeMedical->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationActeMedicalPassageInfirmerie::GetNumerosDuPassage(uint32_t ANumeroPassageInfirmerie) {
    TypeRelationActeMedicalPassageInfirmerie cle;
    cle.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
    return FIndexNumeroPassageInfirmerieNumeroActeMedical->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationActeMedicalPassageInfirmerie::GetNumerosDeLActe(uint32_t ANumeroActeMedical) {
    TypeRelationActeMedicalPassageInfirmerie cle;
    cle.NumeroActeMedical = ANumeroActeMedical;
    return FIndexNumeroActeMedical->ChercherNumeros(cle);
}

TCardinalDynArray TXiRelationActeMedicalPassageInfirmerie::GetActesDuPassage(uint32_t ANumeroPassageInfirmerie) {
    TypeRelationActeMedicalPassageInfirmerie cle;
    cle.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
    std::vector<uint32_t> r;
    for (TArticle<TypeRelationActeMedicalPassageInfirmerie>* a :
         FIndexNumeroPassageInfirmerieNumeroActeMedical->ChercherArticles(cle, 1))
        r.push_back(a->Contenu.NumeroActeMedical);
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

} // namespace vsm
