#pragma once
// What makes a violation of a timetable constraint unique: the resource
// concerned (kind and number), the days and the time range, the kind of
// constraint and, for the constraints between two subjects of a class, that
// constraint. Two identities are equal when their seven fields are; the
// comparer orders them field by field in declaration order.

#include "core/calendar/Calendrier.h"
#include "core/calendar/Type_GenreRessource.h"
#include "core/meta/TypeInfo.h"
#include "model/tables/DescripteursCalendrier.h"
#include "model/tables/Type_Diagnostic.h"

#include <cstddef>
#include <cstdint>

namespace vsm {

// The time range a constraint concerns.
enum TypePlageViolation : uint8_t { pvInvalide, pvMatin, pvSoir, pvMatinOuSoir, pvJournee, pvSemaine, pvTransitoire };
inline constexpr int cNbPlagesViolation = 7;

namespace detail {
inline constexpr const char* NomsTypePlageViolation[] = {"pvInvalide", "pvMatin",   "pvSoir",       "pvMatinOuSoir",
                                                         "pvJournee",  "pvSemaine", "pvTransitoire"};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypePlageViolation{.Kind = tkEnumeration,
                                                      .Nom = "TypePlageViolation",
                                                      .Taille = 1,
                                                      .OrdType = TOrdType::otUByte,
                                                      .MinValue = 0,
                                                      .MaxValue = cNbPlagesViolation - 1,
                                                      .NomsValeurs = detail::NomsTypePlageViolation};

struct TypeIdentiteViolation {
    TypeGenreRessource FGenreRessource = TypeGenreRessource::Professeur;
    // In the table of FGenreRessource.
    uint32_t FNumeroRessource = 0;
    TypeJourSemaine FPremierJour = 0;
    TypeJourSemaine FDernierJour = 0;
    TypePlageViolation FPlage = pvInvalide;
    TypeDiagnosticEDT FDiagnostic = TypeDiagnosticEDT::DiagAucun;
    // A subject constraint of a class; 0 none.
    uint32_t FNumeroContrainteMatiere = 0;

    friend bool operator==(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B) {
        return A.FGenreRessource == B.FGenreRessource && A.FNumeroRessource == B.FNumeroRessource &&
               A.FPremierJour == B.FPremierJour && A.FDernierJour == B.FDernierJour && A.FPlage == B.FPlage &&
               A.FDiagnostic == B.FDiagnostic && A.FNumeroContrainteMatiere == B.FNumeroContrainteMatiere;
    }
};

// -1, 0 or 1: the first differing field, in declaration order, decides (each
// as an unsigned value); padding is never looked at.
int32_t ComparerIdentitesViolations(const void* A, const void* B);

class TComparerIdentiteViolation {
public:
    TComparerIdentiteViolation() = delete;
    static constexpr TComparateur_ GetComparateur() { return &ComparerIdentitesViolations; }
};

namespace detail {
inline constexpr TChampType ChampsTypeIdentiteViolation[] = {
    {"FGenreRessource", int32_t(offsetof(TypeIdentiteViolation, FGenreRessource)), &TypeInfoTypeGenreRessource},
    {"FNumeroRessource", int32_t(offsetof(TypeIdentiteViolation, FNumeroRessource)), &TypeInfoCardinal},
    {"FPremierJour", int32_t(offsetof(TypeIdentiteViolation, FPremierJour)), &TypeInfoTypeJourSemaine},
    {"FDernierJour", int32_t(offsetof(TypeIdentiteViolation, FDernierJour)), &TypeInfoTypeJourSemaine},
    {"FPlage", int32_t(offsetof(TypeIdentiteViolation, FPlage)), &TypeInfoTypePlageViolation},
    {"FDiagnostic", int32_t(offsetof(TypeIdentiteViolation, FDiagnostic)), &TypeInfoTypeDiagnosticEDT},
    {"FNumeroContrainteMatiere", int32_t(offsetof(TypeIdentiteViolation, FNumeroContrainteMatiere)),
     &TypeInfoCardinal}};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypeIdentiteViolation{.Kind = tkRecord,
                                                         .Nom = "TypeIdentiteViolation",
                                                         .Taille = int32_t(sizeof(TypeIdentiteViolation)),
                                                         .Champs = detail::ChampsTypeIdentiteViolation,
                                                         .DefaultComparer =
                                                             TComparerIdentiteViolation::GetComparateur()};
[[maybe_unused]] inline const TTypeInfo* TypeInfoDe(const TypeIdentiteViolation*) {
    return &TypeInfoTypeIdentiteViolation;
}

} // namespace vsm
