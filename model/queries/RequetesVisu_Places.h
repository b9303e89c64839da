#pragma once
// The texts of the places of the week grid: a place's date and start time,
// its day and time labels.

#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresGrille;
class TParametresLibelle;
class TRequetesPlaces;
class TRequetesVisuJour;

class TRequetesVisuPlaces : public TRequetesVisu {
public:
    TRequetesVisuPlaces(TBaseXi* ABase, TRequetesPlaces& ARequetesPlaces, TRequetesVisuJour& ARequetesVisuJour,
                        TParametresLibelle& AParametresLibelle, TParametresGrille& AParametresGrille);

    // The date of an open-week place in week ASemaine, in AFormat; followed by
    // " ", AJonction, " " and the slot's start time when both are not empty.
    void GetTexteDateDePlace(uint32_t APlaceOuvree, int32_t ASemaine, const QString& AFormat, const QString& AJonction,
                             QString& ATexte);
    // The open day's long name and the slot's start time; false, "Non placé"
    // and no time for the not-placed value (or beyond it).
    bool GetLibellesPlace(uint32_t APlaceOuvree, QString& AJour, QString& AHeure);

private:
    TRequetesPlaces& FRequetesPlaces;
    TRequetesVisuJour& FRequetesVisuJour;
    TParametresLibelle& FParametresLibelle;
    TParametresGrille& FParametresGrille;
};

} // namespace vsm
