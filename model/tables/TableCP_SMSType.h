#pragma once
// SMS templates, common to every product of the family; their kinds (category,
// addressee, origin) are plain integers here. The built-in templates registered
// with ProtegerArticle can be neither changed nor removed.

#include "model/tables/decl/ModelesMessages.h"

namespace vsm {

class TXiSMSTypeCP : public TXiSMSTypeCP_Base {
public:
    using TXiSMSTypeCP_Base::TXiSMSTypeCP_Base;

    // The template of ASMS's addressee kind and label; 0 when none.
    uint32_t ChercherParGenreEtLibelle(const TypeSMSTypeCP& ASMS) const;
    // The templates of that addressee kind and category, in label order, then article order.
    void GetNumerosParValeursGenreEtCategorie(int32_t AGenre, int32_t ACategorie, TCardinalDynArray& ANumeros) const;
    // Empty for a missing template.
    void GetLibelle(uint32_t ANumero, QString& ALibelle) const;
};

} // namespace vsm
