#pragma once
// The infirmary's catalogue of medical information items. The built-in items
// are protected once the base has found or made them: they can be neither
// modified nor deleted. The protected set is bound to the table: it follows
// the table's transactions and is emptied with it.

#include "model/tables/decl/InfosMedicales.h"
#include "store/xi/OutilsXi.h"

#include <QtCore/QString>

namespace vsm {

class TXiInfoMedicale : public TXiInfoMedicale_Base {
public:
    using TXiInfoMedicale_Base::TXiInfoMedicale_Base;

    // Protects a built-in item; a number that designates no item is ignored.
    void ProtegerArticle(uint32_t ANumero);
    bool EstProtege(uint32_t ANumero) const { return FProteges.Contains(ANumero); }
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

    // A new item is a user's.
    void InitialiserArticleVide(TypeInfoMedicale& AArticle) override;

    // The item of that kind and label (case ignored); 0 when none.
    uint32_t GetNumeroParGenreEtLibelle(TypeGenreInfoMedicale AGenre, const QString& ALibelle);
    // The same; approached: accents, case and outer blanks ignored, only the
    // entry the label's ASCII form leads to being compared, and never an item
    // of another kind.
    uint32_t ChercherParGenreEtLibelle(TypeGenreInfoMedicale AGenre, const QString& ALibelle, bool AApproche);
    // The items of one kind, by label, and their number.
    TCardinalDynArray ListerParGenre(TypeGenreInfoMedicale AGenre);
    uint32_t NombreParGenre(TypeGenreInfoMedicale AGenre);
    // The 1-based rank, in the order by kind then label, of the first item of
    // that kind; 0 when the kind has none.
    uint32_t GetRangPremierDeGenre(TypeGenreInfoMedicale AGenre);
    // True when the item exists and is of that kind.
    bool EstDeGenre(uint32_t ANumero, TypeGenreInfoMedicale AGenre) const;

protected:
    // The built-in items, one per origin; the user's items stay out.
    TypeModeIndexation FiltreIndex(const TypeInfoMedicale& AArticle) override;

private:
    TEnsembleNumerosArticles FProteges{this};
};

} // namespace vsm
