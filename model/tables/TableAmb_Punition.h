#pragma once
// The punishments requested for students, each of a nature. Most lookups
// serve the predefined exclusion from class.

#include "core/calendar/Type_ImpGrapheResultat.h"
#include "core/containers/EnsembleCardinal.h"
#include "model/tables/decl/Punitions.h"

namespace vsm {

class TXiPunition : public TXiPunition_Base {
public:
    using TXiPunition_Base::TXiPunition_Base;

    // The kind of the punishment's nature; EExceptionArticleInexistant for a missing punishment.
    TypeGenrePunition GetGenrePunition(uint32_t ANumero) const;
    // The kind of the nature a punishment record names.
    TypeGenrePunition GenrePunitionDe(const TypePunition& ARecord) const;
    // False for a missing punishment.
    bool EstExclusionCours(uint32_t ANumero);
    // Whether the punishment's motive requires a follow-up file; False when either is missing.
    bool EstDossierObligatoire(uint32_t ANumero) const;

    // The student's punishments with ADateDebut <= DateDemande <= ADateFin, in
    // the order of GetNumerosParNumeroEleve.
    void GetNumerosEleveEntreDates(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros, TDateTime ADateDebut,
                                   TDateTime ADateFin);
    // Every exclusion from class requested on the day of ADate (its time of day ignored).
    void GetNumerosExclusionsCoursDuJour(TypeEnsembleCardinal& ANumeros, TDateTime ADate);
    // The student's exclusions from class requested on ADate exactly.
    void GetNumerosExclusionsCoursEleveALaDate(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros, TDateTime ADate);
    // The student's exclusions from class requested at a place from APlaceDebut to
    // APlaceFin, both included (unsigned), by request date.
    void GetNumerosExclusionsCoursSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                                TCardinalDynArray& ANumeros);
    // The student's punishments requested by that teacher on ADate, other than
    // exclusions from class, by request date.
    void GetNumerosParEleveProfesseurEtDate(uint32_t ANumeroEleve, uint32_t ANumeroProfesseurDemandeur, TDateTime ADate,
                                            TCardinalDynArray& ANumeros);
    // The earliest and latest request dates; with no punishment, Debut stays above Fin.
    void GetPeriodeDatesDemande(TypeDatePeriode& APeriode) const;
};

} // namespace vsm
