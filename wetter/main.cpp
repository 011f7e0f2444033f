// Wetter: the clock module with the zodiac wheel read as weather and garden rules.
#include "core/frame.h"
#include "platform/program_main.h"
#include "wetter/weather_dial.h"

int main() {
    return plat::runProgram([](plat::Pc& pc) {
        ziru::WeatherDial dial;
        ziru::runClockModule(pc, ziru::WEATHER_PROFILE, dial);
    });
}
