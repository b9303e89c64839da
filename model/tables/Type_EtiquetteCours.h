#pragma once
// What the course labels hold besides plain fields: one caption per kind of
// timetable resource, and the set of every label origin.

#include "core/calendar/Type_GenreRessource.h"
#include "core/meta/TypeInfo.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>

namespace vsm {

// Indexed by the kind's ordinal (teacher, group, class, class part, room).
using TypeLibellesEtiquettesParGenre = std::array<QString, cNbGenresRessource>;

// Every label origin, 0 (the user's) to 17, one bit each.
inline constexpr uint32_t EnsembleOriginesEtiquetteCours = 0x3FFFF;

namespace detail {
inline constexpr TDimensionType DimensionsLibellesEtiquettesParGenre[] = {
    {&TypeInfoTypeGenreRessource, 0, cNbGenresRessource - 1}};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypeLibellesEtiquettesParGenre{
    .Kind = tkArray,
    .Nom = "TypeLibellesEtiquettesParGenre",
    .Taille = int32_t(sizeof(TypeLibellesEtiquettesParGenre)),
    .Dimensions = detail::DimensionsLibellesEtiquettesParGenre,
    .TypeElement = &TypeInfoString,
    .TailleElement = int32_t(sizeof(QString))};
static_assert(sizeof(TypeLibellesEtiquettesParGenre) == cNbGenresRessource * sizeof(QString));

} // namespace vsm
