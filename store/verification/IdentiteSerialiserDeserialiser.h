#pragma once
// The check that every article of a stored base survives, unchanged, its
// conversion to the stored layout and back, and the writing and reading of
// its stored record. It remembers, for the whole process, the article count
// of each table at the last check, so that the tables that stayed empty over
// several checks can be listed.

#include <QtCore/QString>

namespace vsm {

class TNetBase;

class TIdentiteSerialiserDeserialiser {
public:
    TIdentiteSerialiserDeserialiser() = delete;

    // Checks every stored table of ANetBase and writes the report (UTF-8
    // with a byte-order mark) to ACheminRapport, or when empty to the file
    // named after the program with the extension
    // ".verificateurDeserialiserSerialiser.txt" in the application data
    // folder; answers the path written. When tables are remembered from an
    // earlier check, first asks whether to forget them. EWriteError when the
    // report cannot be written.
    static QString Verifier(TNetBase* ANetBase, const QString& ACheminRapport = QString());

    // The report's default path.
    static QString CheminRapportParDefaut();
};

} // namespace vsm
