#include "model/stored/NetTableTev_PresidentConseilAvantAmberon.h"

#include "model/stored/NetTableAmb_IndisponibiliteParticipantConseil.h"
#include "model/stored/NetTableAvantAmberon.h"
#include "model/stored/NetTableTev_AutreParticipantConseilAvantAmberon.h"

namespace vsm {

void TNetPresidentConseilTEVAvantAMBERON::CompleterLecture(const TypeNetPresidentConseilTEVAvantAMBERON& ASource,
                                                           TypePresidentConseilAvantAmberon&, IPtr<IErreur>& AErreur,
                                                           uint8_t) {
    ConvertirParticipantConseilTEVAvantAmberon(
        *this, NomConvertisseurPresidentsConseilsTEV,
        ParticipantConseilTEVAvantAmberon(*this, ASource.Ident, ASource.IdentCivilite, ASource.Nom, ASource.Prenom,
                                          ASource.Fonction, ASource.IdentCoordonnees));
    AbandonnerArticleAvantAmberon(AErreur);
}

void ApresInstanciationPresidentConseilAvantAmberon(TNetBase* ANetBase, TNetXi* ANet) {
    PreparerTableAvantAmberon<TXiPresidentConseil>(TInstanciateurPresidentConseil::Description(), ANetBase, ANet);
}

} // namespace vsm
