#include "services/grades/TraitementsAmb_Outils.h"

namespace vsm {

void CopierEnsembleDansTableauNumeros(const TypeEnsembleCardinal& AEnsemble, TArrayOfCardinal& ATableau) {
    ATableau.Vider();
    for (int32_t i = 0; i < AEnsemble.Count(); ++i)
        ATableau.Ajouter(AEnsemble[i]);
}

TypeNiveauASSR NiveauASSRDesIndicateurs(uint8_t APremier, uint8_t ASecond) {
    const bool premier = APremier == 1;
    const bool second = ASecond == 1;
    if (premier && second)
        return ASSR_Tous;
    if (premier)
        return ASSR_Niveau1;
    if (second)
        return ASSR_Niveau2;
    return ASSR_Aucun;
}

} // namespace vsm
