#include "model/tables/Type_EtatAttestation.h"

namespace vsm {

namespace {

const QString& LibelleDelivree() {
    static const QString t = QStringLiteral("Délivrée");
    return t;
}
const QString& LibelleNonDelivree() {
    static const QString t = QStringLiteral("Non délivrée");
    return t;
}

} // namespace

QString LibelleEtatAttestation(Type3Etats AEtat) {
    switch (AEtat) {
    case TE_Oui:
        return LibelleDelivree();
    case TE_Non:
        return LibelleNonDelivree();
    default:
        return QStringLiteral("Non renseigné");
    }
}

Type3Etats EtatAttestationDeLibelle(const QString& ALibelle) {
    if (ALibelle == LibelleDelivree())
        return TE_Oui;
    if (ALibelle == LibelleNonDelivree())
        return TE_Non;
    return TE_Inconnu;
}

} // namespace vsm
