#pragma once
// The options of the exchange with the ministry's structure management (GEP):
// conformity of MEF codes, the service number to generate next, and whether
// the base was built from PROECO.

#include "model/settings/ParametresBaseAmbSimples.h"

namespace vsm {

class TParametresGEP : public TParametresBaseAmbSimples {
public:
    enum : uint32_t {
        cIndexConformiteMEFSDepuisGEP = 0,
        cIndexNumeroServiceGEPAGenerer = 1,
        cIndexBaseCreeeAPartirDePROECO = 2,
    };

    TParametresGEP() { Initialiser(); }

    void Initialiser() override {
        FConformiteMEFSDepuisGEP = false;
        FNumeroServiceGEPAGenerer = 0;
        FBaseCreeeAPartirDePROECO = false;
    }
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    bool ConformiteMEFSDepuisGEP() const { return FConformiteMEFSDepuisGEP; }
    uint32_t NumeroServiceGEPAGenerer() const { return FNumeroServiceGEPAGenerer; }
    bool BaseCreeeAPartirDePROECO() const { return FBaseCreeeAPartirDePROECO; }

    void SetConformiteMEFSDepuisGEP(bool AValeur) {
        ChangerBooleen(FConformiteMEFSDepuisGEP, AValeur, cIndexConformiteMEFSDepuisGEP);
    }
    void SetNumeroServiceGEPAGenerer(uint32_t AValeur) {
        ChangerCardinal(FNumeroServiceGEPAGenerer, AValeur, cIndexNumeroServiceGEPAGenerer);
    }
    void SetBaseCreeeAPartirDePROECO(bool AValeur) {
        ChangerBooleen(FBaseCreeeAPartirDePROECO, AValeur, cIndexBaseCreeeAPartirDePROECO);
    }

private:
    bool FConformiteMEFSDepuisGEP = false;
    uint32_t FNumeroServiceGEPAGenerer = 0;
    bool FBaseCreeeAPartirDePROECO = false;
};

} // namespace vsm
