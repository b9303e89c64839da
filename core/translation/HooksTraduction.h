#pragma once
// How the program's texts reach the translation dictionary. Every resource
// string is declared with its name and French text (TChaineRessource) and read
// through ChargerChaineRessource; at start-up this module loads the default
// language module and installs the translator that looks each string up by
// name in the dictionary. A string the language module does not carry keeps
// its French text.

#include "core/journal/ChainesRessources.h"
#include "core/modules/Module.h"
#include "core/translation/ModulesRessources.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// The state of the translation of this program.
enum TypeNatureExecutable : uint8_t {
    NE_NonPrepare = 0,       // nothing done yet
    NE_Redirige = 2,         // language module loaded, texts translated
    NE_SansModuleLangue = 5, // no language module could be loaded: nothing redirected
};
TypeNatureExecutable UNatureExecutable();

// The text of a resource string in the language in use (its French text when
// the language module does not carry it).
QString LoadResStringModifiee(const TChaineRessource& AChaine);
// The translator installed for ChargerChaineRessource.
QString TraduireChaineRessource(const char* ANom, const QString& ATexte);
// Loads the default language module, then answers the resource module of the
// code module whose file is ANomModule (0 when none, or on any failure).
TypeHandleModule LoadResourceModuleModifiee(const QString& ANomModule);

// The start-up step: loads the "Defaut" module of "Config.lng" and, when it
// could be loaded, installs the translator.
void PreparerTraductionAuDemarrage();
// Removes the translator (end of the program).
void RetirerTraductionAuDemarrage();

// Runs PreparerTraductionAuDemarrage, and its removal at the end.
extern const TModule ModuleHooksTraduction;

} // namespace vsm
