#pragma once
// The options of the specialities: up to three option texts, unique together.

#include "model/tables/decl/Orientations.h"

#include <QtCore/QString>

namespace vsm {

class TXiOption : public TXiOption_Base {
public:
    using TXiOption_Base::TXiOption_Base;

    // The option of those three texts; 0 when none.
    uint32_t GetNumeroParOptions(const QString& AOption1, const QString& AOption2, const QString& AOption3);
    // The option's non-empty texts, in order, joined by " - "; empty when the
    // option does not exist.
    QString GetLibelle(uint32_t ANumero) const;
};

} // namespace vsm
