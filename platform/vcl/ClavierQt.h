#pragma once
// Qt's keys and modifiers in the platform's terms, for the layer's own windows.

#include "platform/vcl/Controles.h"

#include <QtCore/qnamespace.h>

namespace vsm::vcl {

TShiftState EtatModificateurs(Qt::KeyboardModifiers AModificateurs);
// The platform's virtual-key code of a Qt key; 0 for a key it has none for.
uint16_t CodeTouche(int AQt);

} // namespace vsm::vcl
