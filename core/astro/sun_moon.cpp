// Low-precision series of the Sun (equation of centre to 2M) and the Moon (main periodic
// terms in longitude and latitude), rotated into the equator with the obliquity of J2000,
// and the zodiac classification by right ascension.
#include "core/astro/sun_moon.h"

#include <cmath>

#include "core/astro/time_angle.h"

namespace ziru {

namespace {

// Turns a time in Julian centuries into right ascension and declination, and a right ascension
// into a zodiac index. Both position functions sum their series in arcseconds, form a unit vector
// in ecliptic axes, tilt it about the x axis and leave the angles to one shared helper. The
// classifier picks a boundary table and counts the boundaries passed. Nothing is kept between
// calls, so order does not matter.
constexpr double PI2 = 6.283185307;
constexpr double ARCSEC_PER_REV = 1296000.0;
constexpr double ARCSEC_PER_RAD = 206264.8062;
// Cosine and sine of one angle: change them together, or the rotated vector loses unit length,
// which toEquatorial relies on.
constexpr double COS_EPS = 0.91748;
constexpr double SIN_EPS = 0.39778;
constexpr double CONSTELLATION_SHIFT_HOURS = 1.5;

// Right ascension (hours [0, 24)) and declination (degrees) of a unit vector whose
// equatorial components are x, y and z, with rho = sqrt(1 - z*z).
Equatorial toEquatorial(double x, double y, double z) {
    const double rho = std::sqrt(1.0 - z * z);
    Equatorial e;
    e.dec = (360.0 / PI2) * std::atan(z / rho);
    // The half-angle form yields half the right ascension, hence 48 and not 24 hours per turn; it
    // needs no quadrant test. For (0, 1, 0), atan(1) is an eighth of a turn, giving 6 h.
    e.ra = (48.0 / PI2) * std::atan(y / (x + rho));
    if (e.ra < 0.0) e.ra += 24.0;
    if (e.ra >= 24.0) e.ra -= 24.0;   // a tiny negative angle rounds to 24.0 after the addition
    return e;
}

// Counts the boundaries at or below ra, which must ascend: with the signs table, 5.0 h passes 0.0,
// 1.829 and 3.823, so the index goes from -1 to 2.
int16_t countRegion(double ra, const double (&b)[12]) {
    int16_t index = -1;
    for (int k = 0; k < 11; ++k) {
        if (ra >= b[k]) ++index;
    }
    if (ra >= b[11]) {
        ++index;
    } else if (ra < b[0]) {
        ++index;
    }
    return index;
}

}  // namespace

const char* const ZODIAC_NAMES[12] = {"Widder", "Stier",    "Zwillinge", "Krebs",
                                      "Löwe",   "Jungfrau", "Waage",     "Skorpion",
                                      "Schütze", "Steinbock", "Wassermann", "Fische"};

Equatorial sunPosition(double T) {
    const double m = PI2 * frac(0.993133 + 99.997361 * T);
    const double dl = 6893.0 * std::sin(m) + 72.0 * std::sin(2.0 * m);
    // The Sun's ecliptic latitude is taken as zero, so this longitude alone fixes the vector. At T
    // = 0 it is about 280.4 degrees.
    const double l = PI2 * frac(0.7859453 + m / PI2 + (6191.2 * T + dl) / ARCSEC_PER_REV);
    const double sl = std::sin(l);
    return toEquatorial(std::cos(l), COS_EPS * sl, SIN_EPS * sl);
}

Equatorial moonPosition(double T) {
    // Stays in revolutions, unlike the four radian arguments below, until dl is added.
    const double l0 = frac(0.606433 + 1336.855225 * T);
    const double l = PI2 * frac(0.374897 + 1325.552410 * T);
    const double ls = PI2 * frac(0.993133 + 99.997361 * T);
    const double d = PI2 * frac(0.827361 + 1236.853086 * T);
    const double f = PI2 * frac(0.259086 + 1342.227825 * T);

    const double dl = 22640.0 * std::sin(l) - 4586.0 * std::sin(l - 2.0 * d) +
                      2370.0 * std::sin(2.0 * d) + 769.0 * std::sin(2.0 * l) -
                      668.0 * std::sin(ls) - 412.0 * std::sin(2.0 * f) -
                      212.0 * std::sin(2.0 * l - 2.0 * d) - 206.0 * std::sin(l + ls - 2.0 * d) +
                      192.0 * std::sin(l + 2.0 * d) - 165.0 * std::sin(ls - 2.0 * d) -
                      125.0 * std::sin(d) - 110.0 * std::sin(l + ls) + 148.0 * std::sin(l - ls) -
                      55.0 * std::sin(2.0 * f - 2.0 * d);
    // The 412 term cancels its opposite in dl, so it does not reach the latitude.
    const double s = f + (dl + 412.0 * std::sin(2.0 * f) + 541.0 * std::sin(ls)) / ARCSEC_PER_RAD;
    const double h = f - 2.0 * d;
    const double n = -526.0 * std::sin(h) + 44.0 * std::sin(l + h) - 31.0 * std::sin(-l + h) -
                     23.0 * std::sin(ls + h) + 11.0 * std::sin(-ls + h) -
                     25.0 * std::sin(-2.0 * l + f) + 21.0 * std::sin(-l + f);

    const double lm = PI2 * frac(l0 + dl / ARCSEC_PER_REV);
    const double bm = (18520.0 * std::sin(s) + n) / ARCSEC_PER_RAD;
    const double cb = std::cos(bm);
    const double x = cb * std::cos(lm);
    const double v = cb * std::sin(lm);
    const double w = std::sin(bm);
    return toEquatorial(x, COS_EPS * v - SIN_EPS * w, SIN_EPS * v + COS_EPS * w);
}

// An elongation of -90 gives 1 - frac(1.25) = 0.75, the same as 270.
double lunationFraction(double elongationDeg) { return 1.0 - frac((360.0 - elongationDeg) / 360.0); }

int16_t zodiacRegion(float ra, ZodiacMode mode, double precessionOffset,
                     const ZodiacBoundaries& b) {
    if (b.signMode && mode != ZodiacMode::Constellations) return countRegion(ra, b.sign);
    // precessionOffset from dateFromMjd lies in [-6.05, 17.95), so one correction by 24 either way
    // is enough. With ra 1.0 and offset 0.2, -0.7 becomes 23.3, region 11.
    double shifted = ra - (precessionOffset + CONSTELLATION_SHIFT_HOURS);
    if (shifted < 0.0) shifted += 24.0;
    if (shifted >= 24.0) shifted -= 24.0;
    return countRegion(shifted, b.constellation);
}

}  // namespace ziru
