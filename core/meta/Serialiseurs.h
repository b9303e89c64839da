#pragma once
// Built-in serializers: each writes the value at AContenu through the matching
// formatter operation (mSerialise) or reads into it (mDeserialise), and answers
// the formatter's count.

#include "core/meta/TypeInfo.h"
#include "core/objects/ClasseFinalisable.h"

namespace vsm {

class TBaseSerialiseur : public TClasseNonInstanciable {
public:
    static int32_t SerialiserBool(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserChar(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserShortInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserSmallInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserLongInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserInt64(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserInteger(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserByte(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserWord(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserLongWord(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserSingle(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserDouble(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    // The value is held as long double; the wire carries 10 bytes.
    static int32_t SerialiserExtended(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserReal(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserString(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserTClass(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserGUID(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    // A TShortString travels as a UTF-16 string; reading keeps the first 255 characters.
    static int32_t SerialiserShortString(TypeModeSerialisation AMode, void* AContenu,
                                         IFormatterTypesSimples* AFormatter);
};

} // namespace vsm
