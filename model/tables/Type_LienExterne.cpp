#include "model/tables/Type_LienExterne.h"

namespace vsm {

void TypeLienExterne::Initialiser() {
    NatureDocument = DJ_Fichier;
    LibellePublie.clear();
    AdressePhysique.clear();
    NumeroFichierExterne = 0;
}

} // namespace vsm
