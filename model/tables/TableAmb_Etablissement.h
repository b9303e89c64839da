#pragma once
// Establishments the base knows: where students come from or go, internship
// hosts, the other schools of its teachers. A national number, when given, is
// unique; any number of establishments may have none.

#include "model/tables/decl/Etablissements.h"

namespace vsm {

class TXiEtablissement : public TXiEtablissement_Base {
public:
    using TXiEtablissement_Base::TXiEtablissement_Base;

    // Without regard to case; 0 for an empty number.
    uint32_t GetNumeroParRNE(const QString& ANumeroRNE) const;
    TCardinalDynArray NumerosParNom(const QString& ANom) const;
    TCardinalDynArray NumerosDesCoordonnees(uint32_t ANumeroCoordonnees) const;
    TCardinalDynArray NumerosDuGenre(uint32_t ANumeroGenre) const;
    TCardinalDynArray NumerosDeLaZone(uint32_t ANumeroZone) const;

protected:
    TypeModeIndexation DeclIndexNumeroRNE(const TypeEtablissement& AArticle) override;
};

} // namespace vsm
