#include "model/tables/TableAmb_Mention.h"

#include "platform/rtl/ComparaisonLocale.h"

#include <iterator>

namespace vsm {

uint32_t TXiMention::GetNumeroParOrigine(TypeOrigineCreationMention AOrigine) {
    TypeMention cle;
    cle.OrigineCreation = AOrigine;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

TypeOrigineCreationMention TXiMention::OrigineParLibelle(const QString& ALibelle) {
    for (std::size_t i = 0; i < std::size(LibellesMentionsPredefinies); ++i)
        if (AnsiSameText(ALibelle, QString::fromUtf16(LibellesMentionsPredefinies[i])))
            return TypeOrigineCreationMention(i + 1);
    return OCMent_Utilisateur;
}

} // namespace vsm
