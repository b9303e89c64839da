#pragma once
// A receiver of the services' change notifications. No implementation is
// registered in this edition; the services skip the notification then.

#include "platform/rtl/Interface.h"

#include <cstdint>

namespace vsm {

// The kind of data a notification tells about.
enum TypeChangementNotifie : uint8_t {
    TCN_Cours = 0,             // courses and course labels (course services)
    TCN_AbsencesRessource = 1, // absences of a resource
    TCN_RessourcesEleve = 2,   // the resources of a student
};

struct INotificationChgt : IInterface {
    static constexpr TGUID IID = "{74E6CD8F-1746-4E8B-AA9E-BEFDEB07C036}"_guid;
    // Called by a service after a change of its data.
    virtual void NotifierChangement(TypeChangementNotifie AGenre) = 0;
};

// The registered receiver, or null.
IPtr<INotificationChgt> NotificationChgt();

} // namespace vsm
