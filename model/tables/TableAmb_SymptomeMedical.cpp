#include "model/tables/TableAmb_SymptomeMedical.h"

#include "platform/rtl/ComparaisonLocale.h"

#include <iterator>

namespace vsm {

uint32_t TXiSymptomeMedical::GetNumeroParOrigine(TypeOrigineCreationSymptomeMedical AOrigine) {
    TypeSymptomeMedical cle;
    cle.OrigineCreation = AOrigine;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

TypeOrigineCreationSymptomeMedical TXiSymptomeMedical::OrigineParLibelle(const QString& ALibelle) {
    for (std::size_t i = 0; i < std::size(LibellesSymptomesMedicauxPredefinis); ++i)
        if (AnsiSameText(ALibelle, QString::fromUtf16(LibellesSymptomesMedicauxPredefinis[i])))
            return TypeOrigineCreationSymptomeMedical(i + 1);
    return OCSM_Utilisateur;
}

} // namespace vsm
