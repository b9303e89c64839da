#pragma once
// The name of a former student of the history, in a name mode. Former
// students have no civility and one first-name text; unlike today's
// students, their first name keeps its case and the text is not trimmed.

#include "model/queries/RequetesVisu_IndividuMessage.h"
#include "model/tables/decl/Historiques.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

namespace vsm {

class TXiEleveHistorique;

class TRequetesVisuEleveHistorique : public TRequetesVisu {
public:
    TRequetesVisuEleveHistorique(TBaseXi* ABase, TXiEleveHistorique* AXiEleveHistorique);

    // Empty for the modes with a civility and the second and third first names.
    void FormaterNomEtPrenom(const TypeEleveHistorique& AEleve, int AMode, QString& ATexte) const;

private:
    [[maybe_unused]] TXiEleveHistorique* FXiEleveHistorique;
};

} // namespace vsm
