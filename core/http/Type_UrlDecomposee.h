#pragma once
// A URL cut into its parts and built back. Any scheme of the program's own
// (such as the embedded browser's page scheme) is cut as if it were "http";
// the scheme as written is kept in Protocole and restored when building.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

namespace vsm {

struct TypeUrlDecomposee {
    bool Https = false;
    QString Protocole; // as written; empty when the URL had none
    QString NomServeur;
    uint16_t PortIp = 0;
    QString Identifiant;
    QString MotDePasse;
    QString ParamUrl;  // the path
    QString ExtraInfo; // the query and fragment, from "?" or "#"

    // Fills the record from AUrl; false when it cannot be cut (the fields but
    // Protocole are then left as they were).
    bool TrySetUrlComplete(const QString& AUrl);
    // The same, raising EExceptionWinhttp when the URL cannot be cut.
    void SetUrlComplete(const QString& AUrl);
    // Builds the URL back; false (and an empty URL) without a host.
    bool TryGetUrlComplete(QString& AUrl) const;
    // "Authorization: Basic …" over the UTF-8 bytes of Identifiant:MotDePasse,
    // on one line with no CR LF; empty when Identifiant is empty.
    QString AutentificationBasique() const;
    // The query parameters (name=value, undecoded) and their count; AParams
    // may be null.
    int ExtraireListeParametres(QStringList* AParams) const;
};

} // namespace vsm
