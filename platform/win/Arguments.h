#pragma once
// The process's arguments as main() received them. main() records them once,
// before anything reads the command line; tests may record others.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace vsm::win {

// Keeps a copy of the arguments (argument 0 is the program path). The bytes
// are read in the locale's encoding (UTF-8 on this system).
void EnregistrerArguments(int argc, char** argv);
// The same from texts (tests, or a caller that already holds them).
void EnregistrerArguments(const QStringList& AArguments);

// The number of recorded arguments, argument 0 included (0 before any recording).
int NombreArguments();
// The argument at that position; empty outside 0 .. NombreArguments() - 1.
QString Argument(int APosition);

// Increases each time arguments are recorded, so that readers that cache a
// result derived from them can tell it is stale.
int GenerationArguments();

} // namespace vsm::win
