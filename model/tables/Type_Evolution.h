#pragma once
// The evolution mark entered with an appreciation and its one-character texts.

#include "model/tables/decl/Appreciations.h"

#include <QtCore/QString>

namespace vsm {

// "=" stable, "+" up, "-" down; any other text (empty, padded) is none.
TypeEvolution ChaineEnEvolution(const QString& AChaine);
// The text of an evolution; empty for none.
void EvolutionEnChaine(TypeEvolution AEvolution, QString& AChaine);

} // namespace vsm
