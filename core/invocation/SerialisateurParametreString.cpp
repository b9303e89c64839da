#include "core/invocation/SerialisateurParametreString.h"

namespace vsm {

TConteneurParametre* TSerialisateurParametreString::CreerConteneur(const QString& ANom) {
    return new TConteneurParametreString(ANom);
}

// Counted values are always assigned: a place always holds a valid string.
void TSerialisateurParametreString::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
    *static_cast<QString*>(APtrDst) = *static_cast<const QString*>(APtrSrc);
}

void TSerialisateurParametreString::ReinitialiserMemoire(void* APtrValeur, bool) {
    *static_cast<QString*>(APtrValeur) = QString();
}

void TSerialisateurParametreString::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool) {
    AFormateur->EcrireChaine(*static_cast<const QString*>(AConteneur->AdresseValeur()));
}

void TSerialisateurParametreString::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool) {
    AFormateur->LireChaine(*static_cast<QString*>(AConteneur->AdresseValeur()));
}

} // namespace vsm
