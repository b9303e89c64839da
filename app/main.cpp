// The program's entry point: initialises the modules, runs, finalises.

#include "app/Modules.h"
#include "core/modules/TableModules.h"
#include "platform/win/Arguments.h"
#include "platform/rtl/Exceptions.h"

#include <cstdio>

int main(int argc, char** argv) {
    vsm::win::EnregistrerArguments(argc, argv);
    vsm::TTableModules modules(vsm::ModulesDuProgramme());
    try {
        modules.Initialiser();
        modules.Finaliser();
    } catch (const vsm::EAbort&) {
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
