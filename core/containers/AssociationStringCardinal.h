#pragma once
// Associations from UTF-16 strings to unsigned 32-bit numbers (list columns
// by name). Keys are ordered code unit by code unit: case-sensitive, no
// locale, a string before every longer string that begins with it.

#include "core/containers/AssociationGenerique.h"
#include "core/containers/OrdreElements.h"

#include <QtCore/QString>

namespace vsm {

struct TOrdreAssociationStringCardinal {
    using TypeCle = QString;
    using TypeValeur = uint32_t;
    static int32_t ComparerCles(const QString& A, const QString& B) { return detail::ComparerElements(A, B); }
    static int32_t ComparerValeurs(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
    static bool ValeursEgales(uint32_t A, uint32_t B) { return A == B; }
};

extern template class TAssociationGenerique<TOrdreAssociationStringCardinal>;
using TAssociationStringCardinal_BASE = TAssociationGenerique<TOrdreAssociationStringCardinal>;

class TAssociationStringCardinal : public TAssociationStringCardinal_BASE {
public:
    TAssociationStringCardinal(uint32_t AValeurNulle, bool AAvecLookupInverse);
    using TAssociationStringCardinal_BASE::GetValeur;
    using TAssociationStringCardinal_BASE::SetValeur;
};

} // namespace vsm
