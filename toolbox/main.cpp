// ziru_h: the tool box of the Zyklora-Uhr.
#include "platform/program_main.h"
#include "toolbox/menu.h"

int main() {
    return plat::runProgram([](plat::Pc& pc) { toolbox::runToolbox(pc); });
}
