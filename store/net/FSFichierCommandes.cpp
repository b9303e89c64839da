#include "store/net/FSFichierCommandes.h"

namespace vsm {

namespace {

void CommandesSerialiser(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter) {
    if (IPtr<IFSFichierCommandes> i = Supports<IFSFichierCommandes>(AObjet))
        i->EcrireCommande(AFormatter, AFormat);
    else
        TFSComplet.Serialiser(AFormat, AObjet, AFormatter);
}

void CommandesDeserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter) {
    if (IPtr<IFSFichierCommandes> i = Supports<IFSFichierCommandes>(AObjet))
        i->LireCommande(AFormatter, AFormat);
    else
        TFSComplet.Deserialiser(AFormat, AObjet, AFormatter);
}

} // namespace

constinit const TInfoFormatSerialisation TFSFichierCommandes = {
    {"TFSFichierCommandes", &TFSComplet}, &CommandesSerialiser, &CommandesDeserialiser};

} // namespace vsm
