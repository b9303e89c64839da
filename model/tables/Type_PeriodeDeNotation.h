#pragma once
// Which official grading period an article is: the grading scheme, then the
// trimester or the semester within it. Three bytes, compared byte by byte as
// unsigned values in that order. Also the kinds of grading periods and their
// short captions.

#include "core/meta/TypeInfo.h"
#include "model/settings/Type_GenreNotation.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// Scoped, like TypeGenreNotation: their value names are too common.
enum class TypeNotationTrimestrielle : uint8_t { Trimestre1, Trimestre2, Trimestre3 };
enum class TypeNotationSemestrielle : uint8_t { Semestre1, Semestre2 };

enum TypeGenrePeriodeNotation : uint8_t {
    pnTrimestre1,
    pnTrimestre2,
    pnTrimestre3,
    pnSemestre1,
    pnSemestre2,
    pnAnnuelle,
    pnUtilisateur
};
inline constexpr int cNbGenresPeriodeNotation = 7;
// The official kinds, pnTrimestre1 to pnAnnuelle.
using TypeGenrePeriodeNotationStd = TypeGenrePeriodeNotation;
inline constexpr int cNbGenresPeriodeNotationStd = 6;

namespace detail {
inline constexpr const char* NomsTypeNotationTrimestrielle[] = {"Trimestre1", "Trimestre2", "Trimestre3"};
inline constexpr const char* NomsTypeNotationSemestrielle[] = {"Semestre1", "Semestre2"};
inline constexpr const char* NomsTypeGenrePeriodeNotation[] = {"pnTrimestre1", "pnTrimestre2", "pnTrimestre3",
                                                               "pnSemestre1",  "pnSemestre2",  "pnAnnuelle",
                                                               "pnUtilisateur"};
} // namespace detail

inline constexpr TTypeInfo TypeInfoTypeNotationTrimestrielle{.Kind = tkEnumeration,
                                                             .Nom = "TypeNotationTrimestrielle",
                                                             .Taille = 1,
                                                             .OrdType = TOrdType::otUByte,
                                                             .MinValue = 0,
                                                             .MaxValue = 2,
                                                             .NomsValeurs = detail::NomsTypeNotationTrimestrielle};
inline constexpr TTypeInfo TypeInfoTypeNotationSemestrielle{.Kind = tkEnumeration,
                                                            .Nom = "TypeNotationSemestrielle",
                                                            .Taille = 1,
                                                            .OrdType = TOrdType::otUByte,
                                                            .MinValue = 0,
                                                            .MaxValue = 1,
                                                            .NomsValeurs = detail::NomsTypeNotationSemestrielle};
inline constexpr TTypeInfo TypeInfoTypeGenrePeriodeNotation{.Kind = tkEnumeration,
                                                            .Nom = "TypeGenrePeriodeNotation",
                                                            .Taille = 1,
                                                            .OrdType = TOrdType::otUByte,
                                                            .MinValue = 0,
                                                            .MaxValue = cNbGenresPeriodeNotation - 1,
                                                            .NomsValeurs = detail::NomsTypeGenrePeriodeNotation};

struct TypePeriodeDeNotation {
    TypeGenreNotation GenreNotation = TypeGenreNotation::Aucun;
    // Meaningful when GenreNotation is Trimestrielle.
    TypeNotationTrimestrielle NotationTrimestrielle = TypeNotationTrimestrielle::Trimestre1;
    // Meaningful when GenreNotation is Semestrielle.
    TypeNotationSemestrielle NotationSemestrielle = TypeNotationSemestrielle::Semestre1;

    bool operator==(const TypePeriodeDeNotation&) const = default;
};
static_assert(sizeof(TypePeriodeDeNotation) == 3);

// -1, 0 or 1: the first differing byte decides, as an unsigned value.
int32_t ComparerPeriodesDeNotation(const void* A, const void* B);

class TComparerPeriodeDeNotation {
public:
    TComparerPeriodeDeNotation() = delete;
    static int32_t ComparerPeriodesDeNotation(const void* A, const void* B) { return vsm::ComparerPeriodesDeNotation(A, B); }
    static constexpr TComparateur_ GetComparateur() { return &vsm::ComparerPeriodesDeNotation; }
};

namespace detail {
inline constexpr TChampType ChampsTypePeriodeDeNotation[] = {
    {"GenreNotation", 0, &TypeInfoTypeGenreNotation},
    {"NotationTrimestrielle", 1, &TypeInfoTypeNotationTrimestrielle},
    {"NotationSemestrielle", 2, &TypeInfoTypeNotationSemestrielle}};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypePeriodeDeNotation{.Kind = tkRecord,
                                                         .Nom = "TypePeriodeDeNotation",
                                                         .Taille = int32_t(sizeof(TypePeriodeDeNotation)),
                                                         .Champs = detail::ChampsTypePeriodeDeNotation,
                                                         .DefaultComparer = TComparerPeriodeDeNotation::GetComparateur()};
[[maybe_unused]] inline const TTypeInfo* TypeInfoDe(const TypePeriodeDeNotation*) {
    return &TypeInfoTypePeriodeDeNotation;
}

// "Trim1", "Trim2", "Trim3", "Sem1", "Sem2", "Ann", "Util"; empty out of range.
QString LibelleCourtGenrePeriodeNotation(TypeGenrePeriodeNotation AGenre);

} // namespace vsm
