#pragma once
// The file stream: a stream over a file opened with an open mode and a
// sharing mode (fmCreate, fmOpenRead ... combined with fmShareDenyWrite ...).

#include "core/meta/Flux.h"
#include "core/meta/Formatter.h"
#include "platform/win/FichierPartage.h"

#include <QtCore/QString>

namespace vsm {

// "Impossible de créer le fichier "<nom>". <cause>" / "Impossible d'ouvrir le fichier "<nom>". <cause>"
VSM_EXCEPTION(EFCreateError, EStreamError)
VSM_EXCEPTION(EFOpenError, EStreamError)

class TFluxFichier : public TFlux {
public:
    // Raises EFCreateError (fmCreate) or EFOpenError when the file cannot be
    // opened, a sharing conflict included.
    TFluxFichier(const QString& ANomFichier, uint16_t AMode);
    ~TFluxFichier() override;

    int64_t Read(void* ATampon, int64_t ACompte) override;
    int64_t Write(const void* ATampon, int64_t ACompte) override;
    int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override;
    int64_t Size() const override;
    bool SetSize(int64_t ATaille) override;

    // Flushes the file to the disk; false when the system reports a failure.
    bool Vider();
    const QString& NomFichier() const { return FNomFichier; }
    int Descripteur() const { return FFichier.Descripteur(); }

private:
    QString FNomFichier;
    win::TFichierPartage FFichier;
};

} // namespace vsm
