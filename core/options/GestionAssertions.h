#pragma once
// The assertion handler driven by the library option assertions.asm_int_3:
// cAssertStd hands the failure to the previous handler (which raises),
// cAssertAsmInt3 breaks into an attached debugger, cAssertDialogue asks the
// user through the assertion dialog, who may ignore the site from then on.

#include "platform/rtl/Assertions.h"

#include <QtCore/QString>

namespace vsm {

// The assertion dialog: answers 0 (continue), 1 (break into the debugger) or
// 2 (ignore this assertion from now on). The user interface installs the real
// dialog; until then the answer is 0.
using TypeDialogueAssertion = int (*)(const QString& ACaption, const QString& ATexte, const QString& AConfirmation);
TypeDialogueAssertion PoserDialogueAssertion(TypeDialogueAssertion ADialogue);

// Installs the handler in place of the current one (kept), and empties the
// set of ignored sites; the application calls it among its start registrations.
void InstallerGestionAssertions();
// Puts the previous handler back when ours is still in place; empties the set.
void DesinstallerGestionAssertions();

void GestionnaireAssertionOptions(const QString& AMessage, const QString& AFichier, int ALigne, const void* ASite);

} // namespace vsm
