#include "core/calendar/Duree.h"

#include "core/objects/Mathematique.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vsm {

namespace {

bool Egales(double A, double B) {
    return std::fabs(A - B) <= std::max(1e-12 * std::min(std::fabs(A), std::fabs(B)), 1e-12);
}

int32_t Comparer(double A, double B) {
    if (Egales(A, B))
        return 0;
    return A < B ? -1 : 1;
}

} // namespace

bool TypeDuree::EstInfinie() const { return std::isinf(FValeur); }

bool TypeDuree::EstNAN() const { return std::isnan(FValeur); }

int32_t TypeDuree::ComparerAvec(double ADuree) const { return Comparer(FValeur, ADuree); }

int32_t TypeDuree::Div(TypeDuree A, TypeDuree B) {
    if (B.FValeur == 0)
        return TMethodesMathematique::PlusInfini32;
    return TMethodesMathematique::PartieEntiere(A.FValeur / B.FValeur);
}

double DureeEnNombreReel(TypeDuree ADuree, double AUnitesParJour) { return AUnitesParJour * ADuree.FValeur; }

int32_t DureeEnNombre(TypeDuree ADuree, double AUnitesParJour) {
    return TMethodesMathematique::ReelEnEntier(ArrondiAuPlusProche, AUnitesParJour * ADuree.FValeur);
}

TypeDuree DureeDepuisNombreReel(double ANombre, double AUnitesParJour) { return TypeDuree(ANombre / AUnitesParJour); }

TypeDuree DureeDepuisNombre(int32_t ANombre, double AUnitesParJour) { return TypeDuree(ANombre / AUnitesParJour); }

TypeDuree AjusterMinutesEnCentiemes(TypeDuree ADuree) {
    const double d = ADuree.FValeur;
    if (std::isnan(d) || std::fabs(d) > 372827.0220486111)
        return ADuree;
    const double q = d * 5760; // quarters of a minute
    const int32_t e = TMethodesMathematique::PartieEntiere(q / 12);
    const double r = q - 12.0 * e;
    double r2;
    if (r < 3)
        r2 = r;
    else if (r < 4)
        r2 = 5 * r - 12;
    else if (r < 8)
        r2 = r + 4;
    else if (r < 9)
        r2 = 5 * r - 28;
    else
        r2 = r + 8;
    return TypeDuree((20.0 * e + r2) / 9600);
}

TypeDuree AjusterCentiemesEnMinutes(TypeDuree ADuree) {
    const double d = ADuree.FValeur;
    if (std::isnan(d) || std::fabs(d) > 223696.21322916666)
        return ADuree;
    const double q = d * 9600; // quarters of a hundredth
    const int32_t e = TMethodesMathematique::PartieEntiere(q / 20);
    const double r = q - 20.0 * e;
    double r2;
    if (r < 3)
        r2 = r;
    else if (r < 8)
        r2 = (r + 12) / 5;
    else if (r < 12)
        r2 = r - 4;
    else if (r < 17)
        r2 = (r + 28) / 5;
    else
        r2 = r - 8;
    return TypeDuree((12.0 * e + r2) / 5760);
}

int32_t DureeEnCentiemes(TypeDuree ADuree) { return DureeEnNombre(AjusterMinutesEnCentiemes(ADuree), 2400); }

int32_t ComparerDurees(const void* A, const void* B) {
    if (std::memcmp(A, B, sizeof(double)) == 0)
        return 0;
    return static_cast<const TypeDuree*>(A)->ComparerAvec(*static_cast<const TypeDuree*>(B));
}

} // namespace vsm
