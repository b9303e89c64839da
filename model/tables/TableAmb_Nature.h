#pragma once
// The natures of an orientation. A new base holds five predefined natures,
// found by their origin, which can be neither changed nor deleted.

#include "model/tables/decl/Orientations.h"

#include <QtCore/QString>

namespace vsm {

// The names of the predefined natures, in the order of their origins (1 to 5).
inline constexpr const char16_t* LibellesNaturesPredefinies[] = {u"Apprentissage", u"Passage", u"Redoublement",
                                                                 u"Réorientation", u"Vie active"};

class TXiNature : public TXiNature_Base {
public:
    using TXiNature_Base::TXiNature_Base;

    // The nature of that name (the index's comparer); 0 when none.
    uint32_t GetNumeroParLibelle(const QString& ALibelle);
    // The predefined nature of that origin; 0 for the user's origin or when the base has none.
    uint32_t GetNumeroParOrigine(TypeOrigineCreationNature AOrigine);
    uint32_t GetNumeroNaturePassage() { return GetNumeroParOrigine(TypeOrigineCreationNature::OCN_Pre_Passage); }
    // The origin of a predefined name, blanks around it and case ignored;
    // OCN_Utilisateur for any other text.
    static TypeOrigineCreationNature OrigineParLibelle(const QString& ALibelle);
    // Only a nature the user made; False for a number that names none.
    bool EstModifiable(uint32_t ANumero) override { return EstNatureUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstNatureUtilisateur(ANumero); }
    // Sets the nature's place in lists without the client-server checks; False
    // when the nature does not exist or the store refuses.
    bool ModifierOrdre(uint32_t ANumero, uint32_t AOrdre);

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeNature& AArticle) override;

private:
    bool EstNatureUtilisateur(uint32_t ANumero) const {
        const TypeNature* a = Contenu(ANumero);
        return a && a->OrigineCreation == TypeOrigineCreationNature::OCN_Utilisateur;
    }
};

} // namespace vsm
