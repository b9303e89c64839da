#include "model/settings/ParametresAbsenceEleve.h"

#include "core/options/OptionsAmberon.h"

namespace vsm {

namespace {
const QString NomLTA = QStringLiteral("LTA");
const QString NomLTR = QStringLiteral("LTR");
const QString NomSTA = QStringLiteral("STA");
const QString NomSTR = QStringLiteral("STR");
} // namespace

void TParametresAbsenceEleve::Initialiser() {
    FDemiJourneeBruteBulletin = true;
    FReglementAbsenceAuto = false;
    FModeles = TypeModelesMotifInconnu();
    FPriseEnCompteCoursCalculDansDJ = false;
    FSaisieAbsOuverteAutorisee = false;
    FDureeRetardDefaut = 5;
    FAutorisationProfASupprimerAbsenceVS = false;
    FSaisieAbsDElevesEnStageAutorise = false;
    FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = false;
    FConvocationAutomatiqueSurAbsence = false;
    FConvocationDossierVieScolaire = true;
    FMesureAbsenteismeSelonNonJustifie = true;
    FSeuilDJAlerteFamille = 3;
    FSeuilDJAlerteAcademie = 4;
}

bool TParametresAbsenceEleve::PriseEnCompteAbsStageEffective() const {
    return OptionsAmberon().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences
               ? FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ
               : true;
}

void TParametresAbsenceEleve::ChangerSansCopie(bool& AChamp, bool AValeur, uint32_t AIndex) {
    if (AChamp == AValeur)
        return;
    AChamp = AValeur;
    JournaliserValeur(AIndex, CreerParametreBooleen(AValeur));
}

void TParametresAbsenceEleve::ChangerSansCopie(int32_t& AChamp, int32_t AValeur, uint32_t AIndex) {
    if (AChamp == AValeur)
        return;
    AChamp = AValeur;
    JournaliserValeur(AIndex, CreerParametreInteger(AValeur));
}

void TParametresAbsenceEleve::SetDemiJourneeBruteBulletin(bool AValeur) {
    ChangerBooleen(FDemiJourneeBruteBulletin, AValeur, cIndexDemiJourneeBruteBulletin);
}
void TParametresAbsenceEleve::SetReglementAbsenceAuto(bool AValeur) {
    ChangerBooleen(FReglementAbsenceAuto, AValeur, cIndexReglementAbsenceAuto);
}

void TParametresAbsenceEleve::SetModelesMotifInconnu(const TypeModelesMotifInconnu& AValeur) {
    TGroupeModifie groupe;
    groupe.Cardinal(NomLTA, FModeles.LettreTypeAbsenceDeMotifInconnu, AValeur.LettreTypeAbsenceDeMotifInconnu);
    groupe.Cardinal(NomLTR, FModeles.LettreTypeRetardDeMotifInconnu, AValeur.LettreTypeRetardDeMotifInconnu);
    groupe.Cardinal(NomSTA, FModeles.SMSTypeAbsenceDeMotifInconnu, AValeur.SMSTypeAbsenceDeMotifInconnu);
    groupe.Cardinal(NomSTR, FModeles.SMSTypeRetardDeMotifInconnu, AValeur.SMSTypeRetardDeMotifInconnu);
    if (groupe.Vide())
        return;
    SauvegarderAvantModification();
    FModeles = AValeur;
    JournaliserGroupe(cIndexModelesMotifInconnu, groupe);
}

void TParametresAbsenceEleve::SetPriseEnCompteCoursCalculDansDJ(bool AValeur) {
    ChangerBooleen(FPriseEnCompteCoursCalculDansDJ, AValeur, cIndexPriseEnCompteCoursCalculDansDJ);
}
void TParametresAbsenceEleve::SetSaisieAbsOuverteAutorisee(bool AValeur) {
    ChangerBooleen(FSaisieAbsOuverteAutorisee, AValeur, cIndexSaisieAbsOuverteAutorisee);
}
void TParametresAbsenceEleve::SetDureeRetardDefaut(uint32_t AValeur) {
    ChangerCardinal(FDureeRetardDefaut, AValeur, cIndexDureeRetardDefaut);
}
void TParametresAbsenceEleve::SetAutorisationProfASupprimerAbsenceVS(bool AValeur) {
    ChangerBooleen(FAutorisationProfASupprimerAbsenceVS, AValeur, cIndexAutorisationProfASupprimerAbsenceVS);
}
void TParametresAbsenceEleve::SetSaisieAbsDElevesEnStageAutorise(bool AValeur) {
    ChangerBooleen(FSaisieAbsDElevesEnStageAutorise, AValeur, cIndexSaisieAbsDElevesEnStageAutorise);
}
void TParametresAbsenceEleve::SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool AValeur) {
    ChangerBooleen(FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ, AValeur,
                   cIndexPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ);
}
void TParametresAbsenceEleve::SetConvocationAutomatiqueSurAbsence(bool AValeur) {
    ChangerSansCopie(FConvocationAutomatiqueSurAbsence, AValeur, cIndexConvocationAutomatiqueSurAbsence);
}
void TParametresAbsenceEleve::SetConvocationDossierVieScolaire(bool AValeur) {
    ChangerSansCopie(FConvocationDossierVieScolaire, AValeur, cIndexConvocationDossierVieScolaire);
}
void TParametresAbsenceEleve::SetMesureAbsenteismeSelonNonJustifie(bool AValeur) {
    ChangerSansCopie(FMesureAbsenteismeSelonNonJustifie, AValeur, cIndexMesureAbsenteismeSelonNonJustifie);
}
void TParametresAbsenceEleve::SetSeuilDJAlerteFamille(int32_t AValeur) {
    ChangerSansCopie(FSeuilDJAlerteFamille, AValeur, cIndexSeuilDJAlerteFamille);
}
void TParametresAbsenceEleve::SetSeuilDJAlerteAcademie(int32_t AValeur) {
    ChangerSansCopie(FSeuilDJAlerteAcademie, AValeur, cIndexSeuilDJAlerteAcademie);
}

void TParametresAbsenceEleve::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    const QString sansNom;
    switch (AIndex) {
    case cIndexDemiJourneeBruteBulletin:
        SetDemiJourneeBruteBulletin(AParametres.GetBoolean(sansNom));
        break;
    case cIndexReglementAbsenceAuto:
        SetReglementAbsenceAuto(AParametres.GetBoolean(sansNom));
        break;
    case cIndexModelesMotifInconnu: {
        TypeModelesMotifInconnu m = FModeles;
        AParametres.TryGetCardinal(NomLTA, m.LettreTypeAbsenceDeMotifInconnu);
        AParametres.TryGetCardinal(NomLTR, m.LettreTypeRetardDeMotifInconnu);
        AParametres.TryGetCardinal(NomSTA, m.SMSTypeAbsenceDeMotifInconnu);
        AParametres.TryGetCardinal(NomSTR, m.SMSTypeRetardDeMotifInconnu);
        SetModelesMotifInconnu(m);
        break;
    }
    case cIndexPriseEnCompteCoursCalculDansDJ:
        SetPriseEnCompteCoursCalculDansDJ(AParametres.GetBoolean(sansNom));
        break;
    case cIndexSaisieAbsOuverteAutorisee:
        SetSaisieAbsOuverteAutorisee(AParametres.GetBoolean(sansNom));
        break;
    case cIndexDureeRetardDefaut:
        SetDureeRetardDefaut(AParametres.GetCardinal(sansNom));
        break;
    case cIndexAutorisationProfASupprimerAbsenceVS:
        SetAutorisationProfASupprimerAbsenceVS(AParametres.GetBoolean(sansNom));
        break;
    case cIndexSaisieAbsDElevesEnStageAutorise:
        SetSaisieAbsDElevesEnStageAutorise(AParametres.GetBoolean(sansNom));
        break;
    case cIndexPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ:
        SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(AParametres.GetBoolean(sansNom));
        break;
    case cIndexConvocationAutomatiqueSurAbsence:
        SetConvocationAutomatiqueSurAbsence(AParametres.GetBoolean(sansNom));
        break;
    case cIndexConvocationDossierVieScolaire:
        SetConvocationDossierVieScolaire(AParametres.GetBoolean(sansNom));
        break;
    case cIndexMesureAbsenteismeSelonNonJustifie:
        SetMesureAbsenteismeSelonNonJustifie(AParametres.GetBoolean(sansNom));
        break;
    case cIndexSeuilDJAlerteFamille:
        SetSeuilDJAlerteFamille(AParametres.GetInteger(sansNom));
        break;
    case cIndexSeuilDJAlerteAcademie:
        SetSeuilDJAlerteAcademie(AParametres.GetInteger(sansNom));
        break;
    default:
        break;
    }
}

} // namespace vsm
