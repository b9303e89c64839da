#pragma once
// The mentions a student may receive for a grading period. A new base holds
// four predefined ones, found by their origin; they may be changed and
// deleted like the school's own.

#include "model/tables/decl/MentionsEtExamens.h"

namespace vsm {

// The labels of the predefined mentions, in the order of their origins (1 to 4).
inline constexpr const char16_t* LibellesMentionsPredefinies[] = {
    u"Félicitations", u"Encouragements", u"Avertissement de travail", u"Avertissement de conduite"};

class TXiMention : public TXiMention_Base {
public:
    using TXiMention_Base::TXiMention_Base;

    // The predefined mention of that origin; 0 for the user's origin or when the base has none.
    uint32_t GetNumeroParOrigine(TypeOrigineCreationMention AOrigine);
    // True when the mention exists.
    bool EstModifiable(uint32_t ANumero) override { return Contenu(ANumero) != nullptr; }
    bool EstSupprimable(uint32_t ANumero) override { return Contenu(ANumero) != nullptr; }
    // The origin of a predefined label, case ignored, the text taken as it
    // stands (no trimming); OCMent_Utilisateur for any other text.
    static TypeOrigineCreationMention OrigineParLibelle(const QString& ALibelle);

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeMention& AArticle) override {
        return AArticle.OrigineCreation >= OCMent_Expl_Felicitations &&
                       AArticle.OrigineCreation <= OCMent_Expl_AvertissementDeConduite
                   ? modeUnique
                   : modeNonIndexe;
    }
};

} // namespace vsm
