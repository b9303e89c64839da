#pragma once
// A block of bytes that travels as one serialisable object, for the places
// that hold values as objects (an object value box owns what it carries, and
// a serialisable stream is not an object). On the wire it is written as a
// serialisable stream is: the bytes as an embedded stream, then the position.

#include "core/meta/ObjetSerialisable.h"

namespace vsm {

class TObjetFluxSerialisable : public TObjetSerialisable {
    VSM_OBJET_SERIALISABLE(TObjetFluxSerialisable)
public:
    explicit TObjetFluxSerialisable(bool ALiberationAutomatique = true) : TObjetSerialisable(ALiberationAutomatique) {}

    // The bytes; the position goes back to the start.
    QByteArray Octets() const { return FFlux.Octets(); }
    void SetOctets(const QByteArray& AOctets);
    TFluxMemoire& Flux() { return FFlux; }

    // A binary formatter only (EFormatterTypeNonGere otherwise). A length read
    // beyond the bytes left is refused by the formatter before anything is copied.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    TFluxMemoire FFlux;
};

VSM_DEFINIR_OBJET_SERIALISABLE(TObjetFluxSerialisable, TObjetSerialisable)

} // namespace vsm
