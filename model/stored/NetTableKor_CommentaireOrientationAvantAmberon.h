#pragma once
// The orientation comments of grades files before 20
// (model/stored/decl/TablesAvantAmberon.toml): read into a table the base
// holds only while such a file is converted, where the stored form of the
// current orientation table finds them.

#include "model/stored/decl/TablesAvantAmberon.h"

namespace vsm {

using TXiCommentaireOrientationKorAvantAmberon = TXiCommentaireOrientationKor;

void ApresInstanciationCommentaireOrientationKorAvantAmberon(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
