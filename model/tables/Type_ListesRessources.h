#pragma once
// Per kind of timetable resource, a set and a list of article numbers; and
// the descriptor of the resource kind, for records that store one and for the
// references that follow it.

#include "core/calendar/Type_GenreRessource.h"
#include "core/containers/EnsembleCardinal.h"
#include "core/containers/ListeCardinal.h"
#include "core/meta/TypeInfo.h"

#include <array>

namespace vsm {

inline constexpr int cNbGenresRessource = 5;

namespace detail {
inline constexpr const char* NomsTypeGenreRessource[] = {"Professeur", "Groupe", "Classe", "PartieDivision", "Salle"};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypeGenreRessource{.Kind = tkEnumeration,
                                                      .Nom = "TypeGenreRessource",
                                                      .Taille = int32_t(sizeof(TypeGenreRessource)),
                                                      .OrdType = TOrdType::otUByte,
                                                      .MinValue = 0,
                                                      .MaxValue = cNbGenresRessource - 1,
                                                      .NomsValeurs = detail::NomsTypeGenreRessource};

// Indexed by the kind's ordinal.
using TypeEnsemblesRessources = std::array<TypeEnsembleCardinal, cNbGenresRessource>;
using TypeListesRessources = std::array<TypeListeCardinal, cNbGenresRessource>;

void ViderEnsembles(TypeEnsemblesRessources& AEnsembles);
void ViderListes(TypeListesRessources& AListes);
// Kind by kind, the union with (the difference from) the other sets.
void AjouterEnsembles(TypeEnsemblesRessources& AEnsembles, const TypeEnsemblesRessources& AAutres);
void RetirerEnsembles(TypeEnsemblesRessources& AEnsembles, const TypeEnsemblesRessources& AAutres);

} // namespace vsm
