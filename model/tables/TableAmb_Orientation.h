#pragma once
// The orientation paths, each with its cycle; a path's name is unique.

#include "model/tables/decl/Orientations.h"

#include <QtCore/QString>

namespace vsm {

class TXiOrientation : public TXiOrientation_Base {
public:
    using TXiOrientation_Base::TXiOrientation_Base;

    // The path of that name (the index's comparer); 0 when none.
    uint32_t GetNumeroParLibelle(const QString& ALibelle) {
        TypeOrientation cle;
        cle.Libelle = ALibelle;
        return FIndexLibelle->ChercherPremier(cle);
    }
};

} // namespace vsm
