#pragma once
// Whether an establishment may be deleted, asked by the pick lists and
// screens before they offer it. Reached only in this process (no description
// of its operations).

#include "platform/rtl/Interface.h"

#include <cstdint>

namespace vsm {

struct IServiceIntegriteEtablissement : IInterface {
    static constexpr TGUID IID = "{4AB5DF20-7EA5-4263-BFB0-6CDD5EF247FE}"_guid;

    // True when the establishment exists and nothing that its deletion would
    // not clear itself refers to it. AReferenceParElevesOuHistorique tells
    // whether students or history entries (which the deletion clears) name it.
    virtual bool PeutEtreSupprime(uint32_t ANumeroEtablissement, bool& AReferenceParElevesOuHistorique) = 0;
};

} // namespace vsm
