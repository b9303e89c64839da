#pragma once
// The descriptor of a compressed XML document held as a field of a table
// record: the document's compressed bytes, as one byte array, compared as
// byte arrays compare.

#include "core/calendar/Type_XMLCompresse.h"
#include "core/meta/TypeInfo.h"
#include "model/tables/Type_LoginChiffre.h"

#include <type_traits>

namespace vsm {

// The document holds nothing but its buffer, which therefore sits at its start.
static_assert(std::is_standard_layout_v<TypeXMLCompresse> && sizeof(TypeXMLCompresse) == sizeof(QByteArray));

namespace detail {
inline constexpr TChampType ChampsTypeXMLCompresse[] = {{"FBuffer", 0, &TypeInfoQByteArray}};
inline constexpr TComparateur_ ComparerXMLCompresse = [](const void* A, const void* B) {
    return ComparerQByteArray(&static_cast<const TypeXMLCompresse*>(A)->Buffer(),
                              &static_cast<const TypeXMLCompresse*>(B)->Buffer());
};
} // namespace detail

inline constexpr TTypeInfo TypeInfoTypeXMLCompresse{.Kind = tkRecord,
                                                    .Nom = "TypeXMLCompresse",
                                                    .Taille = int32_t(sizeof(TypeXMLCompresse)),
                                                    .Champs = detail::ChampsTypeXMLCompresse,
                                                    .DefaultComparer = detail::ComparerXMLCompresse};

} // namespace vsm
