#pragma once
// The names of the teachers of earlier school years, which records of those
// years still point to. They read the name modes as today's teachers do.

#include "model/tables/decl/Historiques.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TRequetesVisuCivilite;
class TXiProfesseurHistorique;

class TRequetesVisuProfesseurHistorique : public TRequetesVisu {
public:
    TRequetesVisuProfesseurHistorique(TBaseXi* ABase, TXiProfesseurHistorique* AXiProfesseurHistorique,
                                      TRequetesVisuCivilite* ARequetesVisuCivilite);

    void NomEtPrenom(uint32_t AProfesseur, int AMode, QString& ATexte) const;
    void NomEtPrenom(const TypeProfesseurHistorique& AProfesseur, int AMode, QString& ATexte) const;

private:
    TXiProfesseurHistorique* FXiProfesseurHistorique;
    TRequetesVisuCivilite* FRequetesVisuCivilite;
};

} // namespace vsm
