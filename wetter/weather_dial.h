// The Weather dial: the zodiac wheel coloured by weather groups, with the labels in upper case
// above the horizon and lower case below, the Moon's distance gauge inside it, the time and
// date at the top left and the weather and garden legend on the left.
#pragma once

#include <cstdint>

#include "core/dial/wheel_dial.h"
#include "core/dial/zodiac_wheel.h"
#include "core/module_profile.h"
#include "wetter/weather_profile.h"

namespace ziru {

// The Weather variant of the wheel.
extern const WheelStyle WEATHER_WHEEL;

// The whole screen, in drawing order; yearRegion the animal of chineseYear for the displayed day.
void drawWeatherDial(plat::Surface& s, const ClockState& st, const ModuleProfile& prof,
                     const WheelBodies& bodies, int16_t yearRegion);

class WeatherDial : public WheelDial {
public:
    WeatherDial() : WheelDial(drawWeatherDial) {}
};

}  // namespace ziru
