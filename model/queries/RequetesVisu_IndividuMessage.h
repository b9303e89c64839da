#pragma once
// What letters, e-mails and text messages need of any recipient, whatever
// the kind of person: civility, name in a chosen mode and postal address.
// Every person display class answers it for its own table; the name modes
// are written here once so that all of them read the same way.

#include "core/objects/ObjetInterfacable.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

enum TypeModeNomEtPrenom : uint8_t {
    MNP_Nom = 0,
    MNP_Civ_Nom,
    MNP_Prenom,
    MNP_Nom_Prenom,
    MNP_Civ_Nom_Prenom,
    MNP_Nom_IPrenom,
    MNP_Civ_Nom_IPrenom,
    MNP_INom_IPrenom,
    MNP_IPrenom_Nom,
    MNP_Civ_IPrenom_Nom,
    MNP_Prenom_Nom,
    MNP_Civ_Prenom_Nom,
    MNP_1er_Prenom,
    MNP_2eme_Prenom,
    MNP_3eme_Prenom,
    MNP_Prenoms,
    MNP_Nom_Prenoms,
    MNP_Civ_Nom_Prenoms,
    MNP_Nom_PremierPrenomFormatte,
    MNP_PremierPrenomFormatte_Nom,
    MNP_1er_PrenomFormatte,
};

// Every method takes the number of a person of the implementing class's table
// and empties its out text first; an unknown person gives the empty text.
struct IRequetesVisuIndividuMessage : IInterface {
    static constexpr TGUID IID = "{5DA3D2A3-AD19-405B-8C41-22023FFC3B05}"_guid;
    virtual void Civilite(uint32_t ANumero, QString& ATexte) = 0;
    virtual void NomEtPrenom(uint32_t ANumero, TypeModeNomEtPrenom AMode, QString& ATexte) = 0;
    virtual void Adresse1(uint32_t ANumero, QString& ATexte) = 0;
    virtual void Adresse2(uint32_t ANumero, QString& ATexte) = 0;
    virtual void Adresse3(uint32_t ANumero, QString& ATexte) = 0;
    virtual void Adresse4(uint32_t ANumero, QString& ATexte) = 0;
    virtual void CodePostal(uint32_t ANumero, QString& ATexte) = 0;
    virtual void Ville(uint32_t ANumero, QString& ATexte) = 0;
    virtual void Departement(uint32_t ANumero, QString& ATexte) = 0;
    virtual void Pays(uint32_t ANumero, QString& ATexte) = 0;
};

// The pieces of a name the modes are made of. Students have three first names
// and a formatted first name; the other persons keep all their first names
// in one text (APrenomsEnUnTexte), which the modes never split nor reformat.
struct TypeNomAFormater {
    QString Nom;
    QString Prenom;
    QString Prenom2;
    QString Prenom3;
    QString Civilite;
    bool PrenomsEnUnTexte = false;
};

// The name in the mode, trimmed; empty for a mode outside 0 to 20.
void FormaterNomSelonMode(const TypeNomAFormater& ANom, int AMode, QString& ATexte);
// The formatted first name: lower case but for the first letter and the
// letters after a hyphen, cut at a blank from the fourth character on.
QString PrenomFormateDe(const QString& APrenom);
// The first character in upper case.
QString InitialeDe(const QString& ATexte);
// A single-first-names person (guardian, company people, teachers).
void FormaterNomEtPrenomsPersonne(const QString& ANom, const QString& APrenoms, const QString& ACivilite,
                                  int AMode, QString& ATexte);

} // namespace vsm
