#include "model/stored/NetTableAmb_RelationProfNiveau.h"

namespace vsm {

void TNetRelationProfNiveau::CompleterLecture(const TypeNetRelationProfNiveau& ASource,
                                              TypeRelationProfNiveau& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.Ordre = int32_t(ASource.Ordre);
    ADestination.NombreMaxClasses = int32_t(ASource.NombreMaxClasses);
}

void TNetRelationProfNiveau::CompleterEcriture(const TypeRelationProfNiveau& ASource,
                                               TypeNetRelationProfNiveau& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.Ordre = uint32_t(ASource.Ordre);
    ADestination.NombreMaxClasses = uint32_t(ASource.NombreMaxClasses);
}

} // namespace vsm
