#pragma once
// The rooms, each on a site. The room with an empty name is the default room,
// created with every base and kept from change.

#include "model/tables/NumerosConserves.h"
#include "model/tables/TableAmb_Site.h"
#include "model/tables/decl/EmploiDuTemps.h"

namespace vsm {

class TXiSalle : public TXiAvecNumerosConserves<TXiSalle_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // The default room; 0 until the base's built-in articles are in place.
    uint32_t GetNumeroSalleParDefaut() const { return NumeroConserve(0); }
    void SetNumeroSalleParDefaut(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }

    // Empty when the room does not exist.
    void GetNom(uint32_t ANumero, QString& ANom) const;
    // Whether several courses may share the room at the same time.
    bool EstSalleMultiple(uint32_t ANumero) const;
    // Every room by name, the default room left out.
    void GetNumerosTries(TCardinalDynArray& ANumeros);
    // By name, case ignored; with AToleree also accents and blanks at either end.
    uint32_t ChercherParNom(const QString& ANom, bool AToleree);

    bool EstModifiable(uint32_t ANumero) override { return ANumero != GetNumeroSalleParDefaut(); }
    bool EstSupprimable(uint32_t ANumero) override { return ANumero != GetNumeroSalleParDefaut(); }
    // One course at a time, on the principal site.
    void InitialiserArticleVide(TypeSalle& AArticle) override;
};

} // namespace vsm
