// The legend panel at the left of the Weather dial: the colour key, the weather tendency of
// each zodiac region, the garden key and the Moon's distance and sap rules.
#pragma once

namespace plat {
class Surface;
}

namespace ziru {

void drawWeatherLegend(plat::Surface& s);

}  // namespace ziru
