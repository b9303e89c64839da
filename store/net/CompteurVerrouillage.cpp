#include "store/net/CompteurVerrouillage.h"

#include <algorithm>
#include <limits>

namespace vsm {

TGestionCompteurVerrouillage::~TGestionCompteurVerrouillage() = default;

void TGestionCompteurVerrouillage::SignalerChangement(int32_t, uint32_t) {}

bool TGestionCompteurVerrouillage::IncCompteur(int32_t ADelta, uint32_t AIdConnexion) {
    const int64_t somme = int64_t(FCompteur) + ADelta;
    FCompteur = int32_t(std::clamp<int64_t>(somme, 0, std::numeric_limits<int32_t>::max()));
    const bool verrouille = FCompteur > 0;
    if (AIdConnexion != 0)
        SignalerChangement(ADelta, AIdConnexion);
    return verrouille;
}

TInfosRollbackCompteurVerrouillageSimple* TGestionCompteurVerrouillage::CreateInfosRollback() {
    return new TInfosRollbackCompteurVerrouillageSimple(this);
}

TInfosRollbackCompteurVerrouillageSimple::TInfosRollbackCompteurVerrouillageSimple(
    TGestionCompteurVerrouillage* ACompteurPere)
    : TInfosTransactionSupplementaire(QString::fromLatin1(NomInfos)), FCompteurPere(ACompteurPere),
      FValeur(ACompteurPere ? ACompteurPere->FCompteur : 0) {}

void TInfosRollbackCompteurVerrouillageSimple::Rollback(bool) {
    if (FCompteurPere)
        FCompteurPere->FCompteur = FValeur;
}

} // namespace vsm
