#pragma once
// Mapping from unsigned 32-bit numbers (record numbers) to week domains (the
// courses of a student, class, group or teacher over the weeks). Domains have
// no value order here: the value comparison answers -1 for any two, so this
// mapping is used without the inverse lookup.

#include "core/calendar/Domaine.h"
#include "core/containers/MappingGenerique.h"

namespace vsm {

struct TOrdreMappingCardinalDomaine {
  using TypeCle = uint32_t;
  using TypeValeur = TypeDomaine;
  static int32_t ComparerCles(uint32_t A, uint32_t B) {
    return A < B ? -1 : (A > B ? 1 : 0);
  }
  static int32_t ComparerValeurs(const TypeDomaine &, const TypeDomaine &) {
    return -1;
  }
};

extern template struct TMappingGenerique<TOrdreMappingCardinalDomaine>;
using TMappingCardinalDomaine = TMappingGenerique<TOrdreMappingCardinalDomaine>;

// The unit's own names.
namespace MappingCardinalDomaine {
using _TEMPLATE_MAPPING = TMappingCardinalDomaine;
using _TAB_ASSOCS = TMappingCardinalDomaine::TypeTabAssocs;
using TIterateurMapping = TMappingCardinalDomaine::TIterateurMapping;
using TIterateurMappingClef = TMappingCardinalDomaine::TIterateurMappingClef;
using TITerateurMappingValeur =
    TMappingCardinalDomaine::TIterateurMappingValeur;
} // namespace MappingCardinalDomaine

} // namespace vsm
