#pragma once
// The week rhythms of courses: weekly, fortnightly, one fortnight of two, by
// trimester or semester, and the user's own. The table keeps one number per
// origin, the built-in rhythm of that origin, which is kept from change.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/EmploiDuTemps.h"

namespace vsm {

inline constexpr std::size_t NombreOriginesAlternance = std::size_t(OCA_Expl_Hebdo) + 1;

class TXiAlternance : public TXiAvecNumerosConserves<TXiAlternance_Base, NombreOriginesAlternance> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // By code, case ignored; 0 when none.
    uint32_t GetNumeroParCode(const QString& ACode);
    bool ChercherParCode(const QString& ACode, uint32_t& ANumero);
    // The first rhythm of that origin; 0 for OCA_Utilisateur, whose rhythms are not indexed.
    uint32_t GetNumeroParOrigineCreation(TypeOrigineCreationAlternance AOrigine);
    bool ChercherParOrigineCreation(TypeOrigineCreationAlternance AOrigine, uint32_t& ANumero);

    // The kept built-in rhythm of an origin.
    uint32_t GetNumeroParOrigine(TypeOrigineCreationAlternance AOrigine) const {
        return NumeroConserve(std::size_t(AOrigine));
    }
    void SetNumeroParOrigine(TypeOrigineCreationAlternance AOrigine, uint32_t ANumero) {
        SetNumeroConserve(std::size_t(AOrigine), ANumero);
    }
    // An existing rhythm whose number is one of the kept ones.
    bool EstAlternancePredefinie(uint32_t ANumero) const {
        return ExisteArticle(ANumero) && EstNumeroConserve(ANumero);
    }

    bool EstModifiable(uint32_t ANumero) override { return !EstAlternancePredefinie(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstAlternancePredefinie(ANumero); }
    // A user rhythm, every week, over no week yet.
    void InitialiserArticleVide(TypeAlternance& AArticle) override;

protected:
    // Each built-in origin once at most, any number of example weekly rhythms,
    // user rhythms left out.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeAlternance& AArticle) override;
};

} // namespace vsm
