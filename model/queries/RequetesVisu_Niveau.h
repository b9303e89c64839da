#pragma once
// The labels of the orientation periods of a class, or of all the classes of
// a level, by their grading kinds.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TRequetesNiveau;
class TXiClasse;

class TRequetesVisuNiveau : public TRequetesVisu {
public:
    TRequetesVisuNiveau(TBaseXi* ABase, TXiClasse* AXiClasse, TRequetesNiveau* ARequetesNiveau);

    // "Trimestre 2" / "Trimestre 3", "Semestre 1" / "Semestre 2", "Continue"
    // and nothing for an annual class; both empty for any other kind.
    void LibellesPeriodesOrientationDeClasse(uint32_t AClasse, QString& APremier, QString& ASecond) const;
    // The labels of every kind among the level's classes, each one added
    // after a blank; an annual kind adds "Continue" to the second text only.
    void LibellesPeriodesOrientationDeNiveau(uint32_t ANiveau, QString& APremier, QString& ASecond) const;

private:
    TXiClasse* FXiClasse;
    TRequetesNiveau* FRequetesNiveau;
};

} // namespace vsm
