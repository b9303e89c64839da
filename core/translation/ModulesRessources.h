#pragma once
// The modules of the process as the translation layer sees them. The program
// is one code module, the executable (handle HInstance()); its named resources
// are the program's resources ":/RCDATA/<name>". A language module is a data
// file loaded by name: its one resource "CHAINES" is the content of the file.
// Each code module has a resource module, the language module attached to it,
// or itself when none is.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace vsm {

using TypeHandleModule = uintptr_t;

// The executable's handle (never 0).
TypeHandleModule HInstance();

// Loads a language module; 0 when the file cannot be read or is larger than
// TailleMaxModuleDeRessources. Each call gives one reference.
TypeHandleModule ChargerModuleDeDonnees(const QString& ANomFichier);
inline constexpr qint64 TailleMaxModuleDeRessources = qint64(32) << 20;
// Drops one reference; the module goes with the last one.
void LibererModule(TypeHandleModule AModule);
// The resource ANom of the module; false when it has none.
bool RessourceDuModule(TypeHandleModule AModule, const QString& ANom, QByteArray& AOctets);
QString NomFichierModule(TypeHandleModule AModule);

// The code modules of the process, in the platform's order.
QList<TypeHandleModule> ModulesDuProcessus();
// The resource module of a code module: the attached one, else the module itself.
TypeHandleModule ModuleDeRessources(TypeHandleModule AModule);
// Attaches ARessources (0: none) to the code module, which takes over that reference.
void PoserModuleDeRessources(TypeHandleModule AModule, TypeHandleModule ARessources);

} // namespace vsm
