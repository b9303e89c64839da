#include "core/journal/ChainesRessources.h"

namespace vsm {

namespace {
TypeTraducteurRessources gTraducteur = nullptr;
}

QString ChargerChaineRessource(const TChaineRessource& AChaine) {
    const QString texte = QString::fromUtf16(AChaine.Texte);
    if (!gTraducteur)
        return texte;
    try {
        return gTraducteur(AChaine.Nom, texte);
    } catch (...) {
        // A translator that fails must never hide the text itself.
        return texte;
    }
}

TypeTraducteurRessources PoserTraducteurRessources(TypeTraducteurRessources ATraducteur) {
    const TypeTraducteurRessources precedent = gTraducteur;
    gTraducteur = ATraducteur;
    return precedent;
}

} // namespace vsm
