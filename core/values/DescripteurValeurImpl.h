#pragma once
// Building a value descriptor for a C++ type: the storage operations every
// value type shares, and the descriptor gathering them with the type's own.
// Included only by the .cpp files that declare value types.

#include "core/values/Methodes.h"

#include <new>
#include <utility>

namespace vsm::valeurs {

template <class V>
void Construire(void* AValeur) {
    new (AValeur) V();
}
template <class V>
void Detruire(void* AValeur) {
    static_cast<V*>(AValeur)->~V();
}
template <class V>
void Affecter(void* ADestination, const void* ASource) {
    *static_cast<V*>(ADestination) = *static_cast<const V*>(ASource);
}
template <class V>
void Echanger(void* A, void* B) {
    using std::swap;
    swap(*static_cast<V*>(A), *static_cast<V*>(B));
}
template <class V>
void ViderSimple(void* AValeur, bool) {
    *static_cast<V*>(AValeur) = V();
}
template <class V>
const V& De(const void* AValeur) {
    return *static_cast<const V*>(AValeur);
}

template <class V>
constexpr TDescripteurValeur
Descripteur(const char* AMot, const TTypeInfo* ATypeInfo, bool AEstObjet, void (*AVider)(void*, bool),
            bool (*ANulle)(const void*),
            TypeResultatComparaison (*AComparer)(const void*, const void*, int32_t, TObjetInterfacable*),
            QString (*ATexte)(const void*),
            void (*ASerialiser)(const void*, IFormatter*, TypeClasseFormatSerialisation),
            void (*ADeserialiser)(void*, IFormatter*, TypeClasseFormatSerialisation), IPtr<IMetaInfo> (*AMetaInfo)()) {
    return TDescripteurValeur{AMot,
                              ATypeInfo,
                              int32_t(sizeof(V)),
                              int32_t(alignof(V)),
                              AEstObjet,
                              &Construire<V>,
                              &Detruire<V>,
                              &Affecter<V>,
                              &Echanger<V>,
                              AVider,
                              ANulle,
                              AComparer,
                              ATexte,
                              ASerialiser,
                              ADeserialiser,
                              AMetaInfo};
}

} // namespace vsm::valeurs
