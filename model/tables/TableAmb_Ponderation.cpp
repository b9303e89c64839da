#include "model/tables/TableAmb_Ponderation.h"

#include <algorithm>
#include <cmath>

namespace vsm {

double TXiPonderation::ValeurDe(const TypePonderation& AArticle) {
    return AArticle.Denominateur == 0 ? 0.0 : AArticle.Numerateur / AArticle.Denominateur;
}

double TXiPonderation::GetValeur(uint32_t ANumero) const {
    const TypePonderation* a = Contenu(ANumero);
    return a ? ValeurDe(*a) : 1.0;
}

void TXiPonderation::DureePonderee(TypeDuree ADuree, uint32_t ANumero, TypeDuree& ADureePonderee) const {
    ADureePonderee = ADuree * GetValeur(ANumero);
}

bool TXiPonderation::EstModifiable(uint32_t ANumero) { return !EstNumeroConserve(ANumero); }

bool TXiPonderation::EstSupprimable(uint32_t ANumero) { return !EstNumeroConserve(ANumero) && !EstProtegee(ANumero); }

int32_t TXiPonderation::ComparerValeurs(const TypePonderation& A, const TypePonderation& B, int32_t) {
    const double v1 = ValeurDe(A);
    const double v2 = ValeurDe(B);
    if (v1 == v2)
        return 0;
    const double tolerance = std::max(std::min(std::fabs(v1), std::fabs(v2)) * 1e-12, 1e-12);
    if (std::fabs(v1 - v2) <= tolerance)
        return 0;
    return v1 < v2 ? -1 : 1;
}

} // namespace vsm
