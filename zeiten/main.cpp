// Zeiten: the clock module with the dial oriented to the Sun.
#include "core/frame.h"
#include "core/working_directory.h"
#include "platform/program_main.h"
#include "zeiten/times_dial.h"
#include "zeiten/times_profile.h"

namespace {
constexpr plat::ProgramInfo INFO{"Zeiten", "das Uhrmodul der Zyklora-Uhr mit dem 24-Stunden-Zifferblatt nach der Sonne.",
                                 ziru::foreignDirectoryRefusal};
}  // namespace

int main(int argc, char** argv) {
    return plat::runProgram(argc, argv, INFO, [](plat::Pc& pc) {
        ziru::TimesDial dial;
        ziru::runClockModule(pc, ziru::TIMES_PROFILE, dial);
    });
}
