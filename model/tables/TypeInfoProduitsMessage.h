#pragma once
// The field description of the products of the family that use a message
// template: a one-byte set of the products POV_AMBERON .. POV_SN, bit n for the
// product of value n.

#include "core/meta/TypeInfo.h"
#include "core/options/Type_ProduitOrvandel.h"

namespace vsm {

namespace detail {
inline constexpr const char* NomsTypeProduitOrvandel[] = {"POV_NONASSIGNE", "POV_AMBERON", "POV_TEV",
                                                          "POV_KORVANE",    "POV_SN",      "POV_BASEUTILISATEUR",
                                                          "POV_CSTEST",     "POV_OUTIL"};
} // namespace detail

// The products that exchange messages: the values 1 to 4 of the products, named as they are.
inline constexpr TTypeInfo TypeInfoTypeProduitMessage{.Kind = tkEnumeration,
                                                      .Nom = "TypeProduitMessage",
                                                      .Taille = int32_t(sizeof(TypeProduitMessage)),
                                                      .OrdType = TOrdType::otUByte,
                                                      .MinValue = TypeProduitMessageMin,
                                                      .MaxValue = TypeProduitMessageMax,
                                                      .NomsValeurs = detail::NomsTypeProduitOrvandel};

inline constexpr TTypeInfo TypeInfoTypeProduitsMessage{.Kind = tkSet,
                                                       .Nom = "TypeProduitsMessage",
                                                       .Taille = int32_t(sizeof(TypeProduitsMessage)),
                                                       .OrdType = TOrdType::otUByte,
                                                       .MinValue = TypeProduitMessageMin,
                                                       .MaxValue = TypeProduitMessageMax,
                                                       .TypeElement = &TypeInfoTypeProduitMessage,
                                                       .TailleElement = 1};

} // namespace vsm
