#pragma once
// Association from unsigned 32-bit numbers (record numbers) to week domains
// (timetable overlap analysis, holiday checks, substitutions). The null value
// is the empty domain.
//
// Domains are ordered week by week from week 1: at the first week held by
// only one of two domains, the domain holding it comes first, so {1, 2} comes
// before {1}, which comes before {2}. (The domains' own comparer orders
// differently and is not used here.)

#include "core/calendar/Domaine.h"
#include "core/calendar/Type_PlaceEtDuree.h"
#include "core/containers/AssociationGenerique.h"

namespace vsm {

struct TOrdreAssociationCardinalDomaine {
  using TypeCle = uint32_t;
  using TypeValeur = TypeDomaine;
  static int32_t ComparerCles(uint32_t A, uint32_t B) {
    return A < B ? -1 : (A > B ? 1 : 0);
  }
  static int32_t ComparerValeurs(const TypeDomaine &A, const TypeDomaine &B);
  // Weeks 1 to 52 only.
  static bool ValeursEgales(const TypeDomaine &A, const TypeDomaine &B) {
    return A == B;
  }
};

extern template class TAssociationGenerique<TOrdreAssociationCardinalDomaine>;

class TAssociationCardinalDomaine_BASE
    : public TAssociationGenerique<TOrdreAssociationCardinalDomaine> {
public:
  using TAssociationGenerique::TAssociationGenerique;

  // The key's domain with the week (1 to 52) added, stored and returned.
  TypeDomaine AjouterSemaine(uint32_t ACle, int32_t ASemaine);
  // The key's domain united with ADomaine, stored and returned; an empty
  // result stores nothing.
  TypeDomaine AjouterDomaine(uint32_t ACle, const TypeDomaine &ADomaine);
  // One entry per pair in key order, with no occurrence count.
  TypeNumerosEtDomaines NumerosEtDomaines() const;
};

// Unique keys, no release, no inverse lookup.
class TAssociationCardinalDomaine : public TAssociationCardinalDomaine_BASE {
public:
  TAssociationCardinalDomaine();
  using TAssociationCardinalDomaine_BASE::GetValeur;
  using TAssociationCardinalDomaine_BASE::SetValeur;
};

} // namespace vsm
