#include "model/tables/TableAmb_RelationSymptomeMedicalPassageInfirmerie.h"

#include <vector>

namespace vsm {

uint32_t TXiRelationSymptomeMedicalPassageInfirmerie::GetNumeroRelation(uint32_t ANumeroPassageInfirmerie,
                                                                        uint32_t ANumeroSymptomeMedical) {
    TypeRelationSymptomeMedicalPassageInfirmerie cle;
    cle.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
    cle.NumeroSymptomeMedical = ANumeroSymptomeMedical;
    return FIndexNumeroPassageInfirmerieNumeroSymptomeMedical->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationSymptomeMedicalPassageInfirmerie::GetNumerosDuPassage(uint32_t ANumeroPassageInfirmerie) {
    TypeRelationSymptomeMedicalPassageInfirmerie cle;
    cle.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
    return FIndexNumeroPassageInfirmerieNumeroSymptomeMedical->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationSymptomeMedicalPassageInfirmerie::GetNumerosDuSymptome(uint32_t ANumeroSymptomeMedical) {
    TypeRelationSymptomeMedicalPassageInfirmerie cle;
    cle.NumeroSymptomeMedical = ANumeroSymptomeMedical;
    return FIndexNumeroSymptomeMedical->ChercherNumeros(cle);
}

TCardinalDynArray
TXiRelationSymptomeMedicalPassageInfirmerie::GetSymptomesDuPassage(uint32_t ANumeroPassageInfirmerie) {
    TypeRelationSymptomeMedicalPassageInfirmerie cle;
    cle.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
    std::vector<uint32_t> r;
    for (TArticle<TypeRelationSymptomeMedicalPassageInfirmerie>* a :
         FIndexNumeroPassageInfirmerieNumeroSymptomeMedical->ChercherArticles(cle, 1))
        r.push_back(a->Contenu.NumeroSymptomeMedical);
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

} // namespace vsm
