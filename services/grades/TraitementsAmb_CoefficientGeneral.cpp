#include "services/grades/TraitementsAmb_CoefficientGeneral.h"

#include "model/tables/TableAmb_CoefficientGeneral.h"
#include "services/facades/TraitementsAmb.h"
#include "services/grades/IServiceCoefficientGeneral.h"

namespace vsm::TraitementsAmb_CoefficientGeneral {

using namespace vsm::traitements;

bool Creer(uint32_t ANumeroMatiere, uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient,
           uint32_t ANumeroClasse, uint16_t ACoefficient, uint32_t ANumeroPeriodeNotation) {
    return Creation<IServiceCoefficientGeneral, TXiCoefficientGeneral>(
        "Creer", [&](IServiceCoefficientGeneral& s, uint32_t& ANumeroCree) {
            s.Creer(ANumeroMatiere, ANumeroSimulation, ANumeroJeuCoefficient, ANumeroClasse, ACoefficient,
                    ANumeroPeriodeNotation, ANumeroCree);
        });
}

bool ModifierValeurCoefficient(uint32_t ANumeroCoefficientGeneral, uint16_t ACoefficient) {
    return Simple<IServiceCoefficientGeneral>("ModifierValeurCoefficient", [&](IServiceCoefficientGeneral& s) {
        s.ModifierValeurCoefficient(ANumeroCoefficientGeneral, ACoefficient);
    });
}
bool ModifierValeurCoefficient(uint16_t ACoefficient) {
    return ModifierValeurCoefficient(NumeroCourant<TXiCoefficientGeneral>(), ACoefficient);
}

bool Supprimer(uint32_t ANumeroCoefficientGeneral) {
    return Simple<IServiceCoefficientGeneral>(
        "Supprimer", [&](IServiceCoefficientGeneral& s) { s.Supprimer(ANumeroCoefficientGeneral); });
}
bool Supprimer() { return Supprimer(NumeroCourant<TXiCoefficientGeneral>()); }

} // namespace vsm::TraitementsAmb_CoefficientGeneral
