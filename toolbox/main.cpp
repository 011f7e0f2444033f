// ziru_h: the tool box of the Zyklora-Uhr.
#include "platform/program_main.h"
#include "toolbox/menu.h"

namespace {
// Gives the platform's runProgram the name and German description of the program, and a callback
// that runs the tool box on the Pc it is handed.
constexpr plat::ProgramInfo INFO{"ziru_h",
                                 "der Werkzeugkasten der Zyklora-Uhr: wählt das Uhrmodul, bearbeitet und sortiert die "
                                 "Orts- und die Jubiläumsliste, zeigt die Bedienungstipps, stellt die PC-Uhr."};
}  // namespace

int main(int argc, char** argv) {
    return plat::runProgram(argc, argv, INFO, [](plat::Pc& pc) { toolbox::runToolbox(pc); });
}
