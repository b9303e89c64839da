#include "store/commands/Serveur.h"

#include "core/objects/DictionnaireExtensions.h"

namespace vsm {

void GetServeur(IPtr<IServeur>& AServeur) { AServeur = Extension<IServeur>(); }

} // namespace vsm
