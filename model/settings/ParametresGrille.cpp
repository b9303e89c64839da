#include "model/settings/ParametresGrille.h"

namespace vsm {

bool TParametresGrille::EstColonneOuvree(int32_t AColonne) const {
    return AColonne >= 0 && AColonne < NombreColonnes && FJoursOuvres[std::size_t(AColonne)];
}

TypeJoursSemaine TParametresGrille::JoursOuvres() const {
    TypeJoursSemaine jours = 0;
    for (int32_t i = 0; i < NombreColonnes; ++i)
        if (FJoursOuvres[std::size_t(i)])
            jours = TypeJoursSemaine(jours | 1u << i);
    return jours;
}

} // namespace vsm
