#include "services/structure/ServiceAmb_GestionRessourcesDeleve.h"

namespace vsm {

void DeclarerExceptionsGestionRessourcesDeleve() {
    for (const TClasseExceptionSerialisable* c : {
             &EErreurDatesIncoherentes::Classe,
             &EErreurSansClasse::Classe,
             &EErreurClasse::Classe,
         })
        EExceptionSerialisable::DeclarerMetaInfoClasse(c);
}

} // namespace vsm
