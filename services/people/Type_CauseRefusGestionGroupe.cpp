#include "services/people/Type_CauseRefusGestionGroupe.h"

namespace vsm {

uint32_t ConvertirCauseRefusAjoutEleveGroupe(TypeCauseRefusAjoutEleveGroupe ACause) {
    switch (ACause) {
    case craeg_EleveSansClasse:
    case craeg_EleveOccupe:
    case craeg_PasUnicitePartieDeClasse:
    case craeg_CreationPartiePasAutorisee:
    case craeg_CreationPartieInterditeCC:
    case craeg_ClasseEntiereEleveDansGroupe:
    case craeg_PresenceNotes:
    case craeg_Exception:
    case craeg_Autre:
        return uint32_t(ACause);
    default:
        return 12;
    }
}

} // namespace vsm
