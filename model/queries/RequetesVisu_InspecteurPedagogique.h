#pragma once
// The texts of a pedagogical inspector: name in any mode, civility, address
// and e-mail, and the pick list of inspectors. An inspector keeps all his
// first names in one text, which no mode splits nor reformats.

#include "model/queries/RequetesVisu_IndividuMessage.h"
#include "model/tables/decl/ReferencesProfesseur.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TXiInspecteurPedagogique;

// One item of a pick list of inspectors: its text and the inspector's number.
struct TypeElementListeInspecteurs {
    QString Texte;
    uint32_t Numero = 0;

    bool operator==(const TypeElementListeInspecteurs&) const = default;
};
using TListeInspecteurs = QList<TypeElementListeInspecteurs>;

class TRequetesVisuInspecteurPedagogique : public TRequetesVisu, public IRequetesVisuIndividuMessage {
    VSM_INTERFACES(TRequetesVisu, IRequetesVisuIndividuMessage)

public:
    TRequetesVisuInspecteurPedagogique(TBaseXi* ABase, TXiInspecteurPedagogique* AXiInspecteurPedagogique,
                                       TRequetesVisuCivilite* ARequetesVisuCivilite,
                                       TRequetesVisuCoordonnees* ARequetesVisuCoordonnees);

    void Civilite(uint32_t AInspecteur, QString& ATexte) override;
    void NomEtPrenom(uint32_t AInspecteur, TypeModeNomEtPrenom AMode, QString& ATexte) override;
    void Adresse1(uint32_t AInspecteur, QString& ATexte) override;
    void Adresse2(uint32_t AInspecteur, QString& ATexte) override;
    void Adresse3(uint32_t AInspecteur, QString& ATexte) override;
    void Adresse4(uint32_t AInspecteur, QString& ATexte) override;
    void CodePostal(uint32_t AInspecteur, QString& ATexte) override;
    void Ville(uint32_t AInspecteur, QString& ATexte) override;
    void Departement(uint32_t AInspecteur, QString& ATexte) override;
    void Pays(uint32_t AInspecteur, QString& ATexte) override;

    void CiviliteDeRecord(const TypeInspecteurPedagogique& AInspecteur, QString& ATexte) const;
    // The name of a record in the mode, without reading the table.
    void FormaterNomEtPrenom(const TypeInspecteurPedagogique& AInspecteur, int AMode, QString& ATexte) const;
    // The address as stored in the inspector's contact details.
    void Email(uint32_t AInspecteur, QString& ATexte) const;
    // Appends every inspector in name order, after what the list holds.
    void RemplirListeInspecteurs(TListeInspecteurs& AListe) const;

private:
    bool Lire(uint32_t AInspecteur, TypeInspecteurPedagogique& AArticle) const;

    TXiInspecteurPedagogique* FXiInspecteurPedagogique;
    TRequetesVisuCivilite* FRequetesVisuCivilite;
    TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
};

} // namespace vsm
