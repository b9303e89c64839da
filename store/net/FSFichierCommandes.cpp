#include "store/net/FSFichierCommandes.h"

#include "core/meta/FSParInterface.h"

namespace vsm {

constinit const TInfoFormatSerialisation TFSFichierCommandes = {
    {"TFSFichierCommandes", &TFSComplet},
    &SerialiserParInterface<IFSFichierCommandes, &IFSFichierCommandes::EcrireCommande>,
    &DeserialiserParInterface<IFSFichierCommandes, &IFSFichierCommandes::LireCommande>};

} // namespace vsm
