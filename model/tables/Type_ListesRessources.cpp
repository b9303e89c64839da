#include "model/tables/Type_ListesRessources.h"

namespace vsm {

void ViderEnsembles(TypeEnsemblesRessources& AEnsembles) {
    for (TypeEnsembleCardinal& e : AEnsembles)
        e.Clear();
}

void ViderListes(TypeListesRessources& AListes) {
    for (TypeListeCardinal& l : AListes)
        l.Clear();
}

void AjouterEnsembles(TypeEnsemblesRessources& AEnsembles, const TypeEnsemblesRessources& AAutres) {
    for (int g = 0; g < cNbGenresRessource; ++g)
        AEnsembles[std::size_t(g)].Add(AAutres[std::size_t(g)]);
}

void RetirerEnsembles(TypeEnsemblesRessources& AEnsembles, const TypeEnsemblesRessources& AAutres) {
    for (int g = 0; g < cNbGenresRessource; ++g)
        AEnsembles[std::size_t(g)].Remove(AAutres[std::size_t(g)]);
}

} // namespace vsm
