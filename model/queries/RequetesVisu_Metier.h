#pragma once
// The labels of trades.

#include "core/containers/DynArray.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiMetier;

class TRequetesVisuMetier : public TRequetesVisu {
public:
    TRequetesVisuMetier(TBaseXi* ABase, TXiMetier* AXiMetier);

    // Without blanks and control characters at either end.
    void Libelle(uint32_t AMetier, QString& ATexte) const;
    // The labels joined by a comma, with no blank.
    void Libelles(const TCardinalDynArray& AMetiers, QString& ATexte) const;

private:
    TXiMetier* FXiMetier;
};

} // namespace vsm
