#include "services/grades/TraitementsAmb_AbsenceFormatGEP.h"

#include "services/facades/TraitementsAmb.h"
#include "services/grades/IServiceAbsenceFormatGEP.h"

namespace vsm::TraitementsAmb_AbsenceFormatGEP {

using namespace vsm::traitements;
using I = IServiceAbsenceFormatGEP;

namespace {

uint32_t Courant() { return NumeroCourant<TXiAbsenceFormatGEP>(); }

} // namespace

bool CreerAbsence(uint32_t ANumeroEleve, uint32_t ANumeroMotif, double ADateHeureDebut, double ADateHeureFin,
                  float ADjAjustees) {
    return Creation<I, TXiAbsenceFormatGEP>("CreerAbsence", [&](I& s, uint32_t& ANumeroCree) {
        s.CreerAbsence(ANumeroEleve, ANumeroMotif, ADateHeureDebut, ADateHeureFin, ADjAjustees, ANumeroCree);
    });
}

bool CreerRetard(uint32_t ANumeroEleve, uint32_t ANumeroMotif, double ADateHeureDebut, double ADateHeureFin,
                 uint32_t ANbRetards) {
    return Creation<I, TXiAbsenceFormatGEP>("CreerRetard", [&](I& s, uint32_t& ANumeroCree) {
        s.CreerRetard(ANumeroEleve, ANumeroMotif, ADateHeureDebut, ADateHeureFin, ANbRetards, ANumeroCree);
    });
}

bool Modifier(uint32_t ANumeroAbsenceFormatGEP, TypeAbsenceFormatGEP& AAbsenceFormatGEP) {
    return Simple<I>("Modifier", [&](I& s) { s.Modifier(ANumeroAbsenceFormatGEP, AAbsenceFormatGEP); });
}
bool Modifier(TypeAbsenceFormatGEP& AAbsenceFormatGEP) { return Modifier(Courant(), AAbsenceFormatGEP); }

bool ModifierMotif(uint32_t ANumeroAbsenceFormatGEP, TypeGenreAbsence AGenre, uint32_t ANumeroMotif) {
    switch (AGenre) {
    case TypeGenreAbsence::T_Absence:
        return Simple<I>("ModifierMotifAbsence",
                         [&](I& s) { s.ModifierMotifAbsence(ANumeroAbsenceFormatGEP, ANumeroMotif); });
    case TypeGenreAbsence::T_Retard:
        return Simple<I>("ModifierMotifRetard",
                         [&](I& s) { s.ModifierMotifRetard(ANumeroAbsenceFormatGEP, ANumeroMotif); });
    }
    return true;
}
bool ModifierMotif(TypeGenreAbsence AGenre, uint32_t ANumeroMotif) {
    if (AGenre != TypeGenreAbsence::T_Absence && AGenre != TypeGenreAbsence::T_Retard)
        return true;
    return ModifierMotif(Courant(), AGenre, ANumeroMotif);
}

bool ModifierDebut(uint32_t ANumeroAbsenceFormatGEP, double ADateHeureDebut) {
    return Simple<I>("ModifierDebut", [&](I& s) { s.ModifierDebut(ANumeroAbsenceFormatGEP, ADateHeureDebut); });
}
bool ModifierDebut(double ADateHeureDebut) { return ModifierDebut(Courant(), ADateHeureDebut); }

bool ModifierFin(uint32_t ANumeroAbsenceFormatGEP, double ADateHeureFin) {
    return Simple<I>("ModifierFin", [&](I& s) { s.ModifierFin(ANumeroAbsenceFormatGEP, ADateHeureFin); });
}
bool ModifierFin(double ADateHeureFin) { return ModifierFin(Courant(), ADateHeureFin); }

bool ModifierDJ(uint32_t ANumeroAbsenceFormatGEP, float ADjAjustees) {
    return Simple<I>("ModifierDJ", [&](I& s) { s.ModifierDJ(ANumeroAbsenceFormatGEP, ADjAjustees); });
}
bool ModifierDJ(float ADjAjustees) { return ModifierDJ(Courant(), ADjAjustees); }

bool ModifierNbrRetardFormatGEP(uint32_t ANumeroAbsenceFormatGEP, uint32_t ANbRetard) {
    return Simple<I>("ModifierNbrRetardFormatGEP",
                     [&](I& s) { s.ModifierNbrRetardFormatGEP(ANumeroAbsenceFormatGEP, ANbRetard); });
}
bool ModifierNbrRetardFormatGEP(uint32_t ANbRetard) { return ModifierNbrRetardFormatGEP(Courant(), ANbRetard); }

bool Supprimer(uint32_t ANumeroAbsenceFormatGEP) {
    return Simple<I>("Supprimer", [&](I& s) { s.Supprimer(ANumeroAbsenceFormatGEP); });
}
bool Supprimer() { return Supprimer(Courant()); }

} // namespace vsm::TraitementsAmb_AbsenceFormatGEP
