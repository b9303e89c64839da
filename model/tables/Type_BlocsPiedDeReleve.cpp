#include "model/tables/Type_BlocsPiedDeReleve.h"

namespace vsm {

void LibelleBlocPiedDeReleve(TypeBlocsPiedDeReleve AValeur, QString& ATexte) {
    switch (AValeur) {
    case BPR_VieScolaire:
        ATexte = QStringLiteral("Vie scolaire");
        break;
    case BPR_Appreciation:
        ATexte = QStringLiteral("Appréciations du conseil de classe");
        break;
    default:
        break;
    }
}

} // namespace vsm
