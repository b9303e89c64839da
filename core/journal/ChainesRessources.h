#pragma once
// Interface texts kept as named resource strings. Every text shown to the user
// is declared once with its name and its French text, and read through
// ChargerChaineRessource, which hands it to the translator of the language in
// use. Until a translator is installed the French text is the answer.

#include <QtCore/QString>

namespace vsm {

struct TChaineRessource {
    const char* Nom;
    const char16_t* Texte;
};

// The text of the resource string in the language in use.
QString ChargerChaineRessource(const TChaineRessource& AChaine);

// (name, French text) -> translated text. Installed by the translation layer.
using TypeTraducteurRessources = QString (*)(const char* ANom, const QString& ATexte);
// Installs the translator (null: none) and answers the previous one.
TypeTraducteurRessources PoserTraducteurRessources(TypeTraducteurRessources ATraducteur);

} // namespace vsm
