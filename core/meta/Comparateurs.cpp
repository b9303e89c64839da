#include "core/meta/Comparateurs.h"

#include "core/meta/EncodageChaines.h"
#include "platform/rtl/ComparaisonLocale.h"

#include <QtCore/QDate>
#include <cmath>
#include <cstring>
#include <vector>

namespace vsm {

namespace {

template <class T>
T Valeur(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T>
int32_t Comparer(const void* A, const void* B) {
    T a = Valeur<T>(A), b = Valeur<T>(B);
    return a < b ? -1 : a > b ? 1 : 0;
}

int32_t Signe(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

int32_t MoisDe(double ADateHeure) {
    if (!std::isfinite(ADateHeure))
        ADateHeure = 0;
    double jours = std::trunc(ADateHeure);
    if (jours < -1e8 || jours > 1e8) // beyond any calendar date: clamp rather than overflow
        jours = jours < 0 ? -1e8 : 1e8;
    QDate d = QDate(1899, 12, 30).addDays(qint64(jours));
    return d.year() * 12 + d.month();
}

} // namespace

int ComparerTextesLocale(const QString& A, const QString& B, bool AIgnorerCasse) {
    return AIgnorerCasse ? AnsiCompareText(A, B) : AnsiCompareStr(A, B);
}

int32_t CompareOctets(const uint8_t* A, const uint8_t* B, int64_t ALongueur) {
    for (int64_t i = 0; i < ALongueur; ++i) {
        if (A[i] < B[i])
            return -1;
        if (A[i] > B[i])
            return 1;
    }
    return 0;
}

QString TexteShortString(const TShortString& AValeur) { return DepuisAnsi(AValeur.Caracteres, AValeur.Longueur); }

void AffecterShortString(TShortString& AValeur, const QString& ATexte) {
    QByteArray octets = VersAnsi(ATexte.left(255));
    AValeur.Longueur = uint8_t(octets.size());
    std::memset(AValeur.Caracteres, 0, sizeof AValeur.Caracteres);
    std::memcpy(AValeur.Caracteres, octets.constData(), size_t(octets.size()));
}

int32_t TBaseComparer::ComparerAnsiChar(const void* A, const void* B) { return Comparer<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerBoolean(const void* A, const void* B) { return Comparer<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerByte(const void* A, const void* B) { return Comparer<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerShortInt(const void* A, const void* B) { return Comparer<int8_t>(A, B); }
int32_t TBaseComparer::ComparerSmallInt(const void* A, const void* B) { return Comparer<int16_t>(A, B); }
int32_t TBaseComparer::ComparerCardinal(const void* A, const void* B) { return Comparer<uint32_t>(A, B); }
int32_t TBaseComparer::ComparerChar(const void* A, const void* B) { return Comparer<uint16_t>(A, B); }
int32_t TBaseComparer::ComparerInteger(const void* A, const void* B) { return Comparer<int32_t>(A, B); }
int32_t TBaseComparer::ComparerLongInt(const void* A, const void* B) { return Comparer<int32_t>(A, B); }
int32_t TBaseComparer::ComparerInt64(const void* A, const void* B) { return Comparer<int64_t>(A, B); }
int32_t TBaseComparer::ComparerWord(const void* A, const void* B) { return Comparer<uint16_t>(A, B); }
int32_t TBaseComparer::ComparerDate(const void* A, const void* B) { return Comparer<double>(A, B); }
int32_t TBaseComparer::ComparerDouble(const void* A, const void* B) { return Comparer<double>(A, B); }

int32_t TBaseComparer::ComparerReal(const void* A, const void* B) {
    if (std::memcmp(A, B, sizeof(double)) == 0)
        return 0;
    double a = Valeur<double>(A), b = Valeur<double>(B);
    double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
    if (std::fabs(a - b) <= tolerance)
        return 0;
    return a < b ? -1 : a > b ? 1 : 0;
}

int32_t TBaseComparer::ComparerMois(const void* A, const void* B) {
    int32_t a = MoisDe(Valeur<double>(A)), b = MoisDe(Valeur<double>(B));
    return a < b ? -1 : a > b ? 1 : 0;
}

int32_t TBaseComparer::ComparerShortString(const void* A, const void* B) {
    return Signe(ComparerTextesLocale(TexteShortString(*static_cast<const TShortString*>(A)),
                                      TexteShortString(*static_cast<const TShortString*>(B)), false));
}

int32_t TBaseComparer::ComparerShortTexte(const void* A, const void* B) {
    return Signe(ComparerTextesLocale(TexteShortString(*static_cast<const TShortString*>(A)),
                                      TexteShortString(*static_cast<const TShortString*>(B)), true));
}

int32_t TBaseComparer::ComparerString(const void* A, const void* B) {
    return Signe(ComparerTextesLocale(*static_cast<const QString*>(A), *static_cast<const QString*>(B), false));
}

int32_t TBaseComparer::ComparerTexte(const void* A, const void* B) {
    return Signe(ComparerTextesLocale(*static_cast<const QString*>(A), *static_cast<const QString*>(B), true));
}

int32_t TBaseComparer::ComparerTObject(const void* A, const void* B) { return Comparer<uintptr_t>(A, B); }

int32_t TBaseComparer::ComparerTGUID(const void* A, const void* B) {
    return CompareOctets(static_cast<const uint8_t*>(A), static_cast<const uint8_t*>(B), 16);
}

int32_t TBaseComparer::ComparerBlob(const void* A, const void* B) {
    const TBytes& a = *static_cast<const TBytes*>(A);
    const TBytes& b = *static_cast<const TBytes*>(B);
    if (a.empty() && b.empty())
        return 0;
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return CompareOctets(a.data(), b.data(), int64_t(a.size()));
}

} // namespace vsm
