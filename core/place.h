// The observer place of a clock module, as the settings file, the place list and the
// coordinates dialog give it.
#pragma once

#include <cstdint>
#include <string>

namespace ziru {

// Longitude in degrees west positive, latitude north positive, zones in whole hours east of UT
// in January and in June.
struct Place {
    std::string name;
    float longitude;
    float latitude;
    int16_t zoneJanuary;
    int16_t zoneJune;
};

}  // namespace ziru
