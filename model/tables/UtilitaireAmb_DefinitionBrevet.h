#pragma once
// The national definition of the brevet: the subject groups that make up each
// series, with their rank on the brevet record, exam code, coefficient and
// flags, and the labels from which the predefined series and subject groups
// are created. The labels are stored as they are and are not translated.

#include "core/objects/ClasseFinalisable.h"
#include "model/tables/decl/Scolarite.h"

#include <array>
#include <cstdint>

namespace vsm {

inline constexpr std::size_t NombreMetaMatieresBrevet = std::size_t(Socle_Niveau_A2_Langue_Regionale) + 1;
inline constexpr std::size_t NombreBrevets = std::size_t(BrevetSCDPRO_HISTOIRE_DES_ARTS) + 1;

// [subject group][series], the series varying fastest.
using TypeTableauEpreuveBrevet = std::array<std::array<TypeDonneesEpreuve, NombreBrevets>, NombreMetaMatieresBrevet>;

// Coefficients: high byte the whole part, low byte the hundredths.
inline constexpr uint16_t CoefficientUn = 256;

// By subject group: short label, full label, origin of the predefined subject
// group made from it (a value of the subject groups' origins) and code of the
// competence pillar it belongs to.
extern const char16_t* const LibellesCourtsMetaMatieresBrevet[NombreMetaMatieresBrevet];
extern const char16_t* const LibellesMetaMatieresBrevet[NombreMetaMatieresBrevet];
extern const uint8_t OriginesMetaMatieresBrevet[NombreMetaMatieresBrevet];
extern const char16_t* const CodesPiliersMetaMatieresBrevet[NombreMetaMatieresBrevet];

// By series: origin of the predefined series (the value + 1), abbreviation,
// short, long and option labels (the option label is empty for three series).
extern const TypeOrigineCreationExamenScolaire OriginesExamensBrevet[NombreBrevets];
extern const char16_t* const AbreviationsBrevet[NombreBrevets];
extern const char16_t* const LibellesCourtsBrevet[NombreBrevets];
extern const char16_t* const LibellesLongsBrevet[NombreBrevets];
extern const char16_t* const LibellesOptionsBrevet[NombreBrevets];

class TUtilitaireDefinitionBrevet : public TClasseNonInstanciable {
public:
    // Fills the table: every element reset (not part of its series, coefficient
    // 1.00), then the subject groups of the four series in force.
    static void InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableauEpreuvesBrevet);
};

} // namespace vsm
