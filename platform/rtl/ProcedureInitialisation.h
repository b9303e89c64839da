#pragma once
// The procedure the application runs when it initialises. A unit that
// installs one keeps the procedure that was there and runs it first, so that
// several can be chained. Main thread only.

namespace vsm {

using TProcedureInitialisation = void (*)();

// Installs AProcedure (null removes the procedure) and answers the previous one.
TProcedureInitialisation DefinirProcedureInitialisation(TProcedureInitialisation AProcedure);
// Runs the installed procedure, if any; its exceptions go to the caller.
void ExecuterProcedureInitialisation();

} // namespace vsm
