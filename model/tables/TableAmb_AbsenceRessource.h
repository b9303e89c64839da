#pragma once
// The absences of timetable resources: a resource (by kind and number) is
// absent from one grid place to another, both included, for a reason. One
// absence per resource, reason and first place. Places compare as unsigned
// numbers.

#include "model/tables/decl/AbsencesRessources.h"

#include <span>

namespace vsm {

class TXiAbsenceRessource : public TXiAbsenceRessource_Base {
public:
    using TXiAbsenceRessource_Base::TXiAbsenceRessource_Base;

    // The reason, then the absent resource in the table of its kind; neither may be 0.
    void DeclarerReferences() override;
    // Keeps out the empty class, the default teacher and the empty class part.
    void DeclarerValeursInterdites() override;

    // The resource's absences by first place, then reason.
    void GetNumerosDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre, TCardinalDynArray& ANumeros);
    // The resource's absences by last place.
    void GetNumerosDeRessourceParFin(uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                     TCardinalDynArray& ANumeros);
    // The absences for that reason.
    void GetNumerosDeMotif(uint32_t ANumeroMotif, TCardinalDynArray& ANumeros);

    // Not (PlaceFin < APlaceDebut or APlaceFin < PlaceDebut); EExceptionArticleInexistant when absent.
    bool ChevauchePlaces(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin) const;
    // The resource's absence covering APlace that ends first; False and 0 when none.
    bool ChercherAbsenceSurPlace(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t APlace,
                                 uint32_t& AAbsence);
    // Every listed absence has the reason of the first; False for an empty list.
    // EExceptionArticleInexistant for an absent one met before a difference.
    bool OntMemeMotif(std::span<const uint32_t> ANumeros) const;
    // The absence exists, is that of a group, a class or a class part, and its
    // reason makes teachers accompany it.
    bool EstAbsenceAccompagnee(uint32_t ANumero) const;
    // The colour of the absence's reason; white when the absence does not exist.
    TColor GetCouleur(uint32_t ANumero) const;
};

} // namespace vsm
