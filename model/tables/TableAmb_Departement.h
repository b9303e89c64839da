#pragma once
// French departments, unique by code ("001", "075", "2A" ...).

#include "model/tables/decl/Lieux.h"

namespace vsm {

class TXiDepartement : public TXiDepartement_Base {
public:
    using TXiDepartement_Base::TXiDepartement_Base;

    // Exact lookup, without regard to case.
    uint32_t GetNumeroParCode(const QString& ACode) const;
    // The code as stored: trimmed, upper-cased, and a code of digits padded with
    // leading zeros to three characters ("5" gives "005", "2a" gives "2A").
    static QString NormaliserCode(const QString& ACode);
    uint32_t GetNumeroParCodeNormalise(const QString& ACode) const;
};

} // namespace vsm
