#pragma once
// The texts of a guardian: name in any mode, civility, address and contact
// details. A guardian keeps all his first names in one text, which no mode
// splits nor reformats.

#include "model/queries/RequetesVisu_IndividuMessage.h"
#include "model/tables/decl/Responsables.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TXiResponsable;

class TRequetesVisuResponsable : public TRequetesVisu, public IRequetesVisuIndividuMessage {
    VSM_INTERFACES(TRequetesVisu, IRequetesVisuIndividuMessage)

public:
    TRequetesVisuResponsable(TBaseXi* ABase, TXiResponsable* AXiResponsable,
                             TRequetesVisuCivilite* ARequetesVisuCivilite,
                             TRequetesVisuCoordonnees* ARequetesVisuCoordonnees);

    void Civilite(uint32_t AResponsable, QString& ATexte) override;
    void NomEtPrenom(uint32_t AResponsable, TypeModeNomEtPrenom AMode, QString& ATexte) override;
    void Adresse1(uint32_t AResponsable, QString& ATexte) override;
    void Adresse2(uint32_t AResponsable, QString& ATexte) override;
    void Adresse3(uint32_t AResponsable, QString& ATexte) override;
    void Adresse4(uint32_t AResponsable, QString& ATexte) override;
    void CodePostal(uint32_t AResponsable, QString& ATexte) override;
    void Ville(uint32_t AResponsable, QString& ATexte) override;
    void Departement(uint32_t AResponsable, QString& ATexte) override;
    void Pays(uint32_t AResponsable, QString& ATexte) override;

    // The name of a record in the mode, without reading the table.
    void FormaterNomEtPrenom(const TypeResponsable& AResponsable, int AMode, QString& ATexte) const;
    // AMode 0: as stored; 1 and 2: the two grouped forms of the contact details.
    void TelephonePortable(uint32_t AResponsable, uint8_t AMode, QString& ATexte) const;
    void TelephoneFixe(uint32_t AResponsable, bool AFormate, QString& ATexte) const;
    void IndicatifTelephonePortable(uint32_t AResponsable, QString& ATexte) const;
    void Email(uint32_t AResponsable, QString& ATexte) const;

private:
    bool Lire(uint32_t AResponsable, TypeResponsable& AArticle) const;

    TXiResponsable* FXiResponsable;
    TRequetesVisuCivilite* FRequetesVisuCivilite;
    TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
};

} // namespace vsm
