// Wetter: the clock module with the zodiac wheel read as weather and garden rules.
#include "core/frame.h"
#include "core/working_directory.h"
#include "platform/program_main.h"
#include "wetter/weather_dial.h"

namespace {
constexpr plat::ProgramInfo INFO{"Wetter", "das Uhrmodul der Zyklora-Uhr mit Wetter- und Gartenregeln nach dem Mond.",
                                 ziru::foreignDirectoryRefusal};
}  // namespace

int main(int argc, char** argv) {
    return plat::runProgram(argc, argv, INFO, [](plat::Pc& pc) {
        ziru::WeatherDial dial;
        ziru::runClockModule(pc, ziru::WEATHER_PROFILE, dial);
    });
}
