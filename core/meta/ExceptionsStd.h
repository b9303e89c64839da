#pragma once

#include "core/meta/ExceptionSerialisable.h"

namespace vsm {

// A file that already exists, with its date.
class TExceptionFichierExistant : public EExceptionSerialisable {
    VSM_EXCEPTION_SERIALISABLE(TExceptionFichierExistant)
public:
    TExceptionFichierExistant() = default;
    TExceptionFichierExistant(const QString& AMessage, double ADateFichier)
        : EExceptionSerialisable(AMessage), FDateFichier(ADateFichier) {}
    double DateFichier() const { return FDateFichier; }

    // The message, then the date.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    double FDateFichier = 0;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(TExceptionFichierExistant, EExceptionSerialisable)

} // namespace vsm
