#pragma once
// The texts of a contact-details article: town, department, country,
// telephone numbers (grouped by pairs on request) and e-mail.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TRequetesCoordonnees;
class TRequetesVisuPays;
class TXiVille;

class TRequetesVisuCoordonnees : public TRequetesVisu {
public:
    TRequetesVisuCoordonnees(TBaseXi* ABase, TRequetesCoordonnees* ARequetesCoordonnees,
                             TRequetesVisuPays* ARequetesVisuPays, TXiVille* AXiVille);

    void Pays(uint32_t ANumero, QString& ATexte) const;
    void Ville(uint32_t ANumero, QString& ATexte) const;
    // The department's code as stored.
    void Departement(uint32_t ANumero, QString& ATexte) const;

    // The trimmed number in five pairs separated by blanks ("01 23 45 67 89")
    // when the number as given holds at most ten characters; otherwise, and
    // for a blank number, the trimmed number.
    static void FormaterTelephone(const QString& ANumeroTelephone, QString& ATexte);
    // The grouped number, preceded by "(prefix) " when asked and the prefix is
    // not blank; empty without a number.
    static void FormaterTelephonePortable(const QString& ANumeroTelephone, const QString& AIndicatif,
                                          bool AAvecIndicatif, QString& ATexte);

    void TelephoneFixe(uint32_t ANumero, bool AFormate, QString& ATexte) const;
    void AutreTelephone(uint32_t ANumero, bool AFormate, QString& ATexte) const;
    void IndicatifTelephonePortable(uint32_t ANumero, QString& ATexte) const;
    // AMode 0: the number as stored; 1: grouped; 2: grouped with the prefix.
    // Any other mode gives the empty text.
    void TelephonePortable(uint32_t ANumero, uint8_t AMode, QString& ATexte) const;
    void Email(uint32_t ANumero, QString& ATexte) const;

private:
    TRequetesCoordonnees* FRequetesCoordonnees;
    TRequetesVisuPays* FRequetesVisuPays;
    TXiVille* FXiVille;
};

} // namespace vsm
