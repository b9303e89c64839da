#pragma once
// ASCII folding: letters lose their accents ("é" -> "e"), ligatures are spelt
// out ("œ" -> "oe", "ß" -> "ss") and typographic punctuation becomes its ASCII
// form. Characters with no ASCII form are kept as they are.

#include <QtCore/QString>

namespace vsm {

QString ReplierEnAscii(const QString& ATexte);

} // namespace vsm
