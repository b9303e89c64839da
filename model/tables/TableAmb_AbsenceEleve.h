#pragma once
// Student absences, each over a span of absolute places of one student.

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/decl/AbsencesEleves.h"

namespace vsm {

// The PlaceFin of an absence whose end is not known yet.
inline constexpr uint32_t PlaceFinAbsenceOuverte = 0xFFFFFFFFu;

class TXiAbsenceEleve : public TXiAbsenceEleve_Base {
public:
    using TXiAbsenceEleve_Base::TXiAbsenceEleve_Base;

    void InitialiserArticleVide(TypeAbsenceEleve& AArticle) override;

    // False when the absence does not exist.
    bool EstSansFin(uint32_t ANumero) const;
    // The colour of the absence's reason; clWhite when the absence or its reason is missing.
    TColor GetCouleurMotif(uint32_t ANumero) const;
    // Whether the absence's reason stands for an exemption; False when either is missing.
    bool EstMotifDispense(uint32_t ANumero) const;
    // Empty when the absence or its reason does not exist.
    void GetLibelleMotif(uint32_t ANumero, QString& ALibelle) const;

    // The student's absences that overlap the places APlaceDebut..APlaceFin, in
    // ascending PlaceDebut (an open absence overlaps from its start onwards).
    void GetNumerosSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                 TCardinalDynArray& ANumeros);
    uint32_t NombreSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin);
    // The student's absence with the greatest PlaceDebut; 0 when none.
    uint32_t GetDerniereAbsence(uint32_t ANumeroEleve);
    uint32_t GetPlaceDebutDerniereAbsence(uint32_t ANumeroEleve);
    // The student's first open absence in ascending PlaceDebut; 0 when none.
    uint32_t GetAbsenceOuverte(uint32_t ANumeroEleve);
    // The absences to settle automatically: those whose reason is admissible and
    // those marked admissible themselves; with ASeulementNonReglees only the unsettled ones.
    void GetNumerosMotifRecevable(bool ASeulementNonReglees, TypeEnsembleCardinal& ANumeros);
};

} // namespace vsm
