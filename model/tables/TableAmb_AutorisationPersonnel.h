#pragma once
// The staff rights profiles. One profile is predefined; once the stored
// form's initial-articles manager has protected it, it can be neither modified
// nor deleted. The protected set and the default profile stay outside the
// table's transactions; emptying the table forgets both.

#include "model/tables/Type_AutorisationModePersonnel.h"

namespace vsm {

class TXiAutorisationPersonnel : public TXiAutorisationPersonnel_Base {
public:
    using TXiAutorisationPersonnel_Base::TXiAutorisationPersonnel_Base;

    // 0 when no profile has that label (case ignored).
    uint32_t ChercherParLibelle(const QString& ALibelle);
    // The predefined profile of that origin; 0 when there is none (always for
    // the user origin, whose profiles stay out of the origin index).
    uint32_t GetNumeroParOrigine(TypeOrigineCreationAutorisationPersonnel AOrigine);
    // Every profile number, in label order (case ignored).
    TCardinalDynArray NumerosParLibelle();

    // The profile a new staff member takes; 0 while none is recorded.
    uint32_t NumeroProfilParDefaut() const { return FNumeroProfilParDefaut; }
    void SetNumeroProfilParDefaut(uint32_t ANumero) { FNumeroProfilParDefaut = ANumero; }

    // The default rights of one mode: its absence, school-life and competence
    // rights are set anew, the others are left as they are.
    static void InitialiserRubriqueParDefaut(TypeModeAutorisationPersonnel& AAutorisations,
                                             TypeModeConnectionPersonnel AMode);

    void InitialiserArticleVide(TypeAutorisationPersonnel& AArticle) override;
    void Vider() override;

protected:
    TypeModeIndexation DeclIndexOrigine(const TypeAutorisationPersonnel& AArticle) override;

private:
    uint32_t FNumeroProfilParDefaut = 0;
};

} // namespace vsm
