#pragma once
// The texts of a company's head office: name, registration numbers,
// insurance and contact details.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TRequetesVisuCoordonnees;
class TXiCompagnieAssurance;
class TXiSiegeSocial;

class TRequetesVisuSiegeSocial : public TRequetesXi {
public:
    TRequetesVisuSiegeSocial(TBaseXi* ABase, TXiSiegeSocial* AXiSiegeSocial,
                             TXiCompagnieAssurance* AXiCompagnieAssurance,
                             TRequetesVisuCoordonnees* ARequetesVisuCoordonnees);

    // Every text is empty for a head office that does not exist.
    void Nom(uint32_t ASiege, QString& ATexte) const;
    void NoSIRET(uint32_t ASiege, QString& ATexte) const;
    void NoURSSAF(uint32_t ASiege, QString& ATexte) const;
    void PoliceAssurance(uint32_t ASiege, QString& ATexte) const;
    void CompagnieAssurance(uint32_t ASiege, QString& ATexte) const;
    void Adresse1(uint32_t ASiege, QString& ATexte) const;
    void Adresse2(uint32_t ASiege, QString& ATexte) const;
    void Adresse3(uint32_t ASiege, QString& ATexte) const;
    void Adresse4(uint32_t ASiege, QString& ATexte) const;
    void CodePostal(uint32_t ASiege, QString& ATexte) const;
    void Ville(uint32_t ASiege, QString& ATexte) const;
    void Pays(uint32_t ASiege, QString& ATexte) const;
    void TelephoneFixe(uint32_t ASiege, bool AFormate, QString& ATexte) const;
    // AMode 0: as stored; 1: grouped by pairs; 2: grouped, with the country code.
    void TelephonePortable(uint32_t ASiege, uint8_t AMode, QString& ATexte) const;
    void AutreTelephone(uint32_t ASiege, bool AFormate, QString& ATexte) const;
    void Email(uint32_t ASiege, QString& ATexte) const;

private:
    uint32_t Coordonnees(uint32_t ASiege) const;

    TXiSiegeSocial* FXiSiegeSocial;
    TXiCompagnieAssurance* FXiCompagnieAssurance;
    TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
};

} // namespace vsm
