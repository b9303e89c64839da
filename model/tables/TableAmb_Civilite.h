#pragma once
// Civilities printed before a name. The four built-in ones (protected once the
// base has found or made them) are the only articles of the index on their origin.

#include "model/tables/decl/Lieux.h"

namespace vsm {

class TXiCivilite : public TXiCivilite_Base {
public:
    using TXiCivilite_Base::TXiCivilite_Base;

    // The civility exists and its name is not blank.
    bool EstNomRenseigne(uint32_t ANumero) const;
    uint32_t GetNumeroParNom(const QString& ANom) const;
    // Exact, or ignoring accents and surrounding blanks when ATolerant.
    uint32_t ChercherParNom(const QString& ANom, bool ATolerant);

    // Reads a civility abbreviation (older bases, imports) in the abbreviations
    // of the country of distribution. AMode 3 also reads "M. et Mme", AMode 2
    // the combined abbreviation of the country; anything else is a user civility.
    static TypeOrigineCreationCivilite OrigineDeCivilite(const QString& ATexte, int32_t AMode);

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeCivilite& AArticle) override;
    void InitialiserArticleVide(TypeCivilite& AArticle) override;
};

} // namespace vsm
