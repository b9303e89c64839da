#pragma once
// The run-time description of a service interface, as the service generator
// emits it from the interface's declaration file: its name, GUID, operations
// (name, parameters with their types and flags, result type, calling
// convention) and its dispatch. Service descriptions are built from it.

#include "core/meta/TypeInfo.h"
#include "core/objects/ConcentrateurDInterface.h"

#include <cstdint>
#include <span>

namespace vsm {

// Parameter flags of a declaration.
enum TypeDrapeauParametre : uint8_t {
    pfVar = 1 << 0,     // var: in and out, by reference
    pfConst = 1 << 1,   // const
    pfOut = 1 << 2,     // out
    pfArray = 1 << 3,   // open array ("array of T"): Type is the element type
    pfAddress = 1 << 4, // by address
};

enum class TypeConventionAppel : uint8_t { ccStdCall, ccSafeCall };

struct TInfoTypeParametre {
    const char* Nom;
    const TTypeInfo* Type;
    uint8_t Drapeaux = 0;
    // Interface-typed parameters: the interface's GUID (type descriptors carry none).
    const TGUID* GuidInterface = nullptr;
};

struct TInfoTypeOperation {
    const char* Nom;
    std::span<const TInfoTypeParametre> Parametres;
    const TTypeInfo* Resultat = nullptr; // null for a procedure
    const TGUID* GuidResultat = nullptr; // an interface result's GUID
    TypeConventionAppel Convention = TypeConventionAppel::ccStdCall;
};

struct TInfoTypeInterface {
    const char* Nom;
    TGUID IID;
    // The ancestor interface whose operations come first; null when it is the invokable base.
    const TInfoTypeInterface* Parent;
    std::span<const TInfoTypeOperation> Operations;
    const TDispatchInterface* Dispatch;
};

// The description of a generated interface I (I::InfoType()).
template <class I>
const TInfoTypeInterface* InfoTypeInterface() {
    return I::InfoType();
}

} // namespace vsm
