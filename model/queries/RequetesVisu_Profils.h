#pragma once
// The labels of the teachers' rights profiles and their pick list.

#include "store/xi/BaseXi.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiAutorisationProfesseur;

// One item of a pick list of profiles: its label and the profile's number.
struct TypeElementListeProfils {
    QString Texte;
    uint32_t Numero = 0;

    bool operator==(const TypeElementListeProfils&) const = default;
};
using TListeProfils = QList<TypeElementListeProfils>;

class TRequetesVisuProfils : public TRequetesVisu {
public:
    TRequetesVisuProfils(TBaseXi* ABase, TXiAutorisationProfesseur* AXiAutorisationProfesseur);

    void Libelle(uint32_t AProfil, QString& ATexte) const;
    // Appends every profile in label order, after what the list holds.
    void RemplirListe(TListeProfils& AListe) const;

private:
    TXiAutorisationProfesseur* FXiAutorisationProfesseur;
};

} // namespace vsm
