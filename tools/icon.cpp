// The program icon, drawn by the Times dial's own routines: the dial disc with a long summer
// day's sectors, the Sun hand and the Sun outside the rim, on a round blue field. Drawn at the
// dial's own size, then averaged down to each icon size with the round edge as transparency.
// Usage: ziru_icon <directory>; writes zyklora-uhr-<size>.png there.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/dial/dial_kit.h"
#include "core/dial/geometry.h"
#include "platform/png.h"
#include "platform/surface.h"
#include "zeiten/dial_routines.h"
#include "zeiten/times_dial.h"

namespace {

constexpr std::array<int, 4> ICON_SIZES{48, 64, 128, 256};

// The pictured day in zone time, hours, with local mean time equal to zone time.
constexpr float SUN_RISE = 4.5f, SUN_SET = 19.5f, TWILIGHT_BEGIN = 3.5f, TWILIGHT_END = 20.5f;
constexpr float HAND_TIME = 15.0f;
constexpr float LMT_SHIFT = 0.0f;
constexpr int16_t EVENTS_DRAWN = 2;  // a flag above 1: the sector is drawn

constexpr int SUN_RADIUS = ziru::TIMES_DIAL_RADIUS + 17;  // the disc just outside the rim
constexpr int FIELD_RADIUS = SUN_RADIUS + 18;             // the blue field holds the Sun disc
constexpr int CANVAS = 2 * FIELD_RADIUS + 1;
constexpr int FIELD_COLOUR = 1, SUN_FILL = 14, SUN_OUTLINE = 15;
constexpr int OPAQUE = 15;

void drawField(plat::Surface& s, ziru::DialPoint c, int colour) {
    s.setColour(colour);
    s.setFillStyle(plat::FillPattern::Solid, colour);
    s.fillEllipse(c.x, c.y, FIELD_RADIUS, FIELD_RADIUS);
}

void drawIcon(plat::Surface& s, ziru::DialPoint c) {
    ziru::DayEvents day{};
    day.sunRise = SUN_RISE;
    day.sunSet = SUN_SET;
    day.twilightBegin = TWILIGHT_BEGIN;
    day.twilightEnd = TWILIGHT_END;
    day.sunFlag = EVENTS_DRAWN;
    day.twilightFlag = EVENTS_DRAWN;
    const double hand = ziru::handAngle(HAND_TIME, LMT_SHIFT);

    drawField(s, c, FIELD_COLOUR);
    ziru::disc(s, ziru::pointOnDial(c, hand, SUN_RADIUS), SUN_FILL, SUN_OUTLINE);
    ziru::drawDialDisc(s, c);
    ziru::drawSectors(s, c, day, LMT_SHIFT);
    s.setLineThickness(plat::THICK_WIDTH);  // the fanned hand stays solid when averaged down
    ziru::wedgeHand(s, c, hand, ziru::TIMES_DIAL_RADIUS);
}

// Source pixels and their shares (overlap lengths) in output pixel o of n over a source of m.
struct Share {
    int at;
    double weight;
};
std::vector<Share> shares(int o, int n, int m) {
    const double from = static_cast<double>(o) * m / n, to = static_cast<double>(o + 1) * m / n;
    std::vector<Share> out;
    for (int i = static_cast<int>(from); i < m && i < to; ++i) {
        out.push_back({i, std::min(to, i + 1.0) - std::max(from, static_cast<double>(i))});
    }
    return out;
}

uint8_t toByte(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); }

// The area average of the picture over each output pixel; the mask's opaque pixels give alpha,
// and the colour is averaged over the opaque part alone (so no dark fringe at the rim).
plat::RgbaImage averagedDown(const plat::Surface& picture, const plat::Surface& mask, int size) {
    plat::RgbaImage out{size, size, std::vector<uint8_t>(4 * static_cast<size_t>(size) * size)};
    for (int oy = 0; oy < size; ++oy) {
        const std::vector<Share> rows = shares(oy, size, picture.height());
        for (int ox = 0; ox < size; ++ox) {
            const std::vector<Share> cols = shares(ox, size, picture.width());
            double area = 0.0, cover = 0.0, r = 0.0, g = 0.0, b = 0.0;
            for (const Share& y : rows) {
                for (const Share& x : cols) {
                    const double w = x.weight * y.weight;
                    area += w;
                    if (mask.pixel(x.at, y.at) != OPAQUE) continue;
                    const plat::Rgb c = plat::PALETTE_RGB[picture.pixel(x.at, y.at)];
                    cover += w;
                    r += w * c.r;
                    g += w * c.g;
                    b += w * c.b;
                }
            }
            uint8_t* p = &out.rgba[4 * (static_cast<size_t>(oy) * size + ox)];
            if (cover > 0.0) {
                p[0] = toByte(r / cover);
                p[1] = toByte(g / cover);
                p[2] = toByte(b / cover);
            }
            p[3] = toByte(255.0 * cover / area);
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ziru_icon <directory>\n");
        return 2;
    }
    const ziru::DialPoint c{FIELD_RADIUS, FIELD_RADIUS};
    plat::Surface picture(CANVAS, CANVAS);
    drawIcon(picture, c);
    plat::Surface mask(CANVAS, CANVAS);
    drawField(mask, c, OPAQUE);
    for (const int size : ICON_SIZES) {
        const std::string path = std::string(argv[1]) + "/zyklora-uhr-" + std::to_string(size) + ".png";
        if (!plat::writeRgbaPng(averagedDown(picture, mask, size), path)) {
            std::fprintf(stderr, "ziru_icon: %s cannot be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
