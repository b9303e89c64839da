#pragma once
// Module entry of the invocation library: declares the serializer and proxy
// classes so that a service description can be read back before any of them
// was written.

#include "core/modules/Module.h"

namespace vsm {

void DeclarerClassesInvocation();
extern const TModule ModuleInvocation;

} // namespace vsm
