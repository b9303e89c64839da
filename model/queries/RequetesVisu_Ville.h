#pragma once
// Towns as lists and forms show them: the name, with the department's code
// in brackets, and the pick list of every town.

#include "store/xi/BaseXi.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiDepartement;
class TXiVille;

// One item of a pick list: the text shown and the article it stands for
// (0 for an item that stands for none, such as "Aucune").
struct TypeElementListeVilles {
    QString Texte;
    uint32_t Numero = 0;

    bool operator==(const TypeElementListeVilles&) const = default;
};
using TListeVilles = QList<TypeElementListeVilles>;

class TRequetesVisuVille : public TRequetesVisu {
public:
    TRequetesVisuVille(TBaseXi* ABase, TXiVille* AXiVille, TXiDepartement* AXiDepartement);

    // A three-character code starting with "0" loses it ("075" gives "75");
    // any other code is given back unchanged.
    static void CodeDepartementAffiche(const QString& ACode, QString& ATexte);
    // "Town (code)" when the town's department exists, else the town's name;
    // empty when the town does not exist.
    void LibelleVilleEtDepartement(uint32_t ANumeroVille, QString& ATexte) const;
    // Appends, after what AListe holds, "Aucune" (when asked) then every town
    // in the order of name and department.
    void RemplirListeVilles(TListeVilles& AListe, bool AAvecDepartement, bool AAvecAucune) const;

private:
    TXiVille* FXiVille;
    TXiDepartement* FXiDepartement;
};

} // namespace vsm
