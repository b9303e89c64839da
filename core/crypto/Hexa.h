#pragma once
// Bytes written as text: two upper-case hexadecimal digits per byte, high
// nibble first.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace vsm {

// The 2 × ATaille characters of the bytes of ABuffer.
QString BinaireEnHexa(const void* ABuffer, qsizetype ATaille);
QString BinaireEnHexa(const QByteArray& AOctets);

// Reads exactly ATaille bytes from AHexa, which must hold 2 × ATaille upper-case
// digits. False on a length mismatch or at the first invalid digit (the bytes
// of the pairs before it have been written).
bool TryHexaEnBinaire(const QString& AHexa, void* ABuffer, qsizetype ATaille);
// The same, raising EConvertError "Valeur héxadécimale incorrecte" on failure.
void HexaEnBinaire(const QString& AHexa, void* ABuffer, qsizetype ATaille);

} // namespace vsm
