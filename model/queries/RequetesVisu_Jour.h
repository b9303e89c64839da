#pragma once
// The names of the days of the week grid, from the regional settings.

#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresGrille;

class TRequetesVisuJour : public TRequetesVisu {
public:
    TRequetesVisuJour(TBaseXi* ABase, TParametresGrille& AParametresGrille);

    // The long or short name of the weekday of a grid column, with a capital
    // first letter when asked; empty outside the columns 0 to 6.
    void GetLibelleJour(int32_t AIndiceJour, bool ALong, bool AMajuscule, QString& ATexte);
    // The long name of the open day of rank ARang; empty when fewer days are open.
    void GetLibelleJourOuvre(int32_t ARang, QString& ATexte);

private:
    TParametresGrille& FParametresGrille;
};

} // namespace vsm
