// ziru_h: the tool box of the Zyklora-Uhr.
#include <memory>

#include "platform/pc.h"
#include "toolbox/menu.h"

int main() {
    std::unique_ptr<plat::Pc> pc = plat::Pc::fromEnvironment();
    try {
        toolbox::runToolbox(*pc);
    } catch (const plat::ProgramExit& e) {
        return e.status;
    }
}
