#pragma once
// Mapping from UTF-16 strings to unsigned 32-bit numbers. Keys are ordered code
// unit by code unit: case-sensitive, no locale, a string before every longer
// string that begins with it.

#include "core/containers/MappingGenerique.h"
#include "core/containers/OrdreElements.h"
#include <QtCore/QString>

namespace vsm {

struct TOrdreMappingStringCardinal {
    using TypeCle = QString;
    using TypeValeur = uint32_t;
    static int32_t ComparerCles(const QString& A, const QString& B) { return detail::ComparerElements(A, B); }
    static int32_t ComparerValeurs(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
};

extern template struct TMappingGenerique<TOrdreMappingStringCardinal>;
using TMappingStringCardinal = TMappingGenerique<TOrdreMappingStringCardinal>;

// The unit's own names.
namespace MappingStringCardinal {
using _TEMPLATE_MAPPING = TMappingStringCardinal;
using _TAB_ASSOCS = TMappingStringCardinal::TypeTabAssocs;
using TIterateurMapping = TMappingStringCardinal::TIterateurMapping;
using TIterateurMappingClef = TMappingStringCardinal::TIterateurMappingClef;
using TITerateurMappingValeur = TMappingStringCardinal::TIterateurMappingValeur;
} // namespace MappingStringCardinal

} // namespace vsm
