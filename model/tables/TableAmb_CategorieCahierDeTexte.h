#pragma once
// Categories of lesson contents: six built-in ones, one per origin, which can
// be neither modified nor deleted, and the user's own; labels are unique
// whatever their case.

#include "model/tables/decl/CahierDeTexte.h"

namespace vsm {

class TXiCategorieCahierDeTexte : public TXiCategorieCahierDeTexte_Base {
public:
    using TXiCategorieCahierDeTexte_Base::TXiCategorieCahierDeTexte_Base;

    // True only for an existing category of the user.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

    // The built-in category of that origin; 0 when none.
    uint32_t ChercherParOrigine(TypeOrigineCreationCategorieCahierDeTexte AOrigine);

    // The built-in origin an older label stands for: the label trimmed, then
    // compared without regard to case with the six built-in labels;
    // OCCCDT_Utilisateur for any other.
    static TypeOrigineCreationCategorieCahierDeTexte OrigineCreationDepuisLibelle(const QString& ALibelle);
    // The label of a built-in category; empty for OCCCDT_Utilisateur.
    static QString LibellePredefini(TypeOrigineCreationCategorieCahierDeTexte AOrigine);

protected:
    // The built-in categories alone, one per origin.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeCategorieCahierDeTexte& AArticle) override;
};

} // namespace vsm
