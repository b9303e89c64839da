#include "model/stored/NetTableAmb_Etablissement.h"

namespace vsm {

// A status beyond the known ones reads as private rather than as a value
// the enumeration does not hold.
void TNetEtablissement::CompleterLecture(const TypeNetEtablissement& ASource, TypeEtablissement& ADestination,
                                         IPtr<IErreur>&, uint8_t) {
    ADestination.Statut = ASource.Statut == uint32_t(SE_Public) ? SE_Public : SE_Prive;
}

void TNetEtablissement::CompleterEcriture(const TypeEtablissement& ASource, TypeNetEtablissement& ADestination,
                                          IPtr<IErreur>&, uint8_t) {
    ADestination.Statut = uint32_t(ASource.Statut);
}

} // namespace vsm
