#include "core/meta/ExceptionsStd.h"

namespace vsm {

void TExceptionFichierExistant::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireDateHeure(FDateFichier);
}

void TExceptionFichierExistant::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    double date = 0;
    if (AFormateur->LireDateHeure(date) >= 0)
        FDateFichier = date;
}

} // namespace vsm
