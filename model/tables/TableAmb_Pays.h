#pragma once
// Countries, each with the nationality of its citizens; names and nationalities are unique.

#include "model/tables/decl/Lieux.h"

namespace vsm {

class TXiPays : public TXiPays_Base {
public:
    using TXiPays_Base::TXiPays_Base;

    uint32_t GetNumeroParNom(const QString& ANom) const;
    uint32_t GetNumeroParNationalite(const QString& ANationalite) const;
    // Exact, or ignoring accents and surrounding blanks when ATolerant.
    uint32_t ChercherParNom(const QString& ANom, bool ATolerant);
    uint32_t ChercherParNationalite(const QString& ANationalite, bool ATolerant);
};

} // namespace vsm
