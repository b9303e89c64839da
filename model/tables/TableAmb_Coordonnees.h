#pragma once
// The contact details of persons and establishments, which point to them by number.

#include "model/tables/decl/Coordonnees.h"

namespace vsm {

class TXiCoordonnees : public TXiCoordonnees_Base {
public:
    using TXiCoordonnees_Base::TXiCoordonnees_Base;

    QString GetLibelleVille(uint32_t ANumero) const;
    QString GetNomPays(uint32_t ANumero) const;
    // The address's own department, else that of its town, else 0.
    // EExceptionArticleInexistant when ANumero names no address.
    uint32_t GetNumeroDepartementEffectif(uint32_t ANumero) const;
    // The addresses in that department, country, town, in index order.
    TCardinalDynArray NumerosDuDepartement(uint32_t ANumeroDepartement) const;
    TCardinalDynArray NumerosDuPays(uint32_t ANumeroPays) const;
    TCardinalDynArray NumerosDeLaVille(uint32_t ANumeroVille) const;

protected:
    // A new address accepts paper mail.
    void InitialiserArticleVide(TypeCoordonnees& AArticle) override;
};

} // namespace vsm
