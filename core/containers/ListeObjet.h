#pragma once
// Ordered list of object references, not owned (removing one never destroys the object),
// duplicates allowed, passed by value with copy-on-write storage.

#include "core/containers/ListeGenerique.h"

namespace vsm {

using TypeListeObjet = TListeGenerique<void*>;

} // namespace vsm
