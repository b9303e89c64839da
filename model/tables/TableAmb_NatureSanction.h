#pragma once
// The natures of sanction: eight predefined natures, locked, and the school's
// own. The kind of a nature decides whether its sanctions are exclusions.

#include "core/journal/ChainesRessources.h"
#include "model/tables/decl/Sanctions.h"

namespace vsm {

inline constexpr TChaineRessource TableAmb_NatureSanction_RS_Avertissement{"TableAmb_NatureSanction_RS_Avertissement",
                                                                           u"Avertissement"};
inline constexpr TChaineRessource TableAmb_NatureSanction_RS_Blame{"TableAmb_NatureSanction_RS_Blame", u"Blâme"};
inline constexpr TChaineRessource TableAmb_NatureSanction_RS_ExclusionTemporaire{
    "TableAmb_NatureSanction_RS_ExclusionTemporaire", u"Exclusion temporaire"};
inline constexpr TChaineRessource TableAmb_NatureSanction_RS_ExclusionDefinitive{
    "TableAmb_NatureSanction_RS_ExclusionDefinitive", u"Exclusion définitive"};
inline constexpr TChaineRessource TableAmb_NatureSanction_RS_ExclusionInternat{
    "TableAmb_NatureSanction_RS_ExclusionInternat", u"Exclusion Internat"};
inline constexpr TChaineRessource TableAmb_NatureSanction_RS_ExclusionDemiPension{
    "TableAmb_NatureSanction_RS_ExclusionDemiPension", u"Exclusion DP"};

// A set of kinds of sanction, bit k for the kind k.
using TypeEnsembleGenreSanction = uint16_t;
constexpr TypeEnsembleGenreSanction EnsembleGenreSanction(TypeGenreSanction AGenre) {
    return TypeEnsembleGenreSanction(1u << uint8_t(AGenre));
}
constexpr bool GenreSanctionDans(TypeGenreSanction AGenre, TypeEnsembleGenreSanction AGenres) {
    return (AGenres & EnsembleGenreSanction(AGenre)) != 0;
}

// The kinds that are exclusions: with the definitive exclusion, or without it.
bool EstGenreExclusion(TypeGenreSanction AGenre, bool AAvecExclusionDefinitive);

class TXiNatureSanction : public TXiNatureSanction_Base {
public:
    TXiNatureSanction(TXiLettreTypeCP* AXiLettreType, TXiSMSTypeCP* AXiSMSType)
        : TXiNatureSanction_Base(AXiLettreType, AXiSMSType) {}

    // True only for an existing nature of the user.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
    void InitialiserArticleVide(TypeNatureSanction& AArticle) override;

    // GS_Autre_Sanction when the nature does not exist.
    TypeGenreSanction GetGenreSanction(uint32_t ANumero) const;
    // The nature exists and is of that kind.
    bool EstDeGenre(uint32_t ANumero, TypeGenreSanction AGenreSanction) const;
    bool EstExclusion(uint32_t ANumero) const;
    // Empty when the nature does not exist.
    void GetLibelle(uint32_t ANumero, QString& ALibelle) const;
    void GetNumerosTriesParLibelle(TCardinalDynArray& ANumeros);
    // The natures whose kind is an exclusion, in ascending numbers.
    void GetNumerosNaturesExclusion(bool AAvecExclusionDefinitive, TCardinalDynArray& ANumeros);

    // The predefined origin an older label stands for (compared ignoring case
    // with the translated labels); OCNS_UtilisateurSanction for any other.
    static TypeOrigineCreationNatureSanction OrigineCreationDeLibelle(const QString& ALibelle);

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeNatureSanction& AArticle) override;

private:
    bool EstDeLUtilisateur(uint32_t ANumero) const;
};

} // namespace vsm
