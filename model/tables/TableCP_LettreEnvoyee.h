#pragma once
// Sent letters, common to every product of the family: one article per letter
// or e-mail sent from a template, with copies of the names and labels as they
// were at sending time and the archived copy of the letter.

#include "model/tables/decl/LettresEnvoyees.h"

namespace vsm {

class TXiLettreEnvoyeeCP : public TXiLettreEnvoyeeCP_Base {
public:
    using TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base;

    // The name under which the archived copy of a letter is filed for a label:
    // the label made safe for a file name the way the templates' documents
    // are (no separator, no reserved character, never empty, "." or "..").
    static void NomFichierDeLibelle(const QString& ALibelle, QString& ANom);
};

} // namespace vsm
