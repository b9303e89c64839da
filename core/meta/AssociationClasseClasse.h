#pragma once
// Association between class descriptors (hint classes by class), ordered by
// address. The null value is the root class descriptor.

#include "core/containers/AssociationGenerique.h"
#include "core/containers/OrdreElements.h"
#include "core/meta/TypeInfo.h"

namespace vsm {

struct TOrdreAssociationClasseClasse {
  using TypeCle = const TClassInfo *;
  using TypeValeur = const TClassInfo *;
  static int32_t ComparerCles(const TClassInfo *A, const TClassInfo *B) {
    return detail::ComparerElements(A, B);
  }
  static int32_t ComparerValeurs(const TClassInfo *A, const TClassInfo *B) {
    return detail::ComparerElements(A, B);
  }
  static bool ValeursEgales(const TClassInfo *A, const TClassInfo *B) {
    return A == B;
  }
};

extern template class TAssociationGenerique<TOrdreAssociationClasseClasse>;
using TAssociationClasseClasse_BASE =
    TAssociationGenerique<TOrdreAssociationClasseClasse>;

// Unique keys, no release, no inverse lookup.
class TAssociationClasseClasse : public TAssociationClasseClasse_BASE {
public:
  TAssociationClasseClasse();
  using TAssociationClasseClasse_BASE::GetValeur;
  using TAssociationClasseClasse_BASE::SetValeur;
};

} // namespace vsm
