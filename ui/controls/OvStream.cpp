#include "ui/controls/OvStream.h"

#include "core/meta/EncodageChaines.h"
#include "core/meta/Flux.h"
#include "core/meta/TypeInfo.h"

namespace vsm {

bool VerifierValeurType(const void* AValeur, const TTypeInfo* ATypeInfo) {
    if (!AValeur || !ATypeInfo)
        return true;
    const auto* octets = static_cast<const uint8_t*>(AValeur);
    switch (ATypeInfo->Kind) {
    case tkEnumeration: {
        const int64_t v = octets[0];
        return v >= ATypeInfo->MinValue && v <= ATypeInfo->MaxValue;
    }
    case tkSet: {
        const TTypeInfo* element = ATypeInfo->TypeElement;
        if (!element || element->Kind != tkEnumeration)
            return true;
        const int32_t bits = std::min<int32_t>(ATypeInfo->Taille * 8, 256);
        for (int32_t b = 0; b < bits; ++b)
            if ((octets[b / 8] >> (b % 8)) & 1)
                if (b < element->MinValue || b > element->MaxValue)
                    return false;
        return true;
    }
    default:
        return true;
    }
}

bool TOvStream::EcrireDansStream(TFlux* AStream, const void* ABuffer, int32_t ATaille) {
    IPtr<TBinaryFormatterWithSize> formatter(Creer<TBinaryFormatterWithSize>(EncodageUTF8(), true, AStream, false));
    return formatter->EcrireTampon(ABuffer, ATaille) >= 0;
}

bool TOvStream::LireDansStream(TFlux* AStream, void* ABuffer, int32_t ATaille, const TTypeInfo* ATypeInfo) {
    IPtr<TBinaryFormatterWithSize> formatter(Creer<TBinaryFormatterWithSize>(EncodageUTF8(), true, AStream, false));
    if (formatter->LireTampon(ABuffer, ATaille) < 0)
        return false;
    return !ATypeInfo || VerifierValeurType(ABuffer, ATypeInfo);
}

bool TOvStreamInfo::EcrireDonnee(const void* ABuffer, int32_t ATaille) { return EcrireTampon(ABuffer, ATaille) >= 0; }

void TOvStreamInfo::LireDonnee(void* ABuffer, int32_t ATaille) { LireTampon(ABuffer, ATaille); }

} // namespace vsm
