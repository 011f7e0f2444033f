// Wetter: the clock module with the zodiac wheel read as weather and garden rules.
#include "core/frame.h"
#include "wetter/weather_dial.h"

int main() {
    ziru::WeatherDial dial;
    return ziru::runClockModule(ziru::WEATHER_PROFILE, dial);
}
