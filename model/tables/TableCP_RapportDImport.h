#pragma once
// The detailed reports of imports kept in a base, common to every product of
// the family; the XML content of each is an external file of the base.

#include "model/tables/decl/ImportsEtAHE.h"

namespace vsm {

class TXiRapportDImport : public TXiRapportDImport_Base {
public:
    using TXiRapportDImport_Base::TXiRapportDImport_Base;

    // The kind of external file that holds report contents.
    static constexpr uint32_t GenreFichierRapport = 8;

    // The content file name of a report: its label followed by ".xml".
    static QString NomFichierRapport(const QString& ALibelle) { return ALibelle + QStringLiteral(".xml"); }
    // The oldest report of that label; 0 when none.
    uint32_t ChercherParLibelle(const QString& ALibelle) const;
    // The report exists and the base registers a report content file named
    // like the last part of its external file's relative path.
    bool FichierRapportPresent(uint32_t ARapport) const;
};

} // namespace vsm
