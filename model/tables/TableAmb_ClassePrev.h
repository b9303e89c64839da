#pragma once
// The forecast classes of next year's structure, by name (unique) and level.
// The table keeps the number of its built-in forecast class, the one with an
// empty name that stands for "no class": it can be neither modified nor
// deleted, follows the table's transactions and is forgotten when the table
// is emptied.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/Previsionnel.h"

#include <QtCore/QString>

namespace vsm {

class TXiClassePrev : public TXiAvecNumerosConserves<TXiClassePrev_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // The built-in forecast class; 0 while none is recorded.
    uint32_t NumeroClassePrevParDefaut() const { return NumeroConserve(0); }
    void SetNumeroClassePrevParDefaut(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }

    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

    // The forecast classes of a level, in number order.
    TCardinalDynArray ListerParNiveau(uint32_t ANumeroNiveau);
    // The forecast class of that name (case ignored); 0 when none.
    uint32_t GetNumeroParNom(const QString& ANom);
    // The level of a forecast class; EExceptionArticleInexistant when it does not exist.
    uint32_t GetNumeroNiveau(uint32_t ANumero) const;
};

} // namespace vsm
