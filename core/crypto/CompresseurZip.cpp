#include "core/crypto/CompresseurZip.h"

namespace vsm {

TCompresseurZip::~TCompresseurZip() = default;

bool TCompresseurZip::AjouterFichierDepuisStream(const QString&, QIODevice&, bool) { return false; }

void TCompresseurZip::Nommer(const QString& ANomFichierZip, bool AForcerExtensionZip) {
    if (!ANomFichierZip.isEmpty())
        SetNomFichierZip(ANomFichierZip, AForcerExtensionZip);
}

} // namespace vsm
