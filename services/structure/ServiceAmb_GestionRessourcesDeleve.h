#pragma once
// The refusals of the membership changes of students. Each crosses a service
// boundary with its class; DeclarerExceptionsGestionRessourcesDeleve makes
// the classes known for reading back and runs once when the module starts.

#include "core/meta/ExceptionSerialisable.h"

namespace vsm {

// Dates that cannot form a membership: the start falls after the end.
class EErreurDatesIncoherentes : public EExceptionSerialisable {
    VSM_EXCEPTION_SERIALISABLE(EErreurDatesIncoherentes)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EErreurDatesIncoherentes, EExceptionSerialisable)

// The student has no class where one is needed.
class EErreurSansClasse : public EExceptionSerialisable {
    VSM_EXCEPTION_SERIALISABLE(EErreurSansClasse)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EErreurSansClasse, EExceptionSerialisable)

// The student is not in the right class.
class EErreurClasse : public EExceptionSerialisable {
    VSM_EXCEPTION_SERIALISABLE(EErreurClasse)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EErreurClasse, EExceptionSerialisable)

inline QString MessageDatesIncoherentes() {
    return QStringLiteral("La date d'entrée est supérieure à la date de sortie");
}

void DeclarerExceptionsGestionRessourcesDeleve();

} // namespace vsm
