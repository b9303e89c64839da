#pragma once
// The ministry's guardians as imported, with address and contact data. They
// have no identity: a guardian is designated by its article number. One
// guardian per surname, given names, first address line and civility.

#include "model/tables/decl/ElevesMinistere.h"

namespace vsm {

// IdPrv while the school has reserved no identifier for the person.
inline constexpr uint32_t cIdPrvNonAttribue = 0xFFFFFFFFu;

class TXiResponsableGEP : public TXiResponsableGEP_Base {
public:
    using TXiResponsableGEP_Base::TXiResponsableGEP_Base;

    // The guardians with that civility, country, profession, situation, in
    // index order.
    TCardinalDynArray GetNumerosParCivilite(uint32_t ANumeroCivilite);
    TCardinalDynArray GetNumerosParPays(uint32_t ANumeroPays);
    TCardinalDynArray GetNumerosParProfession(uint32_t ANumeroProfession);
    TCardinalDynArray GetNumerosParSituation(uint32_t ANumeroSituation);

protected:
    // No reference, IdPrv not attributed.
    void InitialiserArticleVide(TypeResponsableGEP& AArticle) override;
};

} // namespace vsm
