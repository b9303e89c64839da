#pragma once
// The evaluation items of a booklet teaching, each at a position of its own
// within the teaching (the screens count positions from 1).

#include "model/tables/decl/LivretScolaire.h"

#include <QtCore/QString>

namespace vsm {

class TXiItemLivretScolaire : public TXiItemLivretScolaire_Base {
public:
    using TXiItemLivretScolaire_Base::TXiItemLivretScolaire_Base;

    // 0 when none.
    uint32_t GetNumeroParRang(uint32_t ANumeroEnseignement, int32_t ARang) const;
    // By position.
    TCardinalDynArray ListerParEnseignement(uint32_t ANumeroEnseignement) const;
    // Empty when there is no item at that position.
    QString GetLibelleParRang(uint32_t ANumeroEnseignement, int32_t ARang) const;
};

} // namespace vsm
