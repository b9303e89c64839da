#include "store/commands/ParametresBasePersistants.h"

namespace vsm {

TParametresBasePersistants::~TParametresBasePersistants() = default;

void TParametresBasePersistants::AppliquerModificationParametre(int32_t, const TDictionnaireParametres&) {}

void TParametresBasePersistants::AvantModification() {
    if (FPersistance)
        FPersistance->AvantModification();
}

bool TParametresBasePersistants::DiffusionInactive() { return !FPersistance || FPersistance->DiffusionInactive(); }

void TParametresBasePersistants::EnregistrerModificationParametre(int32_t ANumeroParametre,
                                                                  const TArrayParametres& AParametres, bool AForcer) {
    if (FPersistance)
        FPersistance->EnregistrerModificationParametre(ANumeroParametre, AParametres, AForcer);
}

} // namespace vsm
