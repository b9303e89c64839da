#pragma once
// The establishments the base knows: their contact details as the
// establishment screens see them, the establishments of a town, and the
// search of an establishment by national number, or by name and town.

#include "model/queries/Requetes_Coordonnees.h"

#include "core/containers/DynArray.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiCoordonnees;
class TXiDepartement;
class TXiEtablissement;
class TXiPays;
class TXiVille;

// An establishment's contact-details article keeps the secretariat's number in
// the landline field, the schooling office's in the mobile number and the fax
// in the other telephone.
struct TypeCoordonneesEtablissement {
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    uint32_t NumeroVille = 0;
    uint32_t NumeroDepartement = 0;
    uint32_t NumeroPays = 0;
    QString TelSecretariat;
    QString TelScolarite;
    QString Fax;
    QString SiteInternet;
    QString EMail;
};

struct TypeInfosTelephoneEtablissement {
    QString TelSecretariat;
    QString TelScolarite;
    QString Fax;
};

class TRequetesEtablissement : public TRequetesXi {
public:
    TRequetesEtablissement(TBaseXi* ABase, TXiEtablissement* AXiEtablissement, TXiCoordonnees* AXiCoordonnees,
                           TXiVille* AXiVille, TXiPays* AXiPays, TXiDepartement* AXiDepartement,
                           TRequetesCoordonnees* ARequetesCoordonnees);

    // The contact details of no article (paper mail allowed, everything else empty).
    void CoordonneesEtablissementVides(TypeCoordonneesEtablissement& ACoordonnees) const;
    // Those of the establishment's contact-details article; the empty ones when
    // the establishment or its article does not exist.
    void LireCoordonneesEtablissement(uint32_t AEtablissement, TypeCoordonneesEtablissement& ACoordonnees) const;
    void LireInfosAdresse(uint32_t AEtablissement, TypeInfosAdresse& AInfos) const;
    void LireInfosTelephone(uint32_t AEtablissement, TypeInfosTelephoneEtablissement& AInfos) const;
    void LireInfosWeb(uint32_t AEtablissement, TypeInfosWeb& AInfos) const;

    // In ascending order. Town 0 gives the establishments without a town.
    void GetEtablissementsDeVille(uint32_t ANumeroVille, TCardinalDynArray& AEtablissements) const;
    int32_t NombreEtablissementsDeVille(uint32_t ANumeroVille) const;

    // ChercherEtablissementParLibelleVille with the name of the town (empty
    // when the town does not exist).
    uint32_t ChercherEtablissement(const QString& ANumeroRNE, const QString& ANom, uint32_t ANumeroVille) const;
    // By national number when one is given (name and town are then not
    // looked at); else, with both a name and a town, the first establishment
    // of that name whose town is the one given, case ignored; else 0.
    uint32_t ChercherEtablissementParLibelleVille(const QString& ANumeroRNE, const QString& ANom,
                                                  const QString& AVille) const;

private:
    void Coordonnees(uint32_t ANumeroCoordonnees, TypeCoordonneesEtablissement& ACoordonnees) const;
    uint32_t NumeroCoordonnees(uint32_t AEtablissement) const;

    TXiEtablissement* FXiEtablissement;
    TXiCoordonnees* FXiCoordonnees;
    TXiVille* FXiVille;
    [[maybe_unused]] TXiPays* FXiPays;
    [[maybe_unused]] TXiDepartement* FXiDepartement;
    TRequetesCoordonnees* FRequetesCoordonnees;
};

} // namespace vsm
