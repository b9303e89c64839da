#pragma once
// An XML document kept compressed in memory: its text as UTF-16 little-endian
// bytes, compressed with zlib (deflate in the zlib wrapper, default level).
// An empty buffer stands for no document.

#include "platform/rtl/Exceptions.h"
#include "platform/xml/DocumentXml.h"

#include <QtCore/QByteArray>

namespace vsm {

// A buffer that does not hold a compressed document.
VSM_EXCEPTION(EXMLCompresseInvalide, Exception)

class TypeXMLCompresse {
public:
    void Clear() { FBuffer.clear(); }
    bool EstVide() const { return FBuffer.isEmpty(); }

    // A new document: the stored one (white space kept), or, for an empty
    // buffer, one holding only the declaration <?xml version="1.0" encoding="UTF-8"?>.
    // Raises EXMLCompresseInvalide when the buffer cannot be read back.
    void ChargerDocumentXML(xml::TDocument& ADocument) const;
    // Stores the document's text; a document without root element empties the buffer.
    void EnregistrerDocumentXML(const xml::TDocument& ADocument);

    // The compressed bytes, as stored.
    const QByteArray& Buffer() const { return FBuffer; }
    void SetBuffer(const QByteArray& ABuffer) { FBuffer = ABuffer; }

    friend bool operator==(const TypeXMLCompresse& A, const TypeXMLCompresse& B) { return A.FBuffer == B.FBuffer; }

private:
    QByteArray FBuffer;
};

} // namespace vsm
