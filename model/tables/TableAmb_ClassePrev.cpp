#include "model/tables/TableAmb_ClassePrev.h"

namespace vsm {

bool TXiClassePrev::EstModifiable(uint32_t ANumero) {
    return !EstNumeroConserve(ANumero) && TXiAvecNumerosConserves::EstModifiable(ANumero);
}

bool TXiClassePrev::EstSupprimable(uint32_t ANumero) {
    return !EstNumeroConserve(ANumero) && TXiAvecNumerosConserves::EstSupprimable(ANumero);
}

TCardinalDynArray TXiClassePrev::ListerParNiveau(uint32_t ANumeroNiveau) {
    TypeClassePrev cle{};
    cle.NumeroNiveau = ANumeroNiveau;
    return FIndexNiveau->ChercherNumeros(cle);
}

uint32_t TXiClassePrev::GetNumeroParNom(const QString& ANom) {
    TypeClassePrev cle{};
    cle.Nom = ANom;
    return FIndexNom->ChercherPremier(cle);
}

uint32_t TXiClassePrev::GetNumeroNiveau(uint32_t ANumero) const {
    TypeClassePrev c;
    LireArticle(ANumero, c);
    return c.NumeroNiveau;
}

} // namespace vsm
