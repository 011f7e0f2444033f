// The observer place of a clock module, as the settings file, the place list and the
// coordinates dialog give it.
#pragma once

#include <cmath>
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

// The places the coordinates dialog accepts and the readers take from a file: longitude and
// latitude in degrees whose whole part is at most 180 and 90 (180.9 passes, 181 does not), and
// zones that a civil zone can be (UTC-12 to UTC+14). Anything else is refused where it is read.
constexpr int MAX_LONGITUDE_DEG = 180, MAX_LATITUDE_DEG = 90;
constexpr int16_t MIN_ZONE_HOURS = -12, MAX_ZONE_HOURS = 14;

inline bool zoneAccepted(int16_t zone) { return zone >= MIN_ZONE_HOURS && zone <= MAX_ZONE_HOURS; }

inline bool placeAccepted(float longitude, float latitude, int16_t zoneJanuary, int16_t zoneJune) {
    return std::trunc(std::fabs(longitude)) <= MAX_LONGITUDE_DEG &&
           std::trunc(std::fabs(latitude)) <= MAX_LATITUDE_DEG && zoneAccepted(zoneJanuary) && zoneAccepted(zoneJune);
}

inline bool placeAccepted(const Place& p) { return placeAccepted(p.longitude, p.latitude, p.zoneJanuary, p.zoneJune); }

}  // namespace ziru
