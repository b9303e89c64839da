#pragma once
// The sectors of activity of the specialities. A new base holds five
// predefined sectors, found by their origin; the user may change and delete
// them like the others.

#include "model/tables/decl/Orientations.h"

#include <QtCore/QString>

namespace vsm {

// The names of the predefined sectors, in the order of their origins (1 to 5).
inline constexpr const char16_t* LibellesSecteursDActivitePredefinis[] = {
    u"Ens. agricole", u"Ens. général", u"Ens. techn. hôtelier", u"Ens. techn. industriel", u"Ens. techn. tertiaire"};

class TXiSecteurDActivite : public TXiSecteurDActivite_Base {
public:
    using TXiSecteurDActivite_Base::TXiSecteurDActivite_Base;

    // The predefined sector of that origin; 0 for the user's origin or when the base has none.
    uint32_t GetNumeroParOrigine(TypeOrigineCreationSecteurDActivite AOrigine);
    // The origin of a predefined name, blanks around it and case ignored;
    // OCSDA_Utilisateur for any other text.
    static TypeOrigineCreationSecteurDActivite OrigineParLibelle(const QString& ALibelle);
    // Sets the sector's place in lists without the client-server checks; False
    // when the sector does not exist or the store refuses.
    bool ModifierOrdre(uint32_t ANumero, uint32_t AOrdre);

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeSecteurDActivite& AArticle) override;
};

} // namespace vsm
