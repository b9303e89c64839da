#pragma once
// The kinds of grading periods of a class and their captions.

#include "core/meta/TypeInfo.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// Scoped: its value names are too common to sit in the namespace.
enum class TypeGenreNotation : uint8_t { Aucun, Trimestrielle, Semestrielle, Annuelle, Multiple };
inline constexpr int cNbGenresNotation = 5;

// A set of kinds: bit i for the kind of ordinal i.
using TypeEnsembleGenreNotation = uint8_t;
inline constexpr TypeEnsembleGenreNotation EnsembleGenreNotation(TypeGenreNotation AGenre) {
    return TypeEnsembleGenreNotation(1u << uint8_t(AGenre));
}

namespace detail {
inline constexpr const char* NomsTypeGenreNotation[] = {"Aucun", "Trimestrielle", "Semestrielle", "Annuelle",
                                                        "Multiple"};
} // namespace detail

// Descriptor for records that store a grading-period kind.
inline constexpr TTypeInfo TypeInfoTypeGenreNotation{.Kind = tkEnumeration,
                                                     .Nom = "TypeGenreNotation",
                                                     .Taille = int32_t(sizeof(TypeGenreNotation)),
                                                     .OrdType = TOrdType::otUByte,
                                                     .MinValue = 0,
                                                     .MaxValue = cNbGenresNotation - 1,
                                                     .NomsValeurs = detail::NomsTypeGenreNotation};

// "Indéterminée", "Trimestrielle", "Semestrielle", "Continue" (for Annuelle),
// "Multiple"; empty for a value out of range.
QString GenreNotationToStr(TypeGenreNotation AGenre);
// The name of the periods of a kind: "Trimestres", "Semestres", "Continue"
// for any other kind.
QString GenreNotationToStrPeriodes(TypeGenreNotation AGenre);

} // namespace vsm
