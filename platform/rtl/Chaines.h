#pragma once
// Text helpers of the run time: trimming and case conversion.

#include <QtCore/QString>

namespace vsm {

// Remove the characters up to the space (controls and blanks) at either end.
QString Trim(const QString& ATexte);
QString TrimLeft(const QString& ATexte);
QString TrimRight(const QString& ATexte);

// Letters a-z / A-Z only.
QString UpperCase(const QString& ATexte);
QString LowerCase(const QString& ATexte);
// Every letter, accented ones included; the length never changes.
QString AnsiUpperCase(const QString& ATexte);
QString AnsiLowerCase(const QString& ATexte);

} // namespace vsm
