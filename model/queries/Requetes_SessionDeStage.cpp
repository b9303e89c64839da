#include "model/queries/Requetes_SessionDeStage.h"

#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_DatesSession.h"
#include "model/tables/TableAmb_SessionDeStage.h"

#include <vector>

namespace vsm {

TRequetesSessionDeStage::TRequetesSessionDeStage(TBaseXi* ABase, TXiSessionDeStage* AXiSessionDeStage,
                                                 TXiDatesSession* AXiDatesSession,
                                                 TParametresAnnee* AParametresAnnee)
    : TRequetesXi(ABase), FXiSessionDeStage(AXiSessionDeStage), FXiDatesSession(AXiDatesSession),
      FParametresAnnee(AParametresAnnee) {}

TIntervalDatetimeDynArray TRequetesSessionDeStage::PeriodesDeSession(uint32_t ASession) const {
    std::vector<TypeIntervalDateTime> periodes;
    if (ASession != 0) {
        TypeDatesSession cle;
        cle.NumeroSession = ASession;
        for (uint32_t n : FXiDatesSession->IndexNumeroSessionDateDebut()->ChercherNumeros(cle, 1))
            if (const TypeDatesSession* d = FXiDatesSession->Contenu(n)) {
                TypeIntervalDateTime i;
                i.Initialiser(d->DateDebut, d->DateFin);
                periodes.push_back(i);
            }
    }
    return TIntervalDatetimeDynArray(std::span<const TypeIntervalDateTime>(periodes));
}

TIntervalDatetimeDynArray TRequetesSessionDeStage::PeriodesDeSessionDeLAnnee(uint32_t ASession) const {
    const TDateTime debutAnnee = FParametresAnnee->PremiereDate();
    std::vector<TypeIntervalDateTime> periodes;
    for (const TypeIntervalDateTime& p : PeriodesDeSession(ASession))
        if (p.DateFin > debutAnnee)
            periodes.push_back(p);
    return TIntervalDatetimeDynArray(std::span<const TypeIntervalDateTime>(periodes));
}

void TRequetesSessionDeStage::SessionsCommenceesAvant(TDateTime ADate, TCardinalDynArray& ASessions) const {
    TypeEnsembleCardinal sessions;
    for (uint32_t s : FXiSessionDeStage->Numeros())
        for (const TypeIntervalDateTime& p : PeriodesDeSessionDeLAnnee(s))
            if (p.DateDebut < ADate) {
                sessions.Add(s);
                break;
            }
    ASessions = sessions.Items();
}

void TRequetesSessionDeStage::SessionsFinissantApres(TDateTime ADate, TCardinalDynArray& ASessions) const {
    TypeEnsembleCardinal sessions;
    for (uint32_t s : FXiSessionDeStage->Numeros())
        for (const TypeIntervalDateTime& p : PeriodesDeSessionDeLAnnee(s))
            if (p.DateFin > ADate) {
                sessions.Add(s);
                break;
            }
    ASessions = sessions.Items();
}

} // namespace vsm
