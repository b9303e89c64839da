#include "model/tables/TableAmb_ItemLivretScolaire.h"

namespace vsm {

uint32_t TXiItemLivretScolaire::GetNumeroParRang(uint32_t ANumeroEnseignement, int32_t ARang) const {
    TypeItemLivretScolaire cle;
    cle.NumeroEnseignementLivretScolaire = ANumeroEnseignement;
    cle.RangAffichage = ARang;
    return FIndexEnseignementRang->ChercherPremier(cle, 2);
}

TCardinalDynArray TXiItemLivretScolaire::ListerParEnseignement(uint32_t ANumeroEnseignement) const {
    TypeItemLivretScolaire cle;
    cle.NumeroEnseignementLivretScolaire = ANumeroEnseignement;
    return FIndexEnseignementRang->ChercherNumeros(cle, 1);
}

QString TXiItemLivretScolaire::GetLibelleParRang(uint32_t ANumeroEnseignement, int32_t ARang) const {
    const TypeItemLivretScolaire* item = Contenu(GetNumeroParRang(ANumeroEnseignement, ARang));
    return item ? item->Libelle : QString();
}

} // namespace vsm
