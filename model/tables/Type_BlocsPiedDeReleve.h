#pragma once
// The footer blocks of a grade transcript, their captions and their look.

#include "model/tables/decl/MaquettesReleve.h"

#include <QtCore/QString>

namespace vsm {

// The look of each footer block, indexed by TypeBlocsPiedDeReleve.
using TypeParamEsthetiqueReleve = TypeEsthetiqueReleve[BPR_Appreciation + 1];

// "Vie scolaire" or "Appréciations du conseil de classe"; ATexte is left as it
// is for any other value.
void LibelleBlocPiedDeReleve(TypeBlocsPiedDeReleve AValeur, QString& ATexte);

} // namespace vsm
