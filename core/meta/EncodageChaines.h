#pragma once
// The text encodings a formatter writes strings in: the shared standard
// encodings of the platform. A formatter refers to one and never owns it.

#include "platform/rtl/Encodages.h"

namespace vsm {

using TEncodageChaines = TEncoding;

inline const TEncodageChaines* EncodageUTF8() { return TEncoding::UTF8(); }
// UTF-16, least significant byte first.
inline const TEncodageChaines* EncodageUTF16() { return TEncoding::Unicode(); }
// Windows-1252, the system's 8-bit code page.
inline const TEncodageChaines* EncodageAnsi() { return TEncoding::Default(); }

// Windows-1252 conversions of a single text.
inline QByteArray VersAnsi(const QString& ATexte) { return TEncoding::Default()->GetBytes(ATexte); }
inline QString DepuisAnsi(const char* AOctets, qsizetype ATaille) {
    return TEncoding::Default()->GetString(AOctets, ATaille);
}

} // namespace vsm
