#pragma once
// The three process-wide registries that give, for a type descriptor, its
// compare function, its serializer and its string representation. The first
// answer for a type is worked out once (the type's own declarations, then its
// kind) and kept, "none" included.

#include "core/meta/TypeInfo.h"
#include "core/objects/ClasseFinalisable.h"

namespace vsm {

class TInfosGlobalesComparateurs : public TClasseNonInstanciable {
public:
    static TComparateur_ GetInfo(const TTypeInfo* AInfos, int32_t ASize);
    static TComparateur_ CalculerInfo(const TTypeInfo* AInfos, int32_t ASize);
    // Number of types whose answer is kept (for tests and diagnostics).
    static int NombreEntrees();
};

class TInfosGlobalesSerialiseurs : public TClasseNonInstanciable {
public:
    static TSerialiseur_ GetInfo(const TTypeInfo* AInfos, int32_t ASize);
    static TSerialiseur_ CalculerInfo(const TTypeInfo* AInfos, int32_t ASize);
    static int NombreEntrees();
};

class TInfosGlobalesStringRepr : public TClasseNonInstanciable {
public:
    static const TStringReprDecl* GetInfo(const TTypeInfo* AInfos, int32_t ASize);
    static const TStringReprDecl* CalculerInfo(const TTypeInfo* AInfos, int32_t ASize);
    static int NombreEntrees();
};

TComparateur_ ComparateurDuType(const TTypeInfo* AInfos, int32_t ASize);
TSerialiseur_ SerialiseurDuType(const TTypeInfo* AInfos, int32_t ASize);
const TStringReprDecl* StringReprDuType(const TTypeInfo* AInfos, int32_t ASize);

} // namespace vsm
