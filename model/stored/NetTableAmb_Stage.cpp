#include "model/stored/NetTableAmb_Stage.h"

#include "model/stored/NetTableAmb_TexteKorAvant1200.h"
#include "model/tables/TableAmb_DatesStage.h"
#include "model/tables/TableAmb_Stage.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"

namespace vsm {

namespace {

// The interruption date only for an interrupted internship (the state's low byte).
TDateTime DateInterruption(uint32_t AEtat, TDateTime ADate) { return uint8_t(AEtat) == ST_Interrompu ? ADate : 0; }

void AjouterDates(const TNetXi& ANet, uint32_t AIdent, TDateTime ADateDebut, TDateTime ADateFin) {
    if (auto* convertisseur = ConvertisseurNomme<TConvertisseurDatesStageKORAvantAmberon>(
            ANet.Convertisseurs(), QString::fromUtf16(NomConvertisseurDatesStage)))
        convertisseur->AjouterDates(AIdent, ADateDebut, ADateFin);
}

} // namespace

uint32_t TConvertisseurDatesStageKORAvantAmberon::NumeroDIdent(uint32_t AIdent) {
    auto* stages = TableNetDansBase<TXiStage>(FBase);
    return stages ? stages->NumeroDIdent(AIdent) : 0;
}

void TConvertisseurDatesStageKORAvantAmberon::CreerDates(uint32_t ANumero, const TypeIntervalDateTime& ADates) {
    auto* dates = static_cast<TXiDatesStage*>(TableNetDansBase<TXiDatesStage>(FBase));
    if (!dates)
        return;
    TypeDatesStage d;
    dates->InitialiserArticle(d);
    d.NumeroStage = ANumero;
    d.DateDebut = ADates.DateDebut;
    d.DateFin = ADates.DateFin;
    dates->Creer(d);
}

void TNetStageKORAvant12_0_0::CompleterLecture(const TypeNetStageKORAvant12_0_0& ASource, TypeStage& ADestination,
                                               IPtr<IErreur>& AErreur, uint8_t) {
    AjouterDates(*this, ASource.Ident, ASource.DateDebut, ASource.DateFin);
    ADestination.SujetDetaille = TexteKorAvant1200DIdent(BaseXi(), ASource.IdentSujetDetaille, Xi());
    ADestination.DateInterruption = DateInterruption(ASource.Etat, ASource.DateInterruption);
    if (ADestination.NumeroEleve != 0)
        return;
    // No student: read without one and with no error, unless the student
    // moved to history, which drops the internship.
    AErreur = nullptr;
    auto* historiques = ConvertisseurNomme<TConvertisseurEleveHistorique>(
        Convertisseurs(), QString::fromUtf16(NomConvertisseurEleveHistorique));
    bool historique = false;
    if (historiques)
        historiques->Traduire(ASource.IdentEleve, historique);
    if (historique)
        AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
}

void TNetStageKORAvantAmberon::CompleterLecture(const TypeNetStageKORAvantAmberon& ASource, TypeStage& ADestination,
                                                IPtr<IErreur>&, uint8_t) {
    AjouterDates(*this, ASource.Ident, ASource.DateDebut, ASource.DateFin);
    ADestination.DateInterruption = DateInterruption(ASource.Etat, ASource.DateInterruption);
}

void TNetStageAmbAvant22_0_0::CompleterLecture(const TypeNetStageAmbAvant22_0_0& ASource, TypeStage& ADestination,
                                               IPtr<IErreur>&, uint8_t) {
    ADestination.DateInterruption = DateInterruption(ASource.Etat, ASource.DateInterruption);
}

void ApresInstanciationStage(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs ||
        !(dynamic_cast<TNetStageKORAvant12_0_0*>(ANet) || dynamic_cast<TNetStageKORAvantAmberon*>(ANet)))
        return;
    const QString nom = QString::fromUtf16(NomConvertisseurDatesStage);
    if (!convertisseurs->ContainsKey(nom))
        convertisseurs->AjouterConvertisseur(nom,
                                             IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                                                 Creer<TConvertisseurDatesStageKORAvantAmberon>(ANetBase->BaseXi()))));
}

} // namespace vsm
