#pragma once
// Per kind of timetable resource, a set and a list of article numbers.

#include "core/calendar/Type_GenreRessource.h"
#include "core/containers/EnsembleCardinal.h"
#include "core/containers/ListeCardinal.h"

#include <array>

namespace vsm {

// Indexed by the kind's ordinal.
using TypeEnsemblesRessources = std::array<TypeEnsembleCardinal, cNbGenresRessource>;
using TypeListesRessources = std::array<TypeListeCardinal, cNbGenresRessource>;

void ViderEnsembles(TypeEnsemblesRessources& AEnsembles);
void ViderListes(TypeListesRessources& AListes);
// Kind by kind, the union with (the difference from) the other sets.
void AjouterEnsembles(TypeEnsemblesRessources& AEnsembles, const TypeEnsemblesRessources& AAutres);
void RetirerEnsembles(TypeEnsemblesRessources& AEnsembles, const TypeEnsemblesRessources& AAutres);

} // namespace vsm
