#pragma once
// The texts of an establishment: name, town, department, web site, and the
// full name with its national number and town.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TRequetesEtablissement;
class TXiEtablissement;

class TRequetesVisuEtablissement : public TRequetesVisu {
public:
    TRequetesVisuEtablissement(TBaseXi* ABase, TXiEtablissement* AXiEtablissement,
                               TRequetesEtablissement* ARequetesEtablissement);

    // Every text is empty when the establishment does not exist.
    void Nom(uint32_t AEtablissement, QString& ATexte) const;
    // "Name (code)", or the name alone without a department code.
    void NomEtDepartement(uint32_t AEtablissement, QString& ATexte) const;
    // "code-Name (Town)"; the "-" stays without a code, the town part goes without a town.
    void DepartementNomEtVille(uint32_t AEtablissement, QString& ATexte) const;
    void Ville(uint32_t AEtablissement, QString& ATexte) const;
    // "Town(code)", whatever is empty ("()" without contact details).
    void VilleEtDepartement(uint32_t AEtablissement, QString& ATexte) const;
    // ["RNE - "]["Acronym "]Name[" - Town"].
    void NomComplet(uint32_t AEtablissement, bool AAvecRNE, bool AAvecVille, QString& ATexte) const;
    void SiteInternet(uint32_t AEtablissement, QString& ATexte) const;

private:
    TXiEtablissement* FXiEtablissement;
    TRequetesEtablissement* FRequetesEtablissement;
};

} // namespace vsm
