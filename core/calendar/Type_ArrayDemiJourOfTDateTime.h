#pragma once
// The dates of a morning and of an afternoon, kept as two sets that travel
// together through the wire format.

#include "core/calendar/EnsembleDateTime.h"
#include "core/meta/ObjetSerialisable.h"

#include <array>

namespace vsm {

struct IBinaryFormatter;

enum TypeDemiJournee : uint8_t { Matin = 0, ApresMidi = 1 };

using TypeArrayDJOfEnsembleDateTime = std::array<TypeEnsembleDateTime, 2>;

class TArrayDemiJourOfTDateTime : public TObjetSerialisable {
    VSM_OBJET_SERIALISABLE(TArrayDemiJourOfTDateTime)
public:
    explicit TArrayDemiJourOfTDateTime(bool ALiberationAutomatique = true)
        : TObjetSerialisable(ALiberationAutomatique) {}

    // Per half-day: the count, then the dates in ascending order.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // Replaces both sets; a count that the bytes left cannot hold raises EReadError.
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    bool EcrireDans(IBinaryFormatter* AFormatter);
    bool LireDepuis(IBinaryFormatter* AFormatter);
    void Assigner(const TArrayDemiJourOfTDateTime& AAutre) { FDates = AAutre.FDates; }
    // Adds the date when APresent, removes it otherwise; the set's answer.
    bool ModifierDate(TypeDemiJournee ADemiJournee, bool APresent, TDateTime ADate);

    TypeArrayDJOfEnsembleDateTime& Dates() { return FDates; }
    const TypeArrayDJOfEnsembleDateTime& Dates() const { return FDates; }

private:
    TypeArrayDJOfEnsembleDateTime FDates;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TArrayDemiJourOfTDateTime, TObjetSerialisable)

} // namespace vsm
