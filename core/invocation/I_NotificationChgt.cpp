#include "core/invocation/I_NotificationChgt.h"

#include "core/objects/DictionnaireExtensions.h"

namespace vsm {

IPtr<INotificationChgt> NotificationChgt() { return Extension<INotificationChgt>(); }

} // namespace vsm
