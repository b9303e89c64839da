#pragma once
// Association from objects to class descriptors (hint classes by object),
// ordered by address. The null value is the root class descriptor.

#include "core/containers/AssociationGenerique.h"
#include "core/containers/OrdreElements.h"
#include "core/meta/TypeInfo.h"

namespace vsm {

struct TOrdreAssociationObjetClasse {
  using TypeCle = void *;
  using TypeValeur = const TClassInfo *;
  static int32_t ComparerCles(const void *A, const void *B) {
    return detail::ComparerElements(A, B);
  }
  static int32_t ComparerValeurs(const TClassInfo *A, const TClassInfo *B) {
    return detail::ComparerElements(A, B);
  }
  static bool ValeursEgales(const TClassInfo *A, const TClassInfo *B) {
    return A == B;
  }
};

extern template class TAssociationGenerique<TOrdreAssociationObjetClasse>;
using TAssociationObjetClasse_BASE =
    TAssociationGenerique<TOrdreAssociationObjetClasse>;

// Unique keys, no release, no inverse lookup.
class TAssociationObjetClasse : public TAssociationObjetClasse_BASE {
public:
  TAssociationObjetClasse();
  using TAssociationObjetClasse_BASE::GetValeur;
  using TAssociationObjetClasse_BASE::SetValeur;
};

} // namespace vsm
