#pragma once
// The category of a letter, e-mail or SMS, with its caption, and the checked
// conversion of an enumeration value into the integer a record stores.

#include "model/tables/decl/Messages.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// The ordinal of AValeur, a value of the type ATypeInfo describes. Raises
// EConvertError when that type is not an enumeration, ERangeError when the
// value lies outside its bounds.
uint32_t EnumereVersCardinal(int64_t AValeur, const TTypeInfo& ATypeInfo);

inline uint32_t CategorieMessageVersCardinal(TypeCategorieMessage ACategorie) {
    return EnumereVersCardinal(ACategorie, TypeInfoTypeCategorieMessage);
}

// A stored integer read back as a category: its low byte.
inline TypeCategorieMessage CategorieMessageDeValeur(int32_t AValeur) { return TypeCategorieMessage(uint8_t(AValeur)); }

// The caption shown for a category; empty for a value outside the enumeration.
QString LibelleCategorieMessage(TypeCategorieMessage ACategorie);

} // namespace vsm
