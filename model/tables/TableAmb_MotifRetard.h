#pragma once
// The reasons of student lateness: a list the school edits. The example
// reasons created with a new base can be changed and removed like the
// user's own; none of them is unique by origin.

#include "core/journal/ChainesRessources.h"
#include "model/tables/decl/Retards.h"

namespace vsm {

inline constexpr TChaineRessource TableAmb_MotifRetard_RS_MotifNonEncoreConnu{
    "TableAmb_MotifRetard_RS_MotifNonEncoreConnu", u"Motif non encore connu"};

// The colour of a new reason (yellow, 0x00BBGGRR).
inline constexpr TColor CouleurMotifRetardParDefaut = 0x0000FFFF;

class TXiMotifRetard : public TXiMotifRetard_Base {
public:
    using TXiMotifRetard_Base::TXiMotifRetard_Base;

    void InitialiserArticleVide(TypeMotifRetard& AArticle) override;

    // True for any existing reason, whatever its origin; False for a missing one.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

    // clWhite when the reason does not exist.
    TColor GetCouleur(uint32_t ANumero) const;
    // For a missing reason: "Motif non encore connu" when AAvecMotifInconnu, else empty.
    void GetLibelle(uint32_t ANumero, bool AAvecMotifInconnu, QString& ALibelle) const;

    // The example origin of a label of the older stored layouts (case ignored);
    // OCMR_Utilisateur for any other label.
    static TypeOrigineCreationMotifRetard OrigineCreationDeLibelle(const QString& ALibelle);

protected:
    // No reason is kept in the origin index.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeMotifRetard& AArticle) override;
};

} // namespace vsm
