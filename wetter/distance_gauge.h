// The Moon's distance gauge inside the Weather wheel: a group of phase symbols, a phase scale
// with its pointer and the sap symbol, which stands highest at apogee and sinks towards
// perigee.
#pragma once

#include "core/dial/dial_kit.h"
#include "wetter/weather_rules.h"

namespace plat {
class Surface;
}

namespace ziru {

// The gauge for the dial centre (float pixels) and the cycle values of the drawn instant.
void drawDistanceGauge(plat::Surface& s, FloatPoint centre, const DistanceCycle& cycle);

}  // namespace ziru
