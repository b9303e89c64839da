#pragma once
// The certificate dialogs: a read-only view of one certificate, and a picker
// over the certificates of a store.

#include "core/crypto/Certificats.h"

class QWidget;

namespace vsm {

// Shows the certificate; nothing can be edited or added to a store from there.
void AfficherCertificat(ICertificat* ACertificat, QWidget* AParent);
// The certificate the user chose in the store, or null when cancelled or empty.
IPtr<ICertificat> ChoisirCertificat(IMagasinCertificats* AMagasin, QWidget* AParent);

} // namespace vsm
