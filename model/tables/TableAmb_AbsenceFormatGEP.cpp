// Absences and lateness of the school's students in the ministry's format.
// NumeroMotif names an absence motive or a lateness motive according to Genre,
// so one motive number may stand for two different motives.

#include "model/tables/decl/ElevesMinistere.h"

namespace vsm {

TCardinalDynArray TXiAbsenceFormatGEP_Base::GetNumerosParEleve(uint32_t ANumeroEleve) {
    TypeAbsenceFormatGEP cle;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexEleve->ChercherNumeros(cle);
}

// Within one motive the motive index orders rows by number, as does the
// (kind, motive) index within one kind and motive: the orders agree.
TCardinalDynArray TXiAbsenceFormatGEP_Base::GetNumerosParMotifEtGenre(uint32_t ANumeroMotif, TypeGenreAbsence AGenre) {
    TypeAbsenceFormatGEP cle;
    cle.Genre = AGenre;
    cle.NumeroMotif = ANumeroMotif;
    return FIndexGenreMotif->ChercherNumeros(cle, 2);
}

uint32_t TXiAbsenceFormatGEP_Base::GetNombreAbsences() {
    TypeAbsenceFormatGEP cle;
    cle.Genre = T_Absence;
    return FIndexGenreMotif->CompterEgaux(cle, 1);
}

} // namespace vsm
