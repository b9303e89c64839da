#pragma once
// The sanctions pronounced against students. The kind of a sanction's nature
// decides whether it is an exclusion and how its dates are read.

#include "core/calendar/Type_ImpGrapheResultat.h"
#include "model/tables/TableAmb_NatureSanction.h"
#include "model/tables/Type_DemiJournee.h"

namespace vsm {

// Declares on ATable the reference of (GenreIndividu, NumeroIndividu) to the
// table the base associates with each TypeGenreIndividu, by number.
void DeclarerReferenceIndividu(TXiClientServeur_* ATable, bool ANullAutorise);

class TXiSanction : public TXiSanction_Base {
public:
    using TXiSanction_Base::TXiSanction_Base;

    void DeclarerReferences() override;
    // Asked today; no staff member, template nor suspension; not published.
    void InitialiserArticleVide(TypeSanction& AArticle) override;

    // The kind of its nature; GS_Autre_Sanction when the sanction does not exist.
    TypeGenreSanction GetGenreSanction(uint32_t ANumero) const;
    // Its nature is a temporary exclusion from the establishment or from class.
    bool EstExclusionTemporaire(uint32_t ANumero) const;
    bool EstExclusion(uint32_t ANumero, bool AAvecExclusionDefinitive) const;

    // The student's sanctions asked between the two dates (both included), in order of nature.
    void GetNumerosEleveEntreDates(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros, TDateTime ADateDebut,
                                   TDateTime ADateFin);
    // Of those, the ones whose kind is in AGenres.
    void GetNumerosEleveEntreDatesDeGenres(uint32_t ANumeroEleve, TypeEnsembleGenreSanction AGenres,
                                           TDateTime ADateDebut, TDateTime ADateFin, TCardinalDynArray& ANumeros);
    // The sanctions of that kind in force on the day of ADate, in order of first day.
    void GetNumerosEnVigueurALaDate(TypeGenreSanction AGenreSanction, TCardinalDynArray& ANumeros, TDateTime ADate);
    // The first of the student's sanctions of that kind, in order of nature,
    // that covers ADate and the half-days ADemiJournees; 0 when none.
    uint32_t GetExclusionEleveALaDate(uint32_t ANumeroEleve, TypeGenreSanction AGenreSanction, TDateTime ADate,
                                      TypeSetDemiJournee ADemiJournees);
    // The earliest and the latest request dates (InitMinMax when there is no sanction).
    void GetPeriodeDatesDemande(TypeDatePeriode& APeriode) const;

    // A length of the older layouts in days: unit 0 days, 1 weeks, 2 months
    // (30 days); 0 for any other unit.
    static float NombreDeJoursDepuisDuree(int32_t AUnite, float AValeur);
};

} // namespace vsm
