#include "core/objects/Comparaisons_TypesCommuns.h"

#include "platform/rtl/ComparaisonLocale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vsm::Comparaisons_TypesCommuns {

namespace {
template <class T>
bool Numerique(T A, T B, TypeResultatComparaison& AResultat) {
    AResultat = A < B ? -1 : (B < A ? 1 : 0);
    return AResultat != 0;
}

bool Resultat(int ARes, TypeResultatComparaison& AResultat) {
    AResultat = TypeResultatComparaison(ARes < 0 ? -1 : (ARes > 0 ? 1 : 0));
    return AResultat != 0;
}
} // namespace

bool ComparerInteger(int32_t A, int32_t B, TypeResultatComparaison& R) { return Numerique(A, B, R); }
bool ComparerEntier(int32_t A, int32_t B, TypeResultatComparaison& R) { return Numerique(A, B, R); }
bool ComparerByte(uint8_t A, uint8_t B, TypeResultatComparaison& R) { return Numerique(A, B, R); }
bool ComparerOctet(uint8_t A, uint8_t B, TypeResultatComparaison& R) { return Numerique(A, B, R); }
bool ComparerWord(uint16_t A, uint16_t B, TypeResultatComparaison& R) { return Numerique(A, B, R); }
bool ComparerCardinal(uint32_t A, uint32_t B, TypeResultatComparaison& R) { return Numerique(A, B, R); }
bool ComparerDouble(double A, double B, TypeResultatComparaison& R) { return Numerique(A, B, R); }

bool ComparerMemoire(const void* A, const void* B, size_t ATaille, TypeResultatComparaison& R) {
    return Resultat(ATaille == 0 ? 0 : std::memcmp(A, B, ATaille), R);
}

bool ReelsEgaux(double A, double B) {
    if (std::memcmp(&A, &B, sizeof(double)) == 0)
        return true;
    return std::fabs(A - B) <= std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
}

bool ComparerReelTolerant(double A, double B, TypeResultatComparaison& R) {
    if (ReelsEgaux(A, B)) {
        R = 0;
        return false;
    }
    return Numerique(A, B, R);
}

bool ComparerTexte(const QString& A, const QString& B, TypeResultatComparaison& R) {
    return Resultat(ComparerTexteLocale(A, B, 0), R);
}

bool ComparerTexteSansCasse(const QString& A, const QString& B, TypeResultatComparaison& R) {
    return Resultat(ComparerTexteLocale(A, B, CL_IgnorerCasse), R);
}

bool ComparerTexteTri(const QString& A, const QString& B, TypeResultatComparaison& R) {
    return Resultat(ComparerTexteLocale(A, B, CL_IgnorerCasse | CL_TriChaine), R);
}

bool ComparerTexteTriVidesALaFin(const QString& A, const QString& B, TypeResultatComparaison& R) {
    if (A.isEmpty() || B.isEmpty())
        return Resultat(int(A.isEmpty()) - int(B.isEmpty()), R);
    return ComparerTexteTri(A, B, R);
}

} // namespace vsm::Comparaisons_TypesCommuns
