#pragma once
// The texts of a staff member: name in any mode, civility, function, levels
// and classes, address, contact details and rights profile. A staff member
// keeps all his first names in one text, which no mode splits nor reformats.

#include "model/queries/RequetesVisu_IndividuMessage.h"
#include "model/tables/decl/Personnels.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TXiAutorisationPersonnel;
class TXiClasse;
class TXiFonctionPersonnel;
class TXiNiveau;
class TXiPersonnel;
class TXiRelationPersonnelRessource;

class TRequetesVisuPersonnel : public TRequetesVisu, public IRequetesVisuIndividuMessage {
    VSM_INTERFACES(TRequetesVisu, IRequetesVisuIndividuMessage)

public:
    TRequetesVisuPersonnel(TBaseXi* ABase, TXiAutorisationPersonnel* AXiAutorisationPersonnel, TXiClasse* AXiClasse,
                           TXiFonctionPersonnel* AXiFonctionPersonnel, TXiNiveau* AXiNiveau, TXiPersonnel* AXiPersonnel,
                           TXiRelationPersonnelRessource* AXiRelationPersonnelRessource,
                           TRequetesVisuCivilite* ARequetesVisuCivilite,
                           TRequetesVisuCoordonnees* ARequetesVisuCoordonnees);

    void Civilite(uint32_t APersonnel, QString& ATexte) override;
    void NomEtPrenom(uint32_t APersonnel, TypeModeNomEtPrenom AMode, QString& ATexte) override;
    void Adresse1(uint32_t APersonnel, QString& ATexte) override;
    void Adresse2(uint32_t APersonnel, QString& ATexte) override;
    void Adresse3(uint32_t APersonnel, QString& ATexte) override;
    void Adresse4(uint32_t APersonnel, QString& ATexte) override;
    void CodePostal(uint32_t APersonnel, QString& ATexte) override;
    void Ville(uint32_t APersonnel, QString& ATexte) override;
    void Departement(uint32_t APersonnel, QString& ATexte) override;
    void Pays(uint32_t APersonnel, QString& ATexte) override;

    // The name of a record in the mode, without reading the table.
    void FormaterNomEtPrenom(const TypePersonnel& APersonnel, int AMode, QString& ATexte) const;
    void Nom(uint32_t APersonnel, QString& ATexte);
    void Prenom(uint32_t APersonnel, QString& ATexte);
    // The name, then the function in brackets when the member has one.
    void NomEtPrenomEtFonction(uint32_t APersonnel, TypeModeNomEtPrenom AMode, QString& ATexte);
    void Fonction(uint32_t APersonnel, QString& ATexte) const;
    // The levels the member covers whole, then his classes outside them.
    void NiveauxEtClasses(uint32_t APersonnel, QString& ATexte) const;
    // AMode 0: as stored; 1 and 2: the two grouped forms; any other: empty.
    void TelephonePortable(uint32_t APersonnel, uint8_t AMode, QString& ATexte) const;
    void IndicatifTelephonePortable(uint32_t APersonnel, QString& ATexte) const;
    void Email(uint32_t APersonnel, QString& ATexte) const;
    void LibelleAutorisation(uint32_t APersonnel, QString& ATexte) const;

private:
    bool Lire(uint32_t APersonnel, TypePersonnel& AArticle) const;

    TXiAutorisationPersonnel* FXiAutorisationPersonnel;
    TXiClasse* FXiClasse;
    TXiFonctionPersonnel* FXiFonctionPersonnel;
    TXiNiveau* FXiNiveau;
    TXiPersonnel* FXiPersonnel;
    TXiRelationPersonnelRessource* FXiRelationPersonnelRessource;
    TRequetesVisuCivilite* FRequetesVisuCivilite;
    TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
};

} // namespace vsm
