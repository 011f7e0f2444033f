// Menschen: the clock module with the turning zodiac wheel under the houses.
#include "core/frame.h"
#include "core/working_directory.h"
#include "menschen/people_dial.h"
#include "menschen/people_profile.h"
#include "platform/program_main.h"

namespace {
constexpr plat::ProgramInfo INFO{"Menschen", "das Uhrmodul der Zyklora-Uhr mit dem Tierkreis unter den Häusern.",
                                 ziru::foreignDirectoryRefusal};
}  // namespace

int main(int argc, char** argv) {
    return plat::runProgram(argc, argv, INFO, [](plat::Pc& pc) {
        ziru::PeopleDial dial;
        ziru::runClockModule(pc, ziru::PEOPLE_PROFILE, dial);
    });
}
