#pragma once
// Student lateness, each at one absolute place of one student, with its
// length in minutes and possibly the punishment it led to.

#include "model/tables/decl/Retards.h"

namespace vsm {

class TXiRetard : public TXiRetard_Base {
public:
    using TXiRetard_Base::TXiRetard_Base;

    // Whether the lateness's reason stands for an exemption; False when either is missing.
    bool EstMotifDispense(uint32_t ANumero) const;
    // The colour of the lateness's reason; clWhite when the lateness or its reason is missing.
    TColor GetCouleurMotif(uint32_t ANumero) const;

    // The student's lateness records with APlaceDebut <= Place <= APlaceFin,
    // in ascending Place; with ASansMotifDispense, those whose reason is an
    // exemption are left out.
    void GetNumerosSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                 bool ASansMotifDispense, TCardinalDynArray& ANumeros);
    uint32_t NombreSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                 bool ASansMotifDispense);
    // Every student's lateness records with APlaceDebut <= Place < APlaceFin
    // (the end excluded), in ascending Place.
    void GetNumerosEntrePlaces(uint32_t APlaceDebut, uint32_t APlaceFin, TCardinalDynArray& ANumeros);
    // The student's lateness with the greatest Place; 0 when none.
    uint32_t GetDernierRetard(uint32_t ANumeroEleve);
    uint32_t GetPlaceDernierRetard(uint32_t ANumeroEleve);

    // For each student in turn, the lateness at APlace when there is one; no number twice.
    void GetNumerosParElevesEtPlace(const TCardinalDynArray& AEleves, uint32_t APlace, TCardinalDynArray& ANumeros);
    // Whether every student of the list has the same reason (the same length)
    // at APlace, a student without lateness there counting as a value of its
    // own. The common value is given only when it is above 0; an empty list
    // gives False and 0.
    bool MotifCommun(const TCardinalDynArray& AEleves, uint32_t APlace, uint32_t& ANumeroMotif);
    bool DureeCommune(const TCardinalDynArray& AEleves, uint32_t APlace, uint32_t& ADuree);

private:
    bool ValeurCommune(const TCardinalDynArray& AEleves, uint32_t APlace, uint32_t TypeRetard::*AChamp,
                       uint32_t& AValeur);
};

} // namespace vsm
