#include "model/stored/NetTableTev_AutreParticipantConseilAvantAmberon.h"

#include "core/journal/DebugLogger.h"
#include "model/stored/NetTableAmb_IndisponibiliteParticipantConseil.h"
#include "model/stored/NetTableAvantAmberon.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Coordonnees.h"

namespace vsm {

TParticipantConseilTEVAvantAmberon ParticipantConseilTEVAvantAmberon(TNetXi& ANet, uint32_t AIdent,
                                                                     uint32_t AIdentCivilite, const QString& ANom,
                                                                     const QString& APrenom, const QString& AFonction,
                                                                     uint32_t AIdentCoordonnees) {
    TParticipantConseilTEVAvantAmberon p;
    p.Ident = AIdent;
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.Fonction = AFonction;
    p.NumeroCivilite = NumeroAvantAmberon(TableNetDansBase<TXiCivilite>(ANet.BaseXi()), AIdentCivilite);
    p.NumeroCoordonnees = NumeroAvantAmberon(TableNetDansBase<TXiCoordonnees>(ANet.BaseXi()), AIdentCoordonnees);
    return p;
}

void ConvertirParticipantConseilTEVAvantAmberon(TNetXi& ANet, const char16_t* AConvertisseur,
                                                const TParticipantConseilTEVAvantAmberon& AParticipant) {
    // The converter that makes the current articles of such a participant is
    // registered by the council's own conversion; none exists yet, so the
    // participant is only traced and nothing is created for it.
    DebugLogger().logln(QStringLiteral("%1 : participant %2 (%3 %4) non converti, convertisseur %5 absent")
                            .arg(ANet.Nom())
                            .arg(AParticipant.Ident)
                            .arg(AParticipant.Nom, AParticipant.Prenom, QString::fromUtf16(AConvertisseur)));
}

void TNetAutreParticipantConseilTEVAvantAmberon::CompleterLecture(
    const TypeNetAutreParticipantConseilTEVAvantAmberon& ASource, TypeAutreParticipantConseilAvantAmberon&,
    IPtr<IErreur>& AErreur, uint8_t) {
    ConvertirParticipantConseilTEVAvantAmberon(
        *this, NomConvertisseurAutresParticipantsConseilsTEV,
        ParticipantConseilTEVAvantAmberon(*this, ASource.Ident, ASource.IdentCivilite, ASource.Nom, ASource.Prenom,
                                          ASource.Fonction, ASource.IdentCoordonnees));
    AbandonnerArticleAvantAmberon(AErreur);
}

void ApresInstanciationAutreParticipantConseilAvantAmberon(TNetBase* ANetBase, TNetXi* ANet) {
    PreparerTableAvantAmberon<TXiAutreParticipantConseil>(TInstanciateurAutreParticipantConseil::Description(),
                                                          ANetBase, ANet);
}

} // namespace vsm
