#include "model/tables/TableAmb_SecteurDActivite.h"

#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"

#include <iterator>

namespace vsm {

TypeModeIndexation TXiSecteurDActivite::DeclIndexOrigineCreation(const TypeSecteurDActivite& AArticle) {
    return AArticle.OrigineCreation >= OCSDA_Expl_EnsAgricole && AArticle.OrigineCreation <= OCSDA_Expl_EnsTechTertiaire
               ? modeUnique
               : modeNonIndexe;
}

uint32_t TXiSecteurDActivite::GetNumeroParOrigine(TypeOrigineCreationSecteurDActivite AOrigine) {
    TypeSecteurDActivite cle;
    cle.OrigineCreation = AOrigine;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

TypeOrigineCreationSecteurDActivite TXiSecteurDActivite::OrigineParLibelle(const QString& ALibelle) {
    const QString texte = Trim(ALibelle);
    for (std::size_t i = 0; i < std::size(LibellesSecteursDActivitePredefinis); ++i)
        if (AnsiSameText(texte, QString::fromUtf16(LibellesSecteursDActivitePredefinis[i])))
            return TypeOrigineCreationSecteurDActivite(i + 1);
    return OCSDA_Utilisateur;
}

bool TXiSecteurDActivite::ModifierOrdre(uint32_t ANumero, uint32_t AOrdre) {
    TypeSecteurDActivite s;
    if (!LireArticleSiExiste(ANumero, s))
        return false;
    s.Ordre = AOrdre;
    return ModifierArticle(ANumero, &s);
}

} // namespace vsm
