#pragma once
// The grading periods. The six official periods ("Trimestre 1" to "Année
// continue") are ordinary articles that the loading of the table registers
// here: each is then protected from change and deletion, counted among the
// predefined periods and kept as the number of its official kind. Their dates
// come from the year settings; the other periods carry their own.
//
// Tables keyed by grading period keep one shared entry for all the official
// periods, under the number of "Trimestre 1" (NormaliserNumeroPeriode).
//
// The official numbers follow the table's transactions; emptying the table
// forgets them, with the protected and predefined sets, until the next
// registration.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/PeriodesNotation.h"

namespace vsm {

class TXiPeriodeNotation : public TXiAvecNumerosConserves<TXiPeriodeNotation_Base, cNbGenresPeriodeNotationStd> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    void Vider() override;

    // --- Registration of the official periods
    // ProtegerArticle (generated) keeps ANumero from change and deletion.
    void AjouterPeriodePredefinie(uint32_t ANumero) { FPredefinies.Add(ANumero); }
    bool EstPeriodePredefinie(uint32_t ANumero) const { return FPredefinies.Contains(ANumero); }
    // AGenre outside pnTrimestre1..pnAnnuelle is ignored.
    void SetNumeroPeriodeOfficielle(uint32_t ANumero, TypeGenrePeriodeNotationStd AGenre);

    // --- Lookups (an absent number gives the neutral value)
    // The period of that label (case ignored); 0 when none.
    uint32_t GetNumeroParLibelle(const QString& ALibelle) const;
    // 0 before registration.
    uint32_t GetNumeroPeriodeOfficielle(TypeGenrePeriodeNotationStd AGenre) const;
    // The official kind registered for ANumero; pnUtilisateur for any other number.
    TypeGenrePeriodeNotation GetGenrePeriodeOfficielle(uint32_t ANumero) const;
    bool EstPeriodeOfficielle(uint32_t ANumero) const;
    // An existing period that is not official.
    bool EstPeriodeUtilisateur(uint32_t ANumero) const;
    // The kind an existing predefined period's InfosPeriodeNotation names;
    // pnAnnuelle for every other number.
    TypeGenrePeriodeNotationStd GetGenrePeriode(uint32_t ANumero) const;
    // Aucun when absent.
    TypeGenreNotation GetGenreNotation(uint32_t ANumero) const;
    // The first official period of a scheme: Trimestre 1 for Trimestrielle,
    // Aucun and Multiple, Semestre 1 for Semestrielle, the continuous year for Annuelle.
    uint32_t GetPremierePeriodeOfficielle(TypeGenreNotation AGenreNotation) const;
    // 0 and the official periods become the number of Trimestre 1; any other
    // number is left as it is.
    void NormaliserNumeroPeriode(uint32_t& ANumero) const;
    // The registered official periods of that scheme, ascending.
    TCardinalDynArray GetNumerosPeriodesOfficiellesDuGenre(TypeGenreNotation AGenreNotation) const;
    // The user's periods, the practice exams and the out-of-period article, ascending.
    TCardinalDynArray GetNumerosPeriodesNonOfficielles() const;

    // --- Dates
    // The first and last day of a period; 0 when absent.
    TDateTime GetDateDebut(uint32_t ANumero) const;
    TDateTime GetDateFin(uint32_t ANumero) const;
    // The span of grades a computation takes for a period (the whole school
    // year for an absent number).
    TypePeriodeNotationCalcul GetPeriodeNotationCalcul(uint32_t ANumero) const;
    TypePeriodeNotationCalcul InitialiserPeriodeNotationCalcul(TypeChoixNotation AChoix, uint32_t ANumero,
                                                               TDateTime ADateDebut, TDateTime ADateFin) const;
    // Whether a phase of the guidance procedure falls in that period: the
    // mid-year phases in the second trimester or the first semester, the
    // end-of-year phases in the third trimester, the second semester or the
    // continuous year.
    bool EstPeriodeDOrientation(uint32_t ANumero, TypeGenreOrientation AGenreOrientation) const;

protected:
    // A user's period.
    void InitialiserArticleVide(TypePeriodeNotation& AArticle) override;
    // Each built-in origin once; the user's periods stay out.
    TypeModeIndexation DeclIndexOrigineCreation(const TypePeriodeNotation& AArticle) override;

private:
    TDateTime FinOfficielle(TypePeriodeNotationOfficielle APeriode) const;

    TypeEnsembleCardinal FPredefinies;
};

} // namespace vsm
