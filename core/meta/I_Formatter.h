#pragma once
// The three interfaces through which every serialisable value is written and
// read. A caller never touches the stream: it calls the typed operations in an
// agreed order and the reader calls the matching reads in the same order.
//
// Every write and read answers the count of bytes it put or took (prefixes
// included), or -1 when the stream refused them and the raise-errors flag is
// clear.

#include "core/meta/FormatSerialisation.h"
#include "core/meta/TypeInfo.h"
#include "platform/rtl/Interface.h"

#include <QtCore/QString>
#include <cstdint>

namespace vsm {

class TFlux;
class TEncoding;
using TEncodageChaines = TEncoding;

// What a formatter holds for its callers; it never looks into it.
struct IContexteSerialisation : IInterface {
    static constexpr TGUID IID = "{665A926C-FCCC-4A68-93AB-744271BB08A1}"_guid;
};

struct IFormatterTypesSimples : IInterface {
    static constexpr TGUID IID = "{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}"_guid;

    virtual int32_t EcrireBooleen(bool AValeur) = 0;
    virtual int32_t LireBooleen(bool& AValeur) = 0;
    virtual int32_t EcrireCaractere(char16_t AValeur) = 0;
    virtual int32_t LireCaractere(char16_t& AValeur) = 0;
    virtual int32_t EcrireShortInt(int8_t AValeur) = 0;
    virtual int32_t LireShortInt(int8_t& AValeur) = 0;
    virtual int32_t EcrireSmallInt(int16_t AValeur) = 0;
    virtual int32_t LireSmallInt(int16_t& AValeur) = 0;
    virtual int32_t EcrireInteger(int32_t AValeur) = 0;
    virtual int32_t LireInteger(int32_t& AValeur) = 0;
    virtual int32_t EcrireInt64(int64_t AValeur) = 0;
    virtual int32_t LireInt64(int64_t& AValeur) = 0;
    virtual int32_t EcrireEntier(int32_t AValeur) = 0;
    virtual int32_t LireEntier(int32_t& AValeur) = 0;
    virtual int32_t EcrireByte(uint8_t AValeur) = 0;
    virtual int32_t LireByte(uint8_t& AValeur) = 0;
    virtual int32_t EcrireWord(uint16_t AValeur) = 0;
    virtual int32_t LireWord(uint16_t& AValeur) = 0;
    virtual int32_t EcrireCardinal(uint32_t AValeur) = 0;
    virtual int32_t LireCardinal(uint32_t& AValeur) = 0;
    virtual int32_t EcrireEntierNonSigne(uint32_t AValeur) = 0;
    virtual int32_t LireEntierNonSigne(uint32_t& AValeur) = 0;
    virtual int32_t EcrireSingle(float AValeur) = 0;
    virtual int32_t LireSingle(float& AValeur) = 0;
    virtual int32_t EcrireDouble(double AValeur) = 0;
    virtual int32_t LireDouble(double& AValeur) = 0;
    virtual int32_t EcrireExtended(long double AValeur) = 0;
    virtual int32_t LireExtended(long double& AValeur) = 0;
    virtual int32_t EcrireReel(double AValeur) = 0;
    virtual int32_t LireReel(double& AValeur) = 0;
    virtual int32_t EcrireDateHeure(TDateTime AValeur) = 0;
    virtual int32_t LireDateHeure(TDateTime& AValeur) = 0;
    virtual int32_t EcrireChaine(const QString& AValeur) = 0;
    virtual int32_t LireChaine(QString& AValeur) = 0;
    virtual int32_t EcrireClasse(const TClassInfo* AClasse) = 0;
    virtual int32_t LireClasse(const TClassInfo*& AClasse) = 0;
    virtual int32_t EcrireGuid(const TGUID& AValeur) = 0;
    virtual int32_t LireGuid(TGUID& AValeur) = 0;
    virtual int32_t EcrireTampon(const void* ATampon, int32_t ATaille) = 0;
    virtual int32_t LireTampon(void* ATampon, int32_t ATaille) = 0;
    // A variable of any supported type, given by its address and its type descriptor.
    virtual int32_t EcrireValeur(const void* AValeur, const TTypeInfo* ATypeInfo) = 0;
    virtual int32_t LireValeur(void* AValeur, const TTypeInfo* ATypeInfo) = 0;
    virtual int32_t DebutEcritureBloc(const QString& ANom) = 0;
    virtual int32_t DebutLectureBloc(const QString& ANom) = 0;
    virtual int32_t FinEcritureBloc() = 0;
    virtual int32_t FinLectureBloc() = 0;
    virtual TFlux* Flux() = 0;
    virtual const TEncodageChaines* GetEncodage() = 0;
    virtual void SetEncodage(const TEncodageChaines* AEncodage) = 0;
    virtual bool GetLeverExceptions() = 0;
    virtual void SetLeverExceptions(bool AValeur) = 0;
};

struct IFormatter : IFormatterTypesSimples {
    static constexpr TGUID IID = "{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}"_guid;

    virtual IPtr<IContexteSerialisation> GetContexte() = 0;
    virtual void SetContexte(IPtr<IContexteSerialisation> AContexte) = 0;
    // Writes the object's class name then what the format writes of it; null writes "NIL".
    virtual void EcrireInterface(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
    // Reads a class name, creates an object of that class and lets the format fill it.
    // A counted object comes back freeing itself at its last release; an object that
    // is not counted (an exception, a serialisable stream) belongs to the caller
    // (see LibererObjetLu).
    virtual IPtr<IInterface> LireInterface(TypeClasseFormatSerialisation AFormat) = 0;
    virtual void EcrireObjet(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
    // The same, but the object comes back owned by the caller: a counted object
    // is not freed by its last release and must be destroyed (Liberer).
    virtual IInterface* LireObjet(TypeClasseFormatSerialisation AFormat) = 0;
};

struct IBinaryFormatter : IFormatter {
    static constexpr TGUID IID = "{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}"_guid;

    int32_t EcrireTampon(const void* ATampon, int32_t ATaille) override = 0;
    int32_t LireTampon(void* ATampon, int32_t ATaille) override = 0;
    // An embedded stream: its size, then its whole content from its start.
    virtual int32_t EcrireFlux(TFlux* AFlux) = 0;
    // Reads an embedded stream into AFlux at its position.
    virtual int32_t LireFlux(TFlux* AFlux) = 0;
};

// Objects that reference counting does not free (exceptions, serialisable
// streams): whoever reads one destroys it through this interface.
struct IObjetPossede : IInterface {
    static constexpr TGUID IID = "{3C0D5E8A-6B21-4F7E-9A54-1E2B7C8D9F03}"_guid;
    virtual void DetruireObjet() = 0;
};

// Drops an object that came back from a read: the reference is released and an
// object that counting does not free is destroyed.
void LibererObjetLu(IPtr<IInterface>& AObjet);

} // namespace vsm
