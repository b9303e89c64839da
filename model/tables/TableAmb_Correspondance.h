#pragma once
// The resources of the timetable product's export (known there by one or two
// labels) matched with the resources of this base, so that a later import
// recognises them. A correspondence points to its resource by ident, in the
// table of its kind.

#include "model/tables/decl/ImportsEtAHE.h"

namespace vsm {

class TXiCorrespondance : public TXiCorrespondance_Base {
public:
    using TXiCorrespondance_Base::TXiCorrespondance_Base;

    // The correspondences of the resource of that kind and ident, in article order.
    void ListerParRessource(TypeCorrespondanceRessourceTev AGenre, uint32_t AIdent, TCardinalDynArray& ANumeros) const;
    // The correspondence of those labels and kind; 0 when none.
    uint32_t GetNumeroParLibelles(const QString& ALibelle1, const QString& ALibelle2,
                                  TypeCorrespondanceRessourceTev AGenre) const;
};

} // namespace vsm
