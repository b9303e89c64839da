#pragma once
// The kinds of constraint a school states between two subjects of a class,
// the kinds of imposed succession with their captions, the kinds whose two
// subjects are ordered, the kinds that carry a maximum of hours, and which
// kinds cannot stand side by side for the same class and subjects.

#include "core/meta/TypeInfo.h"

#include <QtCore/QString>

#include <cstdint>
#include <initializer_list>

namespace vsm {

// Scoped: plain words such as Rien would meet other names of the namespace.
enum class TypeIncompatibiliteMatiereClasse : uint8_t {
    MemeDemiJournee,
    MemeJournee,
    DeuxJours,
    SuccessionInterdite,
    MaxHDemiJournee,
    MaxHJournee,
    OrdreHebdo,
    SuccessionImposee,
    Rien
};
inline constexpr int cNbIncompatibilitesMatiereClasse = 9;

enum TypeGenreSuccessionImposee : uint8_t { gsiAucune, gsiDemiJournee, gsiJplus1 };
inline constexpr int cNbGenresSuccessionImposee = 3;

namespace detail {
inline constexpr const char* NomsTypeIncompatibiliteMatiereClasse[] = {
    "MemeDemiJournee", "MemeJournee",       "DeuxJours", "SuccessionInterdite", "MaxHDemiJournee", "MaxHJournee",
    "OrdreHebdo",      "SuccessionImposee", "Rien"};
inline constexpr const char* NomsTypeGenreSuccessionImposee[] = {"gsiAucune", "gsiDemiJournee", "gsiJplus1"};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypeIncompatibiliteMatiereClasse{.Kind = tkEnumeration,
                                                                    .Nom = "TypeIncompatibiliteMatiereClasse",
                                                                    .Taille = 1,
                                                                    .OrdType = TOrdType::otUByte,
                                                                    .MinValue = 0,
                                                                    .MaxValue = cNbIncompatibilitesMatiereClasse - 1,
                                                                    .NomsValeurs =
                                                                        detail::NomsTypeIncompatibiliteMatiereClasse};
inline constexpr TTypeInfo TypeInfoTypeGenreSuccessionImposee{.Kind = tkEnumeration,
                                                              .Nom = "TypeGenreSuccessionImposee",
                                                              .Taille = 1,
                                                              .OrdType = TOrdType::otUByte,
                                                              .MinValue = 0,
                                                              .MaxValue = cNbGenresSuccessionImposee - 1,
                                                              .NomsValeurs = detail::NomsTypeGenreSuccessionImposee};

// A set of kinds: bit n for the kind of ordinal n.
class TypeEnsembleIncompatibilites {
public:
    constexpr TypeEnsembleIncompatibilites(std::initializer_list<TypeIncompatibiliteMatiereClasse> AKinds) {
        for (TypeIncompatibiliteMatiereClasse k : AKinds)
            FBits = uint16_t(FBits | (1u << uint8_t(k)));
    }
    constexpr bool Contient(TypeIncompatibiliteMatiereClasse AKind) const {
        return uint8_t(AKind) < cNbIncompatibilitesMatiereClasse && (FBits >> uint8_t(AKind) & 1u) != 0;
    }

private:
    uint16_t FBits = 0;
};

// The constraint on subjects 1, 2 is not the same as on subjects 2, 1.
inline constexpr TypeEnsembleIncompatibilites IncompatibilitesOrdonnees{
    TypeIncompatibiliteMatiereClasse::SuccessionInterdite, TypeIncompatibiliteMatiereClasse::OrdreHebdo,
    TypeIncompatibiliteMatiereClasse::SuccessionImposee};
// MaxHeures is meaningful.
inline constexpr TypeEnsembleIncompatibilites IncompatibilitesAvecMaxHeures{
    TypeIncompatibiliteMatiereClasse::MaxHDemiJournee, TypeIncompatibiliteMatiereClasse::MaxHJournee};

// Short captions: "", "1/2 jou.", "1 jou."; long captions: "Aucun",
// "demi-journée successive", "journée successive". Empty out of range.
QString LibelleCourtGenreSuccessionImposee(TypeGenreSuccessionImposee AGenre);
QString LibelleLongGenreSuccessionImposee(TypeGenreSuccessionImposee AGenre);

// True when a new constraint of kind ANouvelle cannot stand beside an existing
// one of kind AExistante on the same class and subjects: the new one replaces
// it. False for equal kinds and for any kind out of range.
bool IncompatibilitesExclusives(TypeIncompatibiliteMatiereClasse ANouvelle,
                                TypeIncompatibiliteMatiereClasse AExistante);

} // namespace vsm
