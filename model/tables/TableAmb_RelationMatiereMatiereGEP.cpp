#include "model/tables/TableAmb_RelationMatiereMatiereGEP.h"

#include "core/containers/ListeCardinal.h"
#include "model/tables/TableAmb_MatiereGEP.h"

namespace vsm {

TCardinalDynArray TXiRelationMatiereMatiereGEP::GetNumerosParMatiere(uint32_t ANumeroMatiere) {
    TypeRelationMatiereMatiereGEP cle;
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexMatiereMatiereGEP->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationMatiereMatiereGEP::GetNumerosParMatiereGEP(uint32_t ANumeroMatiereGEP) {
    TypeRelationMatiereMatiereGEP cle;
    cle.NumeroMatiereGEP = ANumeroMatiereGEP;
    return FIndexMatiereGEPMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationMatiereMatiereGEP::GetMatieresGEPDeMatiere(uint32_t ANumeroMatiere) {
    TypeRelationMatiereMatiereGEP cle;
    cle.NumeroMatiere = ANumeroMatiere;
    TypeListeCardinal matieres;
    for (const TArticle<TypeRelationMatiereMatiereGEP>* a : FIndexMatiereMatiereGEP->ChercherArticles(cle, 1))
        matieres.Append(a->Contenu.NumeroMatiereGEP);
    return matieres.Items();
}

uint32_t TXiRelationMatiereMatiereGEP::GetMatiereGEPDeMatiereEtEtablissement(uint32_t ANumeroMatiere,
                                                                             uint32_t ANumeroEtablissementBase) {
    for (const uint32_t n : GetMatieresGEPDeMatiere(ANumeroMatiere)) {
        if (n == 0)
            continue;
        const TypeMatiereGEP* m = XiMatiereGEP()->Contenu(n);
        if (m && m->NumeroEtablissementBase == ANumeroEtablissementBase)
            return n;
    }
    return 0;
}

} // namespace vsm
