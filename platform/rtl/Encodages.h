#pragma once
// Text encodings: UTF-8, UTF-16 (little and big endian), Windows-1252 (the
// "ANSI" code page), the DOS code pages 437 and 850, and ASCII (20127).
// Encoding replaces what the target cannot hold: first by the character's
// ASCII folding when that fits, else by "?". The shared standard encodings
// live for the whole program; GetEncoding hands out a new one the caller frees.

#include "platform/rtl/Exceptions.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace vsm {

VSM_EXCEPTION(EEncodingError, Exception)

class TEncoding {
public:
    virtual ~TEncoding();
    TEncoding(const TEncoding&) = delete;
    TEncoding& operator=(const TEncoding&) = delete;

    virtual QByteArray GetBytes(const QString& ATexte) const = 0;
    virtual QString GetString(const QByteArray& AOctets) const = 0;
    QString GetString(const char* AOctets, qsizetype ATaille) const {
        return GetString(QByteArray::fromRawData(AOctets, ATaille));
    }
    // The byte-order mark written before a text in this encoding (may be empty).
    virtual QByteArray GetPreamble() const { return QByteArray(); }
    virtual bool IsSingleByte() const { return false; }
    int CodePage() const { return FCodePage; }
    QString EncodingName() const;

    static TEncoding* UTF8();
    static TEncoding* Unicode(); // UTF-16 little endian
    static TEncoding* BigEndianUnicode();
    static TEncoding* Default(); // Windows-1252
    static TEncoding* ANSI() { return Default(); }
    static TEncoding* ASCII(); // 20127

    // A new encoding for the code page (65001, 1200, 1201, 1252, 437, 850,
    // 20127); EEncodingError for others.
    static TEncoding* GetEncoding(int ACodePage);
    static bool IsStandardEncoding(const TEncoding* AEncoding);
    // Frees AEncoding unless it is a standard one, and sets it to null.
    static void FreeEncoding(TEncoding*& AEncoding);

    // With AEncoding null: the encoding whose byte-order mark starts the
    // buffer (UTF-8, UTF-16 LE or BE), else ADefaut (Default() when null);
    // answers the length of the mark (0 without one). With AEncoding set:
    // the length of its mark when the buffer starts with it, else 0.
    static int GetBufferEncoding(const QByteArray& ABuffer, TEncoding*& AEncoding, TEncoding* ADefaut = nullptr);

protected:
    explicit TEncoding(int ACodePage) : FCodePage(ACodePage) {}

private:
    int FCodePage;
};

} // namespace vsm
