#pragma once
// The database level of the application: listens to the errors that the
// store's verification service finds.

#include "core/application/ApplicationOrvandel.h"
#include "core/application/ListeNotifications.h"

namespace vsm {

struct IErreur;

// The error event of the store's verification service. The verification
// service fires it with each error it finds.
TListeNotifications<void(IErreur*)>& SurErreurServiceVerification();

class TApplicationDBOrvandel : public TApplicationOrvandel {
public:
    // Subscribes SurErreurService to the verification service's error event.
    TApplicationDBOrvandel();
    ~TApplicationDBOrvandel() override;

    // Nothing at this level.
    virtual void SurErreurService(IErreur* AErreur);

private:
    void RecevoirErreurService(IErreur* AErreur);
};

} // namespace vsm
