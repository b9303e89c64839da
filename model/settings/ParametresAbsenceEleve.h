#pragma once
// How student absences and lateness are handled: the counting of half-days on
// report cards, automatic settling and summons, the default letter and SMS
// templates for an unknown reason, the default length of a lateness, what
// teachers may enter or delete, students on internship, and the alert
// thresholds in half-days.

#include "model/settings/ParametresBaseAmbSimples.h"

namespace vsm {

// Letter and SMS template record numbers for an absence or a lateness of
// unknown reason (0: none); they change together.
struct TypeModelesMotifInconnu {
    uint32_t LettreTypeAbsenceDeMotifInconnu = 0;
    uint32_t LettreTypeRetardDeMotifInconnu = 0;
    uint32_t SMSTypeAbsenceDeMotifInconnu = 0;
    uint32_t SMSTypeRetardDeMotifInconnu = 0;
    bool operator==(const TypeModelesMotifInconnu&) const = default;
};

class TParametresAbsenceEleve : public TParametresBaseAmbSimples {
public:
    enum : uint32_t {
        cIndexDemiJourneeBruteBulletin = 0,
        cIndexReglementAbsenceAuto = 1,
        cIndexModelesMotifInconnu = 2,
        cIndexPriseEnCompteCoursCalculDansDJ = 3,
        cIndexSaisieAbsOuverteAutorisee = 4,
        cIndexDureeRetardDefaut = 5,
        cIndexAutorisationProfASupprimerAbsenceVS = 6,
        cIndexSaisieAbsDElevesEnStageAutorise = 7,
        cIndexPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = 8,
        cIndexConvocationAutomatiqueSurAbsence = 9,
        cIndexConvocationDossierVieScolaire = 10,
        cIndexMesureAbsenteismeSelonNonJustifie = 11,
        cIndexSeuilDJAlerteFamille = 12,
        cIndexSeuilDJAlerteAcademie = 13,
    };

    TParametresAbsenceEleve() { Initialiser(); }

    void Initialiser() override;
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    bool DemiJourneeBruteBulletin() const { return FDemiJourneeBruteBulletin; }
    bool ReglementAbsenceAuto() const { return FReglementAbsenceAuto; }
    const TypeModelesMotifInconnu& ModelesMotifInconnu() const { return FModeles; }
    uint32_t LettreTypeAbsenceDeMotifInconnu() const { return FModeles.LettreTypeAbsenceDeMotifInconnu; }
    uint32_t LettreTypeRetardDeMotifInconnu() const { return FModeles.LettreTypeRetardDeMotifInconnu; }
    uint32_t SMSTypeAbsenceDeMotifInconnu() const { return FModeles.SMSTypeAbsenceDeMotifInconnu; }
    uint32_t SMSTypeRetardDeMotifInconnu() const { return FModeles.SMSTypeRetardDeMotifInconnu; }
    bool PriseEnCompteCoursCalculDansDJ() const { return FPriseEnCompteCoursCalculDansDJ; }
    bool SaisieAbsOuverteAutorisee() const { return FSaisieAbsOuverteAutorisee; }
    uint32_t DureeRetardDefaut() const { return FDureeRetardDefaut; } // minutes
    bool AutorisationProfASupprimerAbsenceVS() const { return FAutorisationProfASupprimerAbsenceVS; }
    bool SaisieAbsDElevesEnStageAutorise() const { return FSaisieAbsDElevesEnStageAutorise; }
    bool PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const {
        return FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
    }
    bool ConvocationAutomatiqueSurAbsence() const { return FConvocationAutomatiqueSurAbsence; }
    bool ConvocationDossierVieScolaire() const { return FConvocationDossierVieScolaire; }
    bool MesureAbsenteismeSelonNonJustifie() const { return FMesureAbsenteismeSelonNonJustifie; }
    int32_t SeuilDJAlerteFamille() const { return FSeuilDJAlerteFamille; }
    int32_t SeuilDJAlerteAcademie() const { return FSeuilDJAlerteAcademie; }

    // The stored flag when the platform option that removes the half-days of
    // internship from the count is set; true otherwise.
    bool PriseEnCompteAbsStageEffective() const;

    void SetDemiJourneeBruteBulletin(bool AValeur);
    void SetReglementAbsenceAuto(bool AValeur);
    // Group: "LTA", "LTR", "STA", "STR" for the numbers that differ.
    void SetModelesMotifInconnu(const TypeModelesMotifInconnu& AValeur);
    void SetPriseEnCompteCoursCalculDansDJ(bool AValeur);
    void SetSaisieAbsOuverteAutorisee(bool AValeur);
    void SetDureeRetardDefaut(uint32_t AValeur);
    void SetAutorisationProfASupprimerAbsenceVS(bool AValeur);
    void SetSaisieAbsDElevesEnStageAutorise(bool AValeur);
    void SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool AValeur);
    // These five change and record without the before-change copy.
    void SetConvocationAutomatiqueSurAbsence(bool AValeur);
    void SetConvocationDossierVieScolaire(bool AValeur);
    void SetMesureAbsenteismeSelonNonJustifie(bool AValeur);
    void SetSeuilDJAlerteFamille(int32_t AValeur);
    void SetSeuilDJAlerteAcademie(int32_t AValeur);

private:
    void ChangerSansCopie(bool& AChamp, bool AValeur, uint32_t AIndex);
    void ChangerSansCopie(int32_t& AChamp, int32_t AValeur, uint32_t AIndex);

    bool FDemiJourneeBruteBulletin = true;
    bool FReglementAbsenceAuto = false;
    TypeModelesMotifInconnu FModeles;
    bool FPriseEnCompteCoursCalculDansDJ = false;
    bool FSaisieAbsOuverteAutorisee = false;
    uint32_t FDureeRetardDefaut = 5;
    bool FAutorisationProfASupprimerAbsenceVS = false;
    bool FSaisieAbsDElevesEnStageAutorise = false;
    bool FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = false;
    bool FConvocationAutomatiqueSurAbsence = false;
    bool FConvocationDossierVieScolaire = true;
    bool FMesureAbsenteismeSelonNonJustifie = true;
    int32_t FSeuilDJAlerteFamille = 3;
    int32_t FSeuilDJAlerteAcademie = 4;
};

} // namespace vsm
