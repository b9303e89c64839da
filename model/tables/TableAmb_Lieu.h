#pragma once
// The places of grades files before 20. Those files named a person's town of
// birth by a place of their own; the platform names a town of the towns
// table, so each place leads to the town of its name in its department, made
// when there is none. The base holds this table only while such a file is
// read.

#include "model/tables/decl/TablesKorAvantAmberon.h"

#include <QtCore/QHash>

namespace vsm {

class TBaseXi;

class TXiLieu : public TXiLieu_Base {
public:
    using TXiLieu_Base::TXiLieu_Base;

    // The town of the place of that ident, and in ANumeroPays its country.
    // A place the table lacks gives town 0 and leaves ANumeroPays as it was.
    // Otherwise the town of the place's name in its department, made when
    // the towns of ABase have none (a refused creation gives 0); the answer
    // is kept per place, so that places of the same name and department
    // share one town, made once.
    uint32_t VilleDeLieu(uint32_t AIdentLieu, TBaseXi* ABase, uint32_t& ANumeroPays);

private:
    QHash<uint32_t, uint32_t> FVillesDeLieux;
};

} // namespace vsm
