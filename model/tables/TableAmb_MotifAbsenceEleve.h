#pragma once
// The reasons of student absences: a list the school edits, with example
// reasons created with a new base (at most one reason per example origin).

#include "model/tables/ChainesTables.h"
#include "model/tables/decl/AbsencesEleves.h"

namespace vsm {

// The colour of a new reason (yellow, 0x00BBGGRR).
inline constexpr TColor CouleurMotifAbsenceEleveParDefaut = 0x0000FFFF;

class TXiMotifAbsenceEleve : public TXiMotifAbsenceEleve_Base {
public:
    using TXiMotifAbsenceEleve_Base::TXiMotifAbsenceEleve_Base;

    void InitialiserArticleVide(TypeMotifAbsenceEleve& AArticle) override;

    // clWhite when the reason does not exist.
    TColor GetCouleur(uint32_t ANumero) const;
    // For a missing reason: "Motif non encore connu" when AAvecMotifInconnu, else empty.
    void GetLibelle(uint32_t ANumero, bool AAvecMotifInconnu, QString& ALibelle) const;

    // The example origin of a label of the older stored layout, whose labels
    // held 25 characters (case ignored); OCMAE_Utilisateur for any other label.
    static TypeOrigineCreationMotifAbsenceEleve OrigineCreationDeLibelle(const QString& ALibelle);

protected:
    // The example reasons are unique by origin; the user's stay out of the index.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeMotifAbsenceEleve& AArticle) override;
};

} // namespace vsm
