#pragma once
// Descriptions built from an interface's run-time description, and the
// serializer of a value chosen from its type descriptor.

#include "core/invocation/SerialisationGenerique.h"
#include "core/invocation/TypeInfoInterface.h"

namespace vsm {

// The serializer of a type; null for a type that cannot be packed. An
// interface type takes AGuidInterface (type descriptors carry no GUID; without
// one any interface is accepted).
IPtr<ISerialisateurParametre> SerialisateurDeType(const TTypeInfo* ATypeInfo, const TGUID* AGuidInterface = nullptr);
// An open-array serializer over the element type's serializer.
IPtr<ISerialisateurParametre> SerialisateurTableauOuvert(const TTypeInfo* ATypeElement);

class TInfoServiceInvocableAuto : public TInfoServiceInvocable {
public:
    explicit TInfoServiceInvocableAuto(const TInfoTypeInterface* ATypeInfo);
};

// The description of a generated interface I, built on each call.
template <class I>
IPtr<IInfoServiceInvocable> CreerInfoServiceInvocable() {
    return IPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(InfoTypeInterface<I>()));
}

} // namespace vsm
