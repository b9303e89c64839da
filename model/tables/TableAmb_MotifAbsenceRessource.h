#pragma once
// The reasons for which a timetable resource is absent. Fifteen reasons are
// built in, one per origin: the table keeps their numbers, and refuses their
// deletion though they may be modified.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/AbsencesRessources.h"

namespace vsm {

// The colour of a reason or an absence that does not exist.
inline constexpr TColor CouleurMotifAbsente = 0x00FFFFFF;

class TXiMotifAbsenceRessource
    : public TXiAvecNumerosConserves<TXiMotifAbsenceRessource_Base, OCMAR_Pre_Stage + 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // The kept number of that built-in reason; 0 until set, and for OCMAR_Utilisateur.
    uint32_t GetMotifStandard(TypeOrigineCreationMotifAbsenceRessource AOrigine) const {
        return NumeroConserve(std::size_t(AOrigine));
    }
    // OCMAR_Utilisateur keeps no number: the call is then ignored.
    void SetMotifStandard(TypeOrigineCreationMotifAbsenceRessource AOrigine, uint32_t ANumero);
    // The built-in reason of that origin found through the declared index; 0 when none.
    uint32_t ChercherParOrigineCreation(TypeOrigineCreationMotifAbsenceRessource AOrigine);

    // By label, case ignored; 0 when none.
    uint32_t ChercherParLibelle(const QString& ALibelle);
    // With ASansAccents, the reason whose label equals ALibelle ignoring case,
    // accents and blanks at either end (only the reason the plain-letter key
    // leads to is compared); without it, ChercherParLibelle.
    uint32_t ChercherParLibelleSansAccents(const QString& ALibelle, bool ASansAccents);

    // The reason exists and is built in.
    bool EstMotifStandard(uint32_t ANumero) const;
    // SMAucun for an absent reason.
    TypeStatutMotif GetStatutMotif(uint32_t ANumero, TypeGenreRessource AGenre) const;
    // White for an absent reason.
    TColor GetCouleurMotif(uint32_t ANumero) const;
    // Empty for an absent reason.
    QString GetLibelle(uint32_t ANumero) const;

    // Built-in reasons may be modified, not deleted.
    bool EstSupprimable(uint32_t ANumero) override { return !EstMotifStandard(ANumero); }

protected:
    // One article per built-in origin; the user's reasons stay out.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeMotifAbsenceRessource& AArticle) override;
};

} // namespace vsm
