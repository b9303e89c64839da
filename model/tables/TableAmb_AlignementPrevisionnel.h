#pragma once
// The forecast alignments: subjects taught at the same time across forecast
// classes, each alignment named by a subject and shown in a colour.

#include "model/tables/decl/Previsionnel.h"

namespace vsm {

class TXiAlignementPrevisionnel : public TXiAlignementPrevisionnel_Base {
public:
    using TXiAlignementPrevisionnel_Base::TXiAlignementPrevisionnel_Base;

    // The alignments named by a subject, in number order.
    TCardinalDynArray ListerParMatiere(uint32_t ANumeroMatiere);
    // The colour a new alignment starts with: none (the platform's clNone).
    static constexpr TColor CouleurParDefaut() { return TColor(0x1FFFFFFF); }
};

} // namespace vsm
