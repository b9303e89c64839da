#pragma once
// The texts of a former staff member: his name in any mode and his function.
// The history article carries its own name, civility and function.

#include "model/queries/RequetesVisu_IndividuMessage.h"
#include "model/tables/decl/PersonnelsHistoriques.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TRequetesVisuCivilite;
class TXiFonctionPersonnel;
class TXiPersonnelHistorique;

class TRequetesVisuPersonnelHistorique : public TRequetesVisu {
public:
    TRequetesVisuPersonnelHistorique(TBaseXi* ABase, TXiPersonnelHistorique* AXiPersonnelHistorique,
                                     TXiFonctionPersonnel* AXiFonctionPersonnel,
                                     TRequetesVisuCivilite* ARequetesVisuCivilite);

    // The name of a record in the mode, without reading the table.
    void FormaterNomEtPrenom(const TypePersonnelHistorique& APersonnel, int AMode, QString& ATexte) const;
    void NomEtPrenom(uint32_t APersonnel, TypeModeNomEtPrenom AMode, QString& ATexte) const;
    void Fonction(uint32_t APersonnel, QString& ATexte) const;
    // The name, then the function in brackets when both texts are there.
    void NomEtPrenomEtFonction(uint32_t APersonnel, TypeModeNomEtPrenom AMode, QString& ATexte) const;

private:
    TXiPersonnelHistorique* FXiPersonnelHistorique;
    TXiFonctionPersonnel* FXiFonctionPersonnel;
    TRequetesVisuCivilite* FRequetesVisuCivilite;
};

} // namespace vsm
