#pragma once
// Flattens a contact-details article into the three records that screens,
// printouts and exports use. A missing article (0 included) reads as the
// table's empty article, which accepts paper mail.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiCoordonnees;
class TXiDepartement;
class TXiPays;
class TXiVille;
struct TypeCoordonnees;

struct TypeInfosAdresse {
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    QString Ville;
    QString Pays;
    QString CodeDepartement;
    uint32_t NumeroVille = 0;
    // The address's own department, else its town's.
    uint32_t NumeroDepartement = 0;
    uint32_t NumeroPays = 0;
    bool AdressePrivee = false;
    bool CourrierPapierAutorise = false;
};

struct TypeInfosTelephone {
    QString TelephoneFixe;
    QString IndicatifTelPortable;
    QString NumeroTelPortable;
    QString AutreTelephone;
    bool SMSAutorise = false;
};

struct TypeInfosWeb {
    QString Email;
    QString SiteInternet;
    bool EMailAutorise = false;
};

class TRequetesCoordonnees : public TRequetesXi {
public:
    TRequetesCoordonnees(TBaseXi* ABase, TXiCoordonnees* AXiCoordonnees, TXiVille* AXiVille, TXiPays* AXiPays,
                         TXiDepartement* AXiDepartement);

    void LireInfosAdresse(uint32_t ANumero, TypeInfosAdresse& AInfos) const;
    void LireInfosTelephone(uint32_t ANumero, TypeInfosTelephone& AInfos) const;
    void LireInfosWeb(uint32_t ANumero, TypeInfosWeb& AInfos) const;

    // The article, or the table's empty article when it does not exist (False).
    bool Lire(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;

private:
    TXiCoordonnees* FXiCoordonnees;
    TXiVille* FXiVille;
    TXiPays* FXiPays;
    TXiDepartement* FXiDepartement;
};

} // namespace vsm
