#include "core/objects/Mathematique.h"

#include "core/objects/Comparaisons_TypesCommuns.h"
#include "platform/rtl/ErreursMath.h"

#include <bit>
#include <cmath>
#include <limits>

namespace vsm {

namespace {

template <class T>
bool Incrementer(T& R, T I, int32_t M) {
    if (R == M || R == -M)
        return R == -M;
    if (I == M || I == -M) {
        R = I;
        return I == -M;
    }
    const int64_t somme = int64_t(R) + int64_t(I);
    if (R < 0 && I < 0 && somme <= -M) {
        R = T(-M + 1);
        return true;
    }
    if (R >= 0 && I >= 0 && somme > M) {
        R = T(M);
        return false;
    }
    R = T(somme);
    return false;
}

int32_t Saturer(double x) {
    if (x >= 2147483647.0)
        return TMethodesMathematique::PlusInfini32;
    if (x <= -2147483647.0)
        return TMethodesMathematique::MoinsInfini32;
    return int32_t(x);
}

struct TTablesCrc {
    uint16_t T16[256];
    uint32_t T32[256];
    TTablesCrc() {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c16 = i, c32 = i;
            for (int k = 0; k < 8; ++k) {
                c16 = (c16 & 1) ? (c16 >> 1) ^ 0xA001u : c16 >> 1;
                c32 = (c32 & 1) ? (c32 >> 1) ^ 0xEDB88320u : c32 >> 1;
            }
            T16[i] = uint16_t(c16);
            T32[i] = c32;
        }
    }
};

const TTablesCrc& Tables() {
    static const TTablesCrc tables;
    return tables;
}

} // namespace

bool TMethodesMathematique::IncrementerSansDebordement(int16_t& R, int16_t I) { return Incrementer(R, I, 32767); }
bool TMethodesMathematique::IncrementerSansDebordement(int32_t& R, int32_t I) { return Incrementer(R, I, 2147483647); }
bool TMethodesMathematique::DebordeSurAjout(int16_t& R, int16_t I) { return Incrementer(R, I, 32767); }

int32_t TMethodesMathematique::ProduitSansDebordement(int32_t AVal1, int32_t AVal2) {
    if (AVal1 == 0)
        return 0;
    const int64_t a1 = std::abs(int64_t(AVal1)), a2 = std::abs(int64_t(AVal2));
    if (a2 < 2147483647 / a1)
        return AVal1 * AVal2;
    return (AVal1 < 0) != (AVal2 < 0) ? MoinsInfini32 : PlusInfini32;
}

int32_t TMethodesMathematique::PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur, int32_t AValeur100) {
    if (AValeur100 == 0)
        return 0;
    return Saturer(std::trunc(double(AValeur) * double(AMultiplicateur) / double(AValeur100)));
}

bool TMethodesMathematique::EstNombrePremier(uint32_t n) {
    if (n % 2 == 0)
        return n == 2;
    const uint32_t limite = uint32_t(std::sqrt(double(n)));
    for (uint32_t d = 3; d <= limite; d += 2)
        if (n % d == 0)
            return false;
    return true;
}

int32_t TMethodesMathematique::PartieEntiere(double x) {
    if (std::isnan(x))
        return 0;
    if (x > 2147483647.0)
        return PlusInfini32;
    if (x < -2147483647.0)
        return MoinsInfini32;
    const double f = std::floor(x);
    if (Comparaisons_TypesCommuns::ReelsEgaux(x, f + 1))
        return Saturer(f + 1);
    return Saturer(f);
}

int32_t TMethodesMathematique::ReelEnEntier(int AArrondi, double x) {
    switch (AArrondi) {
    case ArrondiParDefaut:
        return PartieEntiere(x);
    case ArrondiAuPlusProche:
        return PartieEntiere(x + 0.5);
    case ArrondiParExces:
        return -PartieEntiere(-x);
    default:
        return std::isnan(x) ? 0 : Saturer(std::nearbyint(x));
    }
}

double TMethodesMathematique::EntierEnReel(int32_t AValeur) {
    if (AValeur == MoinsInfini32)
        return -std::numeric_limits<double>::infinity();
    if (AValeur == PlusInfini32)
        return std::numeric_limits<double>::infinity();
    return AValeur;
}

uint16_t TMethodesMathematique::Crc16(const void* ABuffer, size_t ATaille) {
    const auto* p = static_cast<const uint8_t*>(ABuffer);
    uint16_t crc = 0;
    for (size_t i = 0; i < ATaille; ++i)
        crc = uint16_t((crc >> 8) ^ Tables().T16[(crc ^ p[i]) & 0xFF]);
    return crc;
}

uint32_t TMethodesMathematique::Crc32(const void* ABuffer, size_t ATaille) {
    const auto* p = static_cast<const uint8_t*>(ABuffer);
    uint32_t crc = 0;
    for (size_t i = 0; i < ATaille; ++i)
        crc = (crc >> 8) ^ Tables().T32[(crc ^ p[i]) & 0xFF];
    return crc;
}

uint32_t TMethodesMathematique::Crc32(const QString& AChaine) {
    QByteArray octets;
    octets.reserve(AChaine.size() * 2);
    for (QChar c : AChaine) {
        octets.append(char(c.unicode() & 0xFF));
        octets.append(char(c.unicode() >> 8));
    }
    return Crc32(octets.constData(), size_t(octets.size()));
}

int32_t TMethodesMathematique::CompterElements(const void* AEnsemble, size_t ATaille) {
    const auto* p = static_cast<const uint8_t*>(AEnsemble);
    int32_t n = 0;
    for (size_t i = 0; i < ATaille; ++i)
        n += std::popcount(p[i]);
    return n;
}

void TMethodesMathematique::Permuter(int32_t& A, int32_t& B) { std::swap(A, B); }
void TMethodesMathematique::Permuter(uint32_t& A, uint32_t& B) { std::swap(A, B); }

void TMethodesMathematique::DivModExact(int32_t ANum, int32_t ADenom, int32_t& AMod, int32_t& ADiv) {
    if (ADenom == 0)
        throw EDivByZero(QStringLiteral("Division par zéro"));
    if (ANum == std::numeric_limits<int32_t>::min() && ADenom == -1)
        throw EIntOverflow(QStringLiteral("Débordement d'entier"));
    ADiv = ANum / ADenom;
    AMod = ANum % ADenom;
    if (ANum < 0 && AMod != 0) {
        --ADiv;
        AMod += ADenom;
    }
}

int32_t TMethodesMathematique::DivExact(int32_t ANum, int32_t ADenom) {
    int32_t mod, div;
    DivModExact(ANum, ADenom, mod, div);
    return div;
}

namespace {
// Round to nearest gives infinity from half an ulp above the largest finite
// value: 2^128 - 2^103 for a float, 2^1024 - 2^970 for a double. Tested
// before converting, since converting a value out of range is undefined.
template <class F>
F Controler(long double AValeur, int AExposantMax, int AChiffres) {
    if (std::isnan(AValeur))
        throw EInvalidOp(QStringLiteral("Opération en virgule flottante incorrecte"));
    const long double limite = std::ldexp(1.0L, AExposantMax) - std::ldexp(1.0L, AExposantMax - AChiffres - 1);
    if (std::isfinite(AValeur) && std::fabs(AValeur) >= limite)
        throw EOverflow(QStringLiteral("Débordement de virgule flottante"));
    return F(AValeur);
}
} // namespace

float ConvertirEnFloat32Controle(long double AValeur) { return Controler<float>(AValeur, 128, 24); }

double ConvertirEnFloat64Controle(long double AValeur) { return Controler<double>(AValeur, 1024, 53); }

bool DelaiNonDepasse(uint32_t AMaintenant, uint32_t ADebut, uint32_t ALimite) {
    return ALimite == 0 || uint32_t(AMaintenant - ADebut) <= ALimite;
}

} // namespace vsm
