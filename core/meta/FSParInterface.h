#pragma once
// Ways of serialisation that hand an object to its own pair of operations of
// interface I when it offers it, and to the complete way otherwise.

#include "core/meta/FormatSerialisation.h"

namespace vsm {

template <class I, void (I::*Ecrire)(IFormatter*, TypeClasseFormatSerialisation)>
void SerialiserParInterface(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter) {
    if (IPtr<I> i = Supports<I>(AObjet))
        (i.get()->*Ecrire)(AFormatter, AFormat);
    else
        TFSComplet.Serialiser(AFormat, AObjet, AFormatter);
}

template <class I, void (I::*Lire)(IFormatter*, TypeClasseFormatSerialisation)>
void DeserialiserParInterface(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter) {
    if (IPtr<I> i = Supports<I>(AObjet))
        (i.get()->*Lire)(AFormatter, AFormat);
    else
        TFSComplet.Deserialiser(AFormat, AObjet, AFormatter);
}

} // namespace vsm
