#pragma once
// Which meta-subjects a school level shows, and in which order. A new
// relation is shown, with order 0.

#include "model/tables/decl/RelationsMetaMatiere.h"

namespace vsm {

class TXiRelationNiveauMetaMatiere : public TXiRelationNiveauMetaMatiere_Base {
public:
    using TXiRelationNiveauMetaMatiere_Base::TXiRelationNiveauMetaMatiere_Base;

    // 0 when none.
    uint32_t ChercherParMetaMatiereEtNiveau(uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau) const;
    // By level.
    void ListerRelationsDeMetaMatiere(uint32_t ANumeroMetaMatiere, TCardinalDynArray& ANumeros) const;
    // By order, then ident.
    void ListerRelationsDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) const;
    // False when absent.
    bool GetEstAffiche(uint32_t ANumero) const;
    bool NiveauAMetaMatiereAffichee(uint32_t ANumeroNiveau) const;
    // False when the relation does not exist or the write fails.
    bool SetEstAffiche(uint32_t ANumero, bool AValeur);

protected:
    void InitialiserArticleVide(TypeRelationNiveauMetaMatiere& AArticle) override;
};

} // namespace vsm
