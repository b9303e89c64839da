#pragma once
// A company's head as the recipient of letters and messages: the company's
// address, and the head's name, civility, telephones, e-mail and function.
// The head is the first of the company's people, by name, flagged as such;
// a company without one gives empty head texts.

#include "model/queries/RequetesVisu_IndividuMessage.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TXiEntreprise;
class TXiFonctionEntreprise;
class TXiMaitreDeStage;
struct TypeMaitreDeStage;

class TRequetesVisuResponsableEntreprise : public TRequetesXi, public IRequetesVisuIndividuMessage {
    VSM_INTERFACES(TRequetesXi, IRequetesVisuIndividuMessage)

public:
    TRequetesVisuResponsableEntreprise(TBaseXi* ABase, TXiEntreprise* AXiEntreprise,
                                       TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
                                       TRequetesVisuCivilite* ARequetesVisuCivilite,
                                       TXiFonctionEntreprise* AXiFonctionEntreprise,
                                       TXiMaitreDeStage* AXiMaitreDeStage);

    bool ExisteEntreprise(uint32_t AEntreprise) const;

    // --- The recipient (the argument is the company)
    void Civilite(uint32_t AEntreprise, QString& ATexte) override;
    void NomEtPrenom(uint32_t AEntreprise, TypeModeNomEtPrenom AMode, QString& ATexte) override;
    void Adresse1(uint32_t AEntreprise, QString& ATexte) override;
    void Adresse2(uint32_t AEntreprise, QString& ATexte) override;
    void Adresse3(uint32_t AEntreprise, QString& ATexte) override;
    void Adresse4(uint32_t AEntreprise, QString& ATexte) override;
    void CodePostal(uint32_t AEntreprise, QString& ATexte) override;
    void Ville(uint32_t AEntreprise, QString& ATexte) override;
    // Always empty.
    void Departement(uint32_t AEntreprise, QString& ATexte) override;
    void Pays(uint32_t AEntreprise, QString& ATexte) override;

    // The head's name in any mode, including values outside the enumeration (empty text).
    void NomEtPrenomMode(uint32_t AEntreprise, int AMode, QString& ATexte) const;
    void Nom(uint32_t AEntreprise, QString& ATexte) const;
    void Prenom(uint32_t AEntreprise, QString& ATexte) const;
    // From the head's own contact details.
    void TelephoneFixe(uint32_t AEntreprise, bool AFormate, QString& ATexte) const;
    void AutreTelephone(uint32_t AEntreprise, bool AFormate, QString& ATexte) const;
    void TelephonePortable(uint32_t AEntreprise, uint8_t AMode, QString& ATexte) const;
    void Email(uint32_t AEntreprise, QString& ATexte) const;
    void Fonction(uint32_t AEntreprise, QString& ATexte) const;

private:
    bool LireResponsable(uint32_t AEntreprise, TypeMaitreDeStage& AResponsable) const;
    uint32_t CoordonneesEntreprise(uint32_t AEntreprise) const;
    uint32_t CoordonneesResponsable(uint32_t AEntreprise) const;

    TXiEntreprise* FXiEntreprise;
    TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
    TRequetesVisuCivilite* FRequetesVisuCivilite;
    TXiFonctionEntreprise* FXiFonctionEntreprise;
    TXiMaitreDeStage* FXiMaitreDeStage;
};

} // namespace vsm
