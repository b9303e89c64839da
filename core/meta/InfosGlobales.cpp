#include "core/meta/InfosGlobales.h"

#include "core/meta/Comparateurs.h"
#include "core/meta/Serialiseurs.h"

#include <mutex>
#include <unordered_map>

namespace vsm {

namespace {

// One map per registry, filled with the built-in types' entries when first used.
// First lookups may come from several threads while field descriptors are built.
template <class TInfo>
class TCache {
public:
    template <class FCalcul>
    TInfo Obtenir(const TTypeInfo* AInfos, int32_t ASize, FCalcul ACalcul) {
        std::lock_guard<std::mutex> v(FVerrou);
        auto it = FValeurs.find(AInfos);
        if (it != FValeurs.end())
            return it->second;
        TInfo info = ACalcul(AInfos, ASize);
        FValeurs.emplace(AInfos, info);
        return info;
    }
    void Inscrire(const TTypeInfo* AInfos, TInfo AInfo) { FValeurs.emplace(AInfos, AInfo); }
    int Nombre() {
        std::lock_guard<std::mutex> v(FVerrou);
        return int(FValeurs.size());
    }

private:
    std::mutex FVerrou;
    std::unordered_map<const TTypeInfo*, TInfo> FValeurs;
};

TCache<TComparateur_>& CacheComparateurs() {
    static TCache<TComparateur_>* cache = [] {
        auto* c = new TCache<TComparateur_>;
        c->Inscrire(&TypeInfoCardinal, &TBaseComparer::ComparerCardinal);
        c->Inscrire(&TypeInfoTDateTime, &TBaseComparer::ComparerDate);
        c->Inscrire(&TypeInfoBoolean, &TBaseComparer::ComparerBoolean);
        c->Inscrire(&TypeInfoInteger, &TBaseComparer::ComparerInteger);
        c->Inscrire(&TypeInfoDouble, &TBaseComparer::ComparerReal);
        c->Inscrire(&TypeInfoWord, &TBaseComparer::ComparerWord);
        c->Inscrire(&TypeInfoChar, &TBaseComparer::ComparerChar);
        c->Inscrire(&TypeInfoAnsiChar, &TBaseComparer::ComparerAnsiChar);
        c->Inscrire(&TypeInfoInt64, &TBaseComparer::ComparerInt64);
        c->Inscrire(&TypeInfoTGUID, &TBaseComparer::ComparerTGUID);
        return c;
    }();
    return *cache;
}

TCache<TSerialiseur_>& CacheSerialiseurs() {
    static TCache<TSerialiseur_>* cache = [] {
        auto* c = new TCache<TSerialiseur_>;
        c->Inscrire(&TypeInfoCardinal, &TBaseSerialiseur::SerialiserCardinal);
        c->Inscrire(&TypeInfoTDateTime, &TBaseSerialiseur::SerialiserTDateTime);
        c->Inscrire(&TypeInfoBoolean, &TBaseSerialiseur::SerialiserBool);
        c->Inscrire(&TypeInfoInteger, &TBaseSerialiseur::SerialiserInteger);
        c->Inscrire(&TypeInfoDouble, &TBaseSerialiseur::SerialiserReal);
        c->Inscrire(&TypeInfoWord, &TBaseSerialiseur::SerialiserWord);
        c->Inscrire(&TypeInfoChar, &TBaseSerialiseur::SerialiserChar);
        c->Inscrire(&TypeInfoString, &TBaseSerialiseur::SerialiserString);
        return c;
    }();
    return *cache;
}

TCache<const TStringReprDecl*>& CacheStringRepr() {
    static auto* cache = new TCache<const TStringReprDecl*>;
    return *cache;
}

} // namespace

TComparateur_ TInfosGlobalesComparateurs::CalculerInfo(const TTypeInfo* AInfos, int32_t ASize) {
    if (!AInfos)
        return nullptr;
    if (AInfos->DefaultComparer)
        return AInfos->DefaultComparer;
    switch (AInfos->Kind) {
    case tkInteger:
        // Signed 1- and 2-byte integers compare signed, so that -1 sorts before 1.
        if (ASize == 1)
            return AInfos->OrdType == TOrdType::otSByte ? &TBaseComparer::ComparerShortInt
                                                        : &TBaseComparer::ComparerByte;
        if (ASize == 2)
            return AInfos->OrdType == TOrdType::otSWord ? &TBaseComparer::ComparerSmallInt
                                                        : &TBaseComparer::ComparerWord;
        if (ASize == 4)
            return &TBaseComparer::ComparerInteger;
        return nullptr;
    case tkChar:
        if (ASize == 2)
            return &TBaseComparer::ComparerChar;
        if (ASize == 1)
            return &TBaseComparer::ComparerAnsiChar;
        return nullptr;
    case tkEnumeration:
    case tkSet:
        return ASize == 1 ? &TBaseComparer::ComparerByte : nullptr;
    case tkFloat:
        return AInfos->FloatType == TFloatType::ftDouble && ASize == 8 ? &TBaseComparer::ComparerReal : nullptr;
    case tkString:
        // Only the full 255-character string: a shorter type's length byte could point past its value.
        return ASize == int32_t(sizeof(TShortString)) ? &TBaseComparer::ComparerShortTexte : nullptr;
    case tkClass:
        return &TBaseComparer::ComparerTObject;
    case tkUString:
        return &TBaseComparer::ComparerTexte;
    default:
        return nullptr;
    }
}

TSerialiseur_ TInfosGlobalesSerialiseurs::CalculerInfo(const TTypeInfo* AInfos, int32_t ASize) {
    if (!AInfos)
        return nullptr;
    if (AInfos->DefaultSerializer)
        return AInfos->DefaultSerializer;
    switch (AInfos->Kind) {
    case tkInteger:
        // Never more bytes than the value holds.
        if (ASize == 1)
            return AInfos->OrdType == TOrdType::otSByte ? &TBaseSerialiseur::SerialiserShortInt
                                                        : &TBaseSerialiseur::SerialiserByte;
        if (ASize == 2)
            return AInfos->OrdType == TOrdType::otSWord ? &TBaseSerialiseur::SerialiserSmallInt
                                                        : &TBaseSerialiseur::SerialiserWord;
        if (ASize == 4)
            return &TBaseSerialiseur::SerialiserInteger;
        return nullptr;
    case tkChar:
        return ASize == 2 ? &TBaseSerialiseur::SerialiserChar : nullptr;
    case tkFloat:
        switch (AInfos->FloatType) {
        case TFloatType::ftDouble:
            return ASize == 8 ? &TBaseSerialiseur::SerialiserReal : nullptr;
        case TFloatType::ftSingle:
            return ASize == 4 ? &TBaseSerialiseur::SerialiserSingle : nullptr;
        case TFloatType::ftExtended:
            return ASize == int32_t(sizeof(long double)) ? &TBaseSerialiseur::SerialiserExtended : nullptr;
        default:
            return nullptr;
        }
    case tkString:
        return ASize == int32_t(sizeof(TShortString)) ? &TBaseSerialiseur::SerialiserShortString : nullptr;
    case tkUString:
        return &TBaseSerialiseur::SerialiserString;
    default:
        return nullptr;
    }
}

const TStringReprDecl* TInfosGlobalesStringRepr::CalculerInfo(const TTypeInfo* AInfos, int32_t) {
    return AInfos ? AInfos->DefaultStringRepr : nullptr;
}

TComparateur_ TInfosGlobalesComparateurs::GetInfo(const TTypeInfo* AInfos, int32_t ASize) {
    return CacheComparateurs().Obtenir(AInfos, ASize, &CalculerInfo);
}
TSerialiseur_ TInfosGlobalesSerialiseurs::GetInfo(const TTypeInfo* AInfos, int32_t ASize) {
    return CacheSerialiseurs().Obtenir(AInfos, ASize, &CalculerInfo);
}
const TStringReprDecl* TInfosGlobalesStringRepr::GetInfo(const TTypeInfo* AInfos, int32_t ASize) {
    return CacheStringRepr().Obtenir(AInfos, ASize, &CalculerInfo);
}

int TInfosGlobalesComparateurs::NombreEntrees() { return CacheComparateurs().Nombre(); }
int TInfosGlobalesSerialiseurs::NombreEntrees() { return CacheSerialiseurs().Nombre(); }
int TInfosGlobalesStringRepr::NombreEntrees() { return CacheStringRepr().Nombre(); }

TComparateur_ ComparateurDuType(const TTypeInfo* AInfos, int32_t ASize) {
    return TInfosGlobalesComparateurs::GetInfo(AInfos, ASize);
}
TSerialiseur_ SerialiseurDuType(const TTypeInfo* AInfos, int32_t ASize) {
    return TInfosGlobalesSerialiseurs::GetInfo(AInfos, ASize);
}
const TStringReprDecl* StringReprDuType(const TTypeInfo* AInfos, int32_t ASize) {
    return TInfosGlobalesStringRepr::GetInfo(AInfos, ASize);
}

} // namespace vsm
