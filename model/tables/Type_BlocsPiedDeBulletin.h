#pragma once
// The footer blocks of a report card and their captions.

#include "model/tables/decl/Bulletins.h"

#include <QtCore/QString>

namespace vsm {

// The caption of a footer block ("Vie scolaire", "Orientations", ...); ATexte
// is left as it is for a value out of range.
void LibelleBlocPiedDeBulletin(TypeBlocsPiedDeBulletin AValeur, QString& ATexte);

} // namespace vsm
