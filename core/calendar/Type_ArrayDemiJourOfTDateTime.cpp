#include "core/calendar/Type_ArrayDemiJourOfTDateTime.h"

#include "core/meta/Flux.h"
#include "core/meta/Formatter.h"
#include "core/meta/I_Formatter.h"

namespace vsm {

void TArrayDemiJourOfTDateTime::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    for (const TypeEnsembleDateTime& dates : FDates) {
        AFormatter->EcrireEntier(dates.Count());
        for (TDateTime date : dates)
            AFormatter->EcrireDouble(date);
    }
}

void TArrayDemiJourOfTDateTime::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    for (TypeEnsembleDateTime& dates : FDates) {
        dates.Clear();
        int32_t nombre = 0;
        AFormatter->LireEntier(nombre);
        TFlux* flux = AFormatter->Flux();
        const int64_t restant = flux ? flux->Size() - flux->Position() : 0;
        if (nombre < 0 || int64_t(nombre) * int64_t(sizeof(double)) > restant)
            throw EReadError(QStringLiteral("Nombre de dates incorrect (%1)").arg(nombre));
        for (int32_t i = 0; i < nombre; ++i) {
            double date = 0;
            AFormatter->LireDouble(date);
            dates.Add(date);
        }
    }
}

bool TArrayDemiJourOfTDateTime::EcrireDans(IBinaryFormatter* AFormatter) {
    vsm::Serialiser(&TFSComplet, static_cast<IFSComplet*>(this), AFormatter);
    return true;
}

bool TArrayDemiJourOfTDateTime::LireDepuis(IBinaryFormatter* AFormatter) {
    vsm::Deserialiser(&TFSComplet, static_cast<IFSComplet*>(this), AFormatter);
    return true;
}

bool TArrayDemiJourOfTDateTime::ModifierDate(TypeDemiJournee ADemiJournee, bool APresent, TDateTime ADate) {
    TypeEnsembleDateTime& dates = FDates[ADemiJournee];
    return APresent ? dates.Add(ADate) : dates.Remove(ADate);
}

} // namespace vsm
