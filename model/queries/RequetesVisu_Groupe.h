#pragma once
// The texts of a group: its name, alone and in lists, and its grading kind.

#include "model/tables/decl/Groupes.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace vsm {

class TXiGroupe;

class TRequetesVisuGroupe : public TRequetesVisu {
public:
    TRequetesVisuGroupe(TBaseXi* ABase, TXiGroupe* AXiGroupe);

    void Nom(uint32_t AGroupe, QString& ATexte) const;
    void FormaterNom(const TypeGroupe& AGroupe, QString& ATexte) const;
    // The names joined by ASeparateur, ADernierSeparateur before each group
    // equal to the list's last one ("A, B et C"); sorted by name first when
    // ATrie is on (unknown groups are then dropped). The text is trimmed.
    void NomsDesGroupes(std::span<const uint32_t> AGroupes, bool ATrie, const QString& ASeparateur,
                        const QString& ADernierSeparateur, QString& ATexte) const;
    // The text of the grading kind; that of Aucun for an unknown group.
    void LibelleGenreNotation(uint32_t AGroupe, QString& ATexte) const;

private:
    TXiGroupe* FXiGroupe;
};

} // namespace vsm
