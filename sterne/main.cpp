// Sterne: the clock module with the sky map that turns with the sidereal day.
#include "core/frame.h"
#include "core/working_directory.h"
#include "platform/program_main.h"
#include "sterne/stars_dial.h"
#include "sterne/stars_profile.h"

namespace {
constexpr plat::ProgramInfo INFO{"Sterne", "das Uhrmodul der Zyklora-Uhr mit der Sternkarte, die sich mit dem Sterntag dreht.",
                                 ziru::foreignDirectoryRefusal};
}  // namespace

int main(int argc, char** argv) {
    return plat::runProgram(argc, argv, INFO, [](plat::Pc& pc) {
        ziru::StarsDial dial;
        ziru::runClockModule(pc, ziru::STARS_PROFILE, dial);
    });
}
