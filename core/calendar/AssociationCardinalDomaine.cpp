#include "core/calendar/AssociationCardinalDomaine.h"

#include "core/containers/AssociationGeneriqueImpl.h"

#include <bit>

namespace vsm {

int32_t
TOrdreAssociationCardinalDomaine::ComparerValeurs(const TypeDomaine &A,
                                                  const TypeDomaine &B) {
  const uint64_t difference = A.MotMasque() ^ B.MotMasque();
  if (difference == 0)
    return 0;
  const int semaine =
      std::countr_zero(difference); // the lowest week held by only one
  return (A.MotMasque() >> semaine & 1u) != 0 ? -1 : 1;
}

template class TAssociationGenerique<TOrdreAssociationCardinalDomaine>;

TypeDomaine TAssociationCardinalDomaine_BASE::AjouterSemaine(uint32_t ACle,
                                                             int32_t ASemaine) {
  TypeDomaine domaine = GetValeur(ACle);
  domaine.AjouterSemaine(ASemaine);
  SetValeur(ACle, domaine);
  return domaine;
}

TypeDomaine
TAssociationCardinalDomaine_BASE::AjouterDomaine(uint32_t ACle,
                                                 const TypeDomaine &ADomaine) {
  const TypeDomaine domaine = GetValeur(ACle) + ADomaine;
  SetValeur(ACle, domaine);
  return domaine;
}

TypeNumerosEtDomaines
TAssociationCardinalDomaine_BASE::NumerosEtDomaines() const {
  TypeListeNumerosEtDomaines liste;
  for (int32_t i = 0; i < NbAssocsIndexees(); ++i) {
    const uint32_t cle = CleA(i);
    liste.Ajouter(cle, GetValeur(cle), 0);
  }
  return liste.Items();
}

TAssociationCardinalDomaine::TAssociationCardinalDomaine()
    : TAssociationCardinalDomaine_BASE(TypeDomaine(), true, false, false) {}

} // namespace vsm
