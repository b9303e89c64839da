#pragma once
// Serialisation formats: the ways one object can be written. A format is a
// class reference (a descriptor holding its two class-level operations), not
// an instance: the caller hands it to the formatter, and the format asks the
// object, through an interface of its own, to write or read itself that way.
// An object that does not know a way falls back to the complete way.

#include "core/meta/TypeInfo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Interface.h"

namespace vsm {

struct IFormatter;

// A class-level operation that only a derived class gives.
VSM_EXCEPTION(EAbstractError, Exception)

struct TInfoFormatSerialisation;
using TypeClasseFormatSerialisation = const TInfoFormatSerialisation*;

// The class reference of a format: AFormat is the format the operation was called on.
struct TInfoFormatSerialisation : TClassInfo {
    void (*Serialiser)(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter);
    void (*Deserialiser)(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter);
};

// Calls the format's class-level operations (the format passes itself on).
void Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter);
void Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter);

struct IFSComplet : IInterface {
    static constexpr TGUID IID = "{F6766612-2D48-4121-A057-46E58AF0585A}"_guid;
    virtual void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSTraceInfoInvocation : IInterface {
    static constexpr TGUID IID = "{D4A6F564-CD4E-408B-98B6-96CCB6025934}"_guid;
    virtual void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSJustePourTailleMemoire : IInterface {
    static constexpr TGUID IID = "{DBEA9D74-394D-432C-9693-05C901AE209B}"_guid;
    virtual void SerialiserJustePourTailleMemoire(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserJustePourTailleMemoire(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSElements : IInterface {
    static constexpr TGUID IID = "{AAFF827C-3801-422D-9B48-C8EE525F3E50}"_guid;
    virtual void SerialiserElements(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserElements(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

// The abstract base: calling it raises EAbstractError.
extern const TInfoFormatSerialisation TCustomFormatSerialisation;
// The complete way (IFSComplet); an object without it is neither written nor read.
extern const TInfoFormatSerialisation TFSComplet;
// The trace of a service call (IFSTraceInfoInvocation); writing falls back to the
// complete way, reading never reads anything.
extern const TInfoFormatSerialisation TFSTraceInfoInvocation;
// As far as the size in memory requires (IFSJustePourTailleMemoire), else complete.
extern const TInfoFormatSerialisation TFSJustePourTailleMemoire;
// As its elements (IFSElements), else complete.
extern const TInfoFormatSerialisation TFSElements;

// Declares the formats' entries in the meta-information registry.
void DeclarerFormatsSerialisation();

} // namespace vsm
