#pragma once
// The opinions the head of the establishment gives students in the school
// record booklet. Five are built in; once the base has found or made them
// they are protected: neither modified nor deleted. The protected set is
// bound to the table: it follows the table's transactions and is emptied
// with it.

#include "model/tables/Type_OrigineCreationAvisChefDEtablissement.h"
#include "store/xi/OutilsXi.h"

namespace vsm {

class TXiAvisChefDEtablissement : public TXiAvisChefDEtablissement_Base {
public:
    using TXiAvisChefDEtablissement_Base::TXiAvisChefDEtablissement_Base;

    // Protects an opinion; a number that designates no opinion is ignored.
    void ProtegerArticle(uint32_t ANumero);
    bool EstProtege(uint32_t ANumero) const { return FProteges.Contains(ANumero); }
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

    // The opinion with that text (case ignored); 0 when none.
    uint32_t GetNumeroParLibelle(const QString& ALibelle);
    // The built-in opinion of that origin; 0 when none, always 0 for OCACDE_NonRempli.
    uint32_t GetNumeroParOrigine(TypeOrigineCreationAvisChefDEtablissement AOrigine);

protected:
    // The built-in opinions, one per origin; the user's opinions stay out.
    TypeModeIndexation FiltreIndex(const TypeAvisChefDEtablissement& AArticle) override;

private:
    TEnsembleNumerosArticles FProteges{this};
};

} // namespace vsm
