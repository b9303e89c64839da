#pragma once
// Type descriptors. There is no reflection in the language, so every type that
// is described, compared, serialised or shown has one descriptor declared as
// data (an inline constexpr TTypeInfo). Registries key on the descriptor's
// address, never on its name.
//
// A record declares its fields with their offsets:
//   struct TPoint { int32_t X; int32_t Y; };
//   inline constexpr TChampType ChampsPoint[] = {{"X", offsetof(TPoint, X), &TypeInfoInteger},
//                                               {"Y", offsetof(TPoint, Y), &TypeInfoInteger}};
//   inline constexpr TTypeInfo TypeInfoPoint{.Kind = tkRecord, .Nom = "TPoint", .Taille = sizeof(TPoint),
//                                            .Champs = ChampsPoint};

#include "core/objects/Instanciateur.h"
#include "platform/rtl/Guid.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <cstdint>
#include <span>
#include <vector>

namespace vsm {

struct IFormatterTypesSimples;

// The 22 kinds of type, with their codes.
enum TTypeKind : uint8_t {
    tkUnknown = 0,
    tkInteger = 1,
    tkChar = 2,
    tkEnumeration = 3,
    tkFloat = 4,
    tkString = 5, // 8-bit length prefix, at most 255 characters
    tkSet = 6,
    tkClass = 7,
    tkMethod = 8,
    tkWChar = 9,
    tkLString = 10,
    tkWString = 11,
    tkVariant = 12,
    tkArray = 13,
    tkRecord = 14,
    tkInterface = 15,
    tkInt64 = 16,
    tkDynArray = 17,
    tkUString = 18,
    tkClassRef = 19,
    tkPointer = 20,
    tkProcedure = 21,
};
inline constexpr int NombreTypeKinds = 22;

// Short display name of a kind ("tkInteger"); "tkUnknown" for a code out of range.
const char* NomTypeKind(TTypeKind AKind);

// Storage of an ordinal value (integers, characters, enumerations, sets' members).
enum class TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum class TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

enum TypeModeSerialisation : uint8_t { mSerialise = 0, mDeserialise = 1 };

// Compares two values given by address: negative, 0 or positive.
using TComparateur_ = int32_t (*)(const void* A, const void* B);
// Writes (mSerialise) or reads (mDeserialise) the value at AContenu; answers the formatter's count.
using TSerialiseur_ = int32_t (*)(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);

// A type's string representation: its text, and the reverse (false when it cannot parse).
struct TStringReprDecl {
    const char* Nom;
    QString (*ToStringRepr)(const void* AContenu);
    bool (*FromStrinRepr)(void* AContenu, const QString& ARepr);
};
// The reverse that every representation gets unless it gives its own.
bool FromStrinReprParDefaut(void* AContenu, const QString& ARepr);

struct TTypeInfo;

// One field of a record type.
struct TChampType {
    const char* Nom;
    int32_t Offset;
    const TTypeInfo* Type; // may be null: the field is then described with no kind and size -1
};

// One dimension of a static array: its index type and bounds.
struct TDimensionType {
    const TTypeInfo* TypeIndex; // an enumeration names its positions; any other ordinal counts them
    int64_t Min;
    int64_t Max;
};

// How a dynamic array (a std::vector<T>) is measured, reached and resized.
struct TOperationsTableauDynamique {
    int64_t (*Longueur)(const void* ATableau);
    void* (*Elements)(void* ATableau);
    void (*Redimensionner)(void* ATableau, int64_t ALongueur);
};

template <class T>
inline constexpr TOperationsTableauDynamique OperationsVector = {
    [](const void* t) -> int64_t { return int64_t(static_cast<const std::vector<T>*>(t)->size()); },
    [](void* t) -> void* { return static_cast<std::vector<T>*>(t)->data(); },
    [](void* t, int64_t n) { static_cast<std::vector<T>*>(t)->resize(size_t(n)); },
};

// The same for a QByteArray of bytes.
inline constexpr TOperationsTableauDynamique OperationsQByteArray = {
    [](const void* t) -> int64_t { return int64_t(static_cast<const QByteArray*>(t)->size()); },
    [](void* t) -> void* { return static_cast<QByteArray*>(t)->data(); },
    [](void* t, int64_t n) { static_cast<QByteArray*>(t)->resize(qsizetype(n)); },
};

struct TTypeInfo {
    TTypeKind Kind = tkUnknown;
    const char* Nom = "";
    int32_t Taille = 0;
    // Integers, characters, enumerations: storage and range. Sets: range of the possible members.
    TOrdType OrdType = TOrdType::otSLong;
    int64_t MinValue = 0;
    int64_t MaxValue = 0;
    // Enumerations: the name of each ordinal from 0.
    std::span<const char* const> NomsValeurs = {};
    TFloatType FloatType = TFloatType::ftDouble;
    // Records: fields in declaration order.
    std::span<const TChampType> Champs = {};
    // Static arrays: dimensions; static and dynamic arrays, sets: element type and size.
    std::span<const TDimensionType> Dimensions = {};
    const TTypeInfo* TypeElement = nullptr;
    int32_t TailleElement = 0;
    const TOperationsTableauDynamique* TableauDynamique = nullptr;
    // Classes: the class descriptor.
    const TClassInfo* Classe = nullptr;
    // What the type declares for itself (each at most once).
    TComparateur_ DefaultComparer = nullptr;
    TSerialiseur_ DefaultSerializer = nullptr;
    const TStringReprDecl* DefaultStringRepr = nullptr;
};

// Root class references, so that every chain of class entries ends in "TObject".
inline constexpr TClassInfo ClasseTObject{"TObject", nullptr};
inline constexpr TClassInfo ClasseTObjetInterfacable{"TObjetInterfacable", &ClasseTObject};
inline constexpr TClassInfo ClasseTObjetInterfacableExtensible{"TObjetInterfacableExtensible",
                                                               &ClasseTObjetInterfacable};
inline constexpr TClassInfo ClasseTCustomInstanciateur{"TCustomInstanciateur", &ClasseTObjetInterfacable};
inline constexpr TClassInfo ClasseException{"Exception", &ClasseTObject};

// The 8-bit length-prefixed string (255 characters at most).
struct TShortString {
    uint8_t Longueur = 0;
    char Caracteres[255] = {};
};
static_assert(sizeof(TShortString) == 256);

using TDateTime = double;
using TBytes = std::vector<uint8_t>;

namespace detail {
inline constexpr const char* NomsBoolean[] = {"False", "True"};
} // namespace detail

inline constexpr TTypeInfo TypeInfoBoolean{.Kind = tkEnumeration,
                                           .Nom = "Boolean",
                                           .Taille = 1,
                                           .OrdType = TOrdType::otUByte,
                                           .MinValue = 0,
                                           .MaxValue = 1,
                                           .NomsValeurs = detail::NomsBoolean};
inline constexpr TTypeInfo TypeInfoShortInt{
    .Kind = tkInteger, .Nom = "ShortInt", .Taille = 1, .OrdType = TOrdType::otSByte, .MinValue = -128, .MaxValue = 127};
inline constexpr TTypeInfo TypeInfoByte{
    .Kind = tkInteger, .Nom = "Byte", .Taille = 1, .OrdType = TOrdType::otUByte, .MinValue = 0, .MaxValue = 255};
inline constexpr TTypeInfo TypeInfoSmallInt{.Kind = tkInteger,
                                            .Nom = "SmallInt",
                                            .Taille = 2,
                                            .OrdType = TOrdType::otSWord,
                                            .MinValue = -32768,
                                            .MaxValue = 32767};
inline constexpr TTypeInfo TypeInfoWord{
    .Kind = tkInteger, .Nom = "Word", .Taille = 2, .OrdType = TOrdType::otUWord, .MinValue = 0, .MaxValue = 65535};
inline constexpr TTypeInfo TypeInfoInteger{.Kind = tkInteger,
                                           .Nom = "Integer",
                                           .Taille = 4,
                                           .OrdType = TOrdType::otSLong,
                                           .MinValue = INT32_MIN,
                                           .MaxValue = INT32_MAX};
inline constexpr TTypeInfo TypeInfoCardinal{.Kind = tkInteger,
                                            .Nom = "Cardinal",
                                            .Taille = 4,
                                            .OrdType = TOrdType::otULong,
                                            .MinValue = 0,
                                            .MaxValue = UINT32_MAX};
inline constexpr TTypeInfo TypeInfoInt64{
    .Kind = tkInt64, .Nom = "Int64", .Taille = 8, .MinValue = INT64_MIN, .MaxValue = INT64_MAX};
inline constexpr TTypeInfo TypeInfoAnsiChar{
    .Kind = tkChar, .Nom = "AnsiChar", .Taille = 1, .OrdType = TOrdType::otUByte, .MinValue = 0, .MaxValue = 255};
inline constexpr TTypeInfo TypeInfoChar{
    .Kind = tkWChar, .Nom = "Char", .Taille = 2, .OrdType = TOrdType::otUWord, .MinValue = 0, .MaxValue = 65535};
inline constexpr TTypeInfo TypeInfoSingle{
    .Kind = tkFloat, .Nom = "Single", .Taille = 4, .FloatType = TFloatType::ftSingle};
inline constexpr TTypeInfo TypeInfoDouble{
    .Kind = tkFloat, .Nom = "Double", .Taille = 8, .FloatType = TFloatType::ftDouble};
// Held in memory as long double; on the wire always through the 10-byte codec.
inline constexpr TTypeInfo TypeInfoExtended{
    .Kind = tkFloat, .Nom = "Extended", .Taille = int32_t(sizeof(long double)), .FloatType = TFloatType::ftExtended};
inline constexpr TTypeInfo TypeInfoTDateTime{
    .Kind = tkFloat, .Nom = "TDateTime", .Taille = 8, .FloatType = TFloatType::ftDouble};
inline constexpr TTypeInfo TypeInfoCurrency{
    .Kind = tkFloat, .Nom = "Currency", .Taille = 8, .FloatType = TFloatType::ftCurr};
inline constexpr TTypeInfo TypeInfoString{.Kind = tkUString, .Nom = "string", .Taille = int32_t(sizeof(QString))};
inline constexpr TTypeInfo TypeInfoShortString{.Kind = tkString, .Nom = "ShortString", .Taille = 256};
namespace detail {
inline constexpr TDimensionType DimensionsD4[] = {{&TypeInfoInteger, 0, 7}};
inline constexpr TTypeInfo TypeInfoD4{.Kind = tkArray,
                                      .Nom = "array[0..7] of Byte",
                                      .Taille = 8,
                                      .Dimensions = DimensionsD4,
                                      .TypeElement = &TypeInfoByte,
                                      .TailleElement = 1};
inline constexpr TChampType ChampsTGUID[] = {
    {"D1", 0, &TypeInfoCardinal}, {"D2", 4, &TypeInfoWord}, {"D3", 6, &TypeInfoWord}, {"D4", 8, &TypeInfoD4}};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTGUID{.Kind = tkRecord, .Nom = "TGUID", .Taille = 16, .Champs = detail::ChampsTGUID};
inline constexpr TTypeInfo TypeInfoTBytes{.Kind = tkDynArray,
                                          .Nom = "TBytes",
                                          .Taille = int32_t(sizeof(TBytes)),
                                          .TypeElement = &TypeInfoByte,
                                          .TailleElement = 1,
                                          .TableauDynamique = &OperationsVector<uint8_t>};
// A class reference variable (const TClassInfo*).
inline constexpr TTypeInfo TypeInfoTClass{
    .Kind = tkClass, .Nom = "TClass", .Taille = int32_t(sizeof(const TClassInfo*))};

// The ordinal of an enumeration value stored on ATaille bytes (1, 2 or 4, unsigned),
// and its storing back; other sizes read 0 and store nothing.
uint32_t OrdinalStocke(const void* AValeur, int32_t ATaille);
void RangerOrdinalStocke(void* AValeur, int32_t ATaille, uint32_t AOrdinal);

} // namespace vsm
