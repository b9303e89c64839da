#pragma once
// Display text of a result and its details.

#include "core/meta/Resultat.h"

namespace vsm {

// The message; then, when there are descendants, an empty line, "Détail :" and one line per descendant.
QString FormaterResultat(IResultat* AResultat);
// The message, then for each descendant: the separator, its title and CR LF (when asked and it has one), its message.
QString TexteDesResultats(IResultat* AResultat, bool AAvecTitres, const QString& ASeparateur);
// TexteDesResultats with CR LF followed by APrefixe as separator.
QString FormaterErreur(IResultat* AResultat, bool AAvecTitres, const QString& APrefixe);

} // namespace vsm
