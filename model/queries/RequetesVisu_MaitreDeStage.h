#pragma once
// The texts of an internship master: name in any mode, civility, function in
// the company, own telephones and e-mail, login and password texts. A letter
// to a master is addressed to the master's company.

#include "model/queries/RequetesVisu_IndividuMessage.h"
#include "model/tables/decl/MaitresDeStage.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TRequetesVisuAuthentifiantMaitreDeStage;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TRequetesVisuEntreprise;
class TXiFonctionEntreprise;
class TXiMaitreDeStage;

class TRequetesVisuMaitreDeStage : public TRequetesVisu, public IRequetesVisuIndividuMessage {
    VSM_INTERFACES(TRequetesVisu, IRequetesVisuIndividuMessage)

public:
    TRequetesVisuMaitreDeStage(TBaseXi* ABase,
                               TRequetesVisuAuthentifiantMaitreDeStage* ARequetesVisuAuthentifiantMaitreDeStage,
                               TRequetesVisuCivilite* ARequetesVisuCivilite,
                               TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
                               TRequetesVisuEntreprise* ARequetesVisuEntreprise, TXiMaitreDeStage* AXiMaitreDeStage,
                               TXiFonctionEntreprise* AXiFonctionEntreprise);

    // --- The recipient; the address is the company's
    void Civilite(uint32_t AMaitre, QString& ATexte) override;
    void NomEtPrenom(uint32_t AMaitre, TypeModeNomEtPrenom AMode, QString& ATexte) override;
    void Adresse1(uint32_t AMaitre, QString& ATexte) override;
    void Adresse2(uint32_t AMaitre, QString& ATexte) override;
    void Adresse3(uint32_t AMaitre, QString& ATexte) override;
    void Adresse4(uint32_t AMaitre, QString& ATexte) override;
    void CodePostal(uint32_t AMaitre, QString& ATexte) override;
    void Ville(uint32_t AMaitre, QString& ATexte) override;
    // Always empty.
    void Departement(uint32_t AMaitre, QString& ATexte) override;
    void Pays(uint32_t AMaitre, QString& ATexte) override;

    void NomEtPrenom(const TypeMaitreDeStage& AMaitre, int AMode, QString& ATexte) const;
    void Fonction(uint32_t AMaitre, QString& ATexte) const;
    void Fonction(const TypeMaitreDeStage& AMaitre, QString& ATexte) const;
    // "name - function" with the name in the mode; without a function, the
    // name in the mode civility and name, whatever the mode given.
    void NomEtFonction(uint32_t AMaitre, int AMode, QString& ATexte) const;
    void NomEtFonction(const TypeMaitreDeStage& AMaitre, int AMode, QString& ATexte) const;

    // --- The master's own contact details
    void TelephoneFixe(uint32_t AMaitre, bool AFormate, QString& ATexte) const;
    void TelephoneFixe(const TypeMaitreDeStage& AMaitre, bool AFormate, QString& ATexte) const;
    void AutreTelephone(uint32_t AMaitre, bool AFormate, QString& ATexte) const;
    void AutreTelephone(const TypeMaitreDeStage& AMaitre, bool AFormate, QString& ATexte) const;
    // As stored, or grouped by pairs when AFormate is on.
    void TelephonePortable(uint32_t AMaitre, bool AFormate, QString& ATexte) const;
    void TelephonePortable(const TypeMaitreDeStage& AMaitre, bool AFormate, QString& ATexte) const;
    void IndicatifTelephonePortable(uint32_t AMaitre, QString& ATexte) const;
    void IndicatifTelephonePortable(const TypeMaitreDeStage& AMaitre, QString& ATexte) const;
    // "(+code) number", a single "+" whether the code is stored with one or not.
    void TelephonePortableAvecIndicatif(uint32_t AMaitre, QString& ATexte) const;
    void Email(uint32_t AMaitre, QString& ATexte) const;
    void Email(const TypeMaitreDeStage& AMaitre, QString& ATexte) const;

    // --- Credentials; empty for an unknown master
    void Login(uint32_t AMaitre, QString& ATexte) const;
    void LoginENT(uint32_t AMaitre, QString& ATexte) const;
    void LoginCAS(uint32_t AMaitre, QString& ATexte) const;
    // Masked when the credential hides its password.
    void MotDePasse(uint32_t AMaitre, QString& ATexte) const;

private:
    bool Lire(uint32_t AMaitre, TypeMaitreDeStage& AArticle) const;

    TRequetesVisuAuthentifiantMaitreDeStage* FRequetesVisuAuthentifiantMaitreDeStage;
    TRequetesVisuCivilite* FRequetesVisuCivilite;
    TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
    TRequetesVisuEntreprise* FRequetesVisuEntreprise;
    TXiMaitreDeStage* FXiMaitreDeStage;
    TXiFonctionEntreprise* FXiFonctionEntreprise;
};

} // namespace vsm
