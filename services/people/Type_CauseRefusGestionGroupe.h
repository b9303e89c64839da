#pragma once
// Why a student cannot be added to a group, and the bit each cause takes in
// the refusal set the membership checks build.

#include <cstdint>

namespace vsm {

enum TypeCauseRefusAjoutEleveGroupe : uint8_t {
    craeg_EleveSansClasse,
    craeg_EleveOccupe,
    craeg_PasUnicitePartieDeClasse,
    craeg_CreationPartiePasAutorisee,
    craeg_CreationPartieInterditeCC,
    craeg_ClasseEntiereEleveDansGroupe,
    craeg_CoursSubstituts,
    craeg_PresenceNotes,
    craeg_Exception,
    craeg_Autre,
};

// The cause's own ordinal, except the substitute courses (and any value out
// of the enumeration), which take bit 12.
uint32_t ConvertirCauseRefusAjoutEleveGroupe(TypeCauseRefusAjoutEleveGroupe ACause);

} // namespace vsm
