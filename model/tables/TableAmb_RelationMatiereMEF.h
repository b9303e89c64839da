#pragma once
// The curriculum of the formations: one row per subject taught in a formation,
// with the ministry's hours, the hours the school chooses, head counts and the
// election mode. A row whose mother is itself heads sub-services; a row with
// another mother is one of its sub-services.

#include "model/tables/decl/MatieresMEF.h"

namespace vsm {

class TXiRelationMatiereMEF : public TXiRelationMatiereMEF_Base {
public:
    using TXiRelationMatiereMEF_Base::TXiRelationMatiereMEF_Base;

    // The built-in subject is taught in no formation.
    void DeclarerValeursInterdites() override;

    // The rows of a discipline, of a subject, of a formation, of a weighting,
    // in the order of the index that begins with that field (a formation's
    // rows by subject, election mode, weighting and hours).
    TCardinalDynArray GetNumerosParDiscipline(uint32_t ANumeroDiscipline);
    TCardinalDynArray GetNumerosParMatiere(uint32_t ANumeroMatiere);
    TCardinalDynArray GetNumerosParMEF(uint32_t ANumeroMEF);
    TCardinalDynArray GetNumerosParPonderation(uint32_t ANumeroPonderation);
    // Those rows narrowed to one value of a second field, in the same order.
    TCardinalDynArray GetNumerosParMEFEtEffectif(uint32_t ANumeroMEF, uint32_t AEffectif);
    TCardinalDynArray GetNumerosParMatiereEtEffectifParGroupe(uint32_t ANumeroMatiere, uint32_t AEffectifParGroupe);
    TCardinalDynArray GetNumerosParMatiereEtDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline);

    // The row's subject, and the subject of its mother row (the row's own
    // subject when it has no mother or the mother is gone); both 0 for a
    // missing row.
    void GetMatieres(uint32_t ANumero, uint32_t& ANumeroMatiereMere, uint32_t& ANumeroMatiere) const;

protected:
    // The built-in weighting, no discipline, no election mode, and the forecast
    // settings' number of students per group.
    void InitialiserArticleVide(TypeRelationMatiereMEF& AArticle) override;

private:
    template <class Garder>
    TCardinalDynArray Filtrer(const TCardinalDynArray& ANumeros, Garder AGarder) const;
};

} // namespace vsm
