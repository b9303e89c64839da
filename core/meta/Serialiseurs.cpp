#include "core/meta/Serialiseurs.h"

#include "core/meta/Comparateurs.h"
#include "core/meta/I_Formatter.h"

#include <cstring>

namespace vsm {

namespace {

template <class T, int32_t (IFormatterTypesSimples::*Ecrire)(T), int32_t (IFormatterTypesSimples::*Lire)(T&)>
int32_t Serialiser(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
    if (AMode == mSerialise) {
        T v;
        std::memcpy(&v, AContenu, sizeof v);
        return (AFormatter->*Ecrire)(v);
    }
    T v{};
    int32_t r = (AFormatter->*Lire)(v);
    if (r >= 0)
        std::memcpy(AContenu, &v, sizeof v);
    return r;
}

using F = IFormatterTypesSimples;

} // namespace

int32_t TBaseSerialiseur::SerialiserBool(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    if (AMode == mSerialise)
        return AF->EcrireBooleen(*static_cast<const uint8_t*>(AContenu) != 0);
    bool v = false;
    int32_t r = AF->LireBooleen(v);
    if (r >= 0)
        *static_cast<uint8_t*>(AContenu) = v ? 1 : 0;
    return r;
}

int32_t TBaseSerialiseur::SerialiserChar(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<char16_t, &F::EcrireCaractere, &F::LireCaractere>(AMode, AContenu, AF);
}
int32_t TBaseSerialiseur::SerialiserShortInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<int8_t, &F::EcrireShortInt, &F::LireShortInt>(AMode, AContenu, AF);
}
int32_t TBaseSerialiseur::SerialiserSmallInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<int16_t, &F::EcrireSmallInt, &F::LireSmallInt>(AMode, AContenu, AF);
}
int32_t TBaseSerialiseur::SerialiserLongInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<int32_t, &F::EcrireInteger, &F::LireInteger>(AMode, AContenu, AF);
}
int32_t TBaseSerialiseur::SerialiserInt64(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<int64_t, &F::EcrireInt64, &F::LireInt64>(AMode, AContenu, AF);
}
int32_t TBaseSerialiseur::SerialiserInteger(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<int32_t, &F::EcrireInteger, &F::LireInteger>(AMode, AContenu, AF);
}
int32_t TBaseSerialiseur::SerialiserByte(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<uint8_t, &F::EcrireByte, &F::LireByte>(AMode, AContenu, AF);
}
int32_t TBaseSerialiseur::SerialiserWord(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<uint16_t, &F::EcrireWord, &F::LireWord>(AMode, AContenu, AF);
}
int32_t TBaseSerialiseur::SerialiserLongWord(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<uint32_t, &F::EcrireCardinal, &F::LireCardinal>(AMode, AContenu, AF);
}
int32_t TBaseSerialiseur::SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<uint32_t, &F::EcrireCardinal, &F::LireCardinal>(AMode, AContenu, AF);
}
int32_t TBaseSerialiseur::SerialiserSingle(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<float, &F::EcrireSingle, &F::LireSingle>(AMode, AContenu, AF);
}
int32_t TBaseSerialiseur::SerialiserDouble(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<double, &F::EcrireDouble, &F::LireDouble>(AMode, AContenu, AF);
}
int32_t TBaseSerialiseur::SerialiserExtended(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<long double, &F::EcrireExtended, &F::LireExtended>(AMode, AContenu, AF);
}
int32_t TBaseSerialiseur::SerialiserReal(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<double, &F::EcrireReel, &F::LireReel>(AMode, AContenu, AF);
}
int32_t TBaseSerialiseur::SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<double, &F::EcrireDateHeure, &F::LireDateHeure>(AMode, AContenu, AF);
}
int32_t TBaseSerialiseur::SerialiserGUID(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    if (AMode == mSerialise)
        return AF->EcrireGuid(*static_cast<const TGUID*>(AContenu));
    return AF->LireGuid(*static_cast<TGUID*>(AContenu));
}

int32_t TBaseSerialiseur::SerialiserString(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    QString& s = *static_cast<QString*>(AContenu);
    if (AMode == mSerialise)
        return AF->EcrireChaine(s);
    s.clear();
    return AF->LireChaine(s);
}

int32_t TBaseSerialiseur::SerialiserTClass(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AF) {
    return Serialiser<const TClassInfo*, &F::EcrireClasse, &F::LireClasse>(AMode, AContenu, AF);
}

int32_t TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation AMode, void* AContenu,
                                                IFormatterTypesSimples* AF) {
    TShortString& s = *static_cast<TShortString*>(AContenu);
    if (AMode == mSerialise)
        return AF->EcrireChaine(TexteShortString(s));
    QString texte;
    int32_t r = AF->LireChaine(texte);
    if (r >= 0)
        AffecterShortString(s, texte);
    return r;
}

} // namespace vsm
