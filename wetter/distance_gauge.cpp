// The distance gauge in drawing order: funnel, the two bars, phase scale, phase symbols, full
// Moon, phase pointer, sap symbol and its ring, the apogee and perigee captions. Its origin
// (gx, gy) lies 80 px left of and 60 px above the dial centre; the group sinks by d pixels.
#include "wetter/distance_gauge.h"

#include <span>
#include <string_view>

#include "platform/surface.h"

namespace ziru {

namespace {

constexpr float ORIGIN_DX = -80.0f, ORIGIN_DY = -60.0f;

constexpr int FUNNEL_COLOUR = 1, FUNNEL_RINGS = 30;

// The two thick bars: a dark grey base with coloured segments (x offsets from gx).
struct Segment {
    float from, to;
};
constexpr int BAR_BASE = 8, UPPER_COLOUR = 2, LOWER_COLOUR = 12;
constexpr float UPPER_DY = 15.0f, LOWER_DY = 18.0f;
constexpr Segment BAR_SPAN{12.0f, 147.0f};
constexpr Segment UPPER_SEGMENTS[] = {{12.0f, 24.0f}, {69.0f, 110.0f}, {133.0f, 147.0f}};
constexpr Segment LOWER_SEGMENTS[] = {{43.0f, 77.0f}, {105.0f, 147.0f}};

constexpr std::string_view PHASE_SCALE = "|......|......|......|......|";
constexpr float SCALE_DX = 12.0f, SCALE_DY = 21.0f;
constexpr int SCALE_SIZE = 5, SCALE_COLOUR = 7;

// A crescent: a lit disc partly covered by a black one.
struct Crescent {
    float litX, shadeX;
};
constexpr Crescent WANING{122.0f, 127.0f}, WAXING{40.0f, 35.0f};
constexpr int CRESCENT_RADIUS = 9, CRESCENT_OUTLINE = 3, MOON_LIGHT = 7, MOON_SHADE = 0;
constexpr float NEW_MOON_X[] = {14.0f, 146.0f};
constexpr int NEW_MOON_RADIUS = 8, NEW_MOON_COLOUR = 8;

constexpr float MIDDLE_DX = 80.0f, FULL_MOON_DY = 1.0f;
constexpr int FULL_MOON_RADIUS = 11, FULL_MOON_RING = 12;

constexpr int MARK_SIZE = 6;
constexpr float POINTER_DX = 8.0f, POINTER_DY = 24.0f;
constexpr int POINTER_COLOUR = 11;
constexpr float SAP_DX = 76.0f, SAP_DY = 3.0f;
constexpr int SAP_COLOUR = 1;

constexpr int CAPTION_SIZE = 4, CAPTION_COLOUR = 8;
constexpr float PERIGEE_DY = 133.0f, APOGEE_DY = -5.0f;

int px(float v) { return static_cast<int>(v); }

// The gauge's origin and the top of its sinking group.
struct Gauge {
    float gx, gy;   // origin
    float top;      // gy + d
};

void drawFunnel(plat::Surface& s, const Gauge& g) {
    s.setColour(FUNNEL_COLOUR);
    for (int i = 0; i <= FUNNEL_RINGS; ++i) {
        s.circle(px(g.gx + MIDDLE_DX), px(g.gy + 5.0f + 3.0f * i), i);
    }
}

void drawBar(plat::Surface& s, const Gauge& g, float dy, int colour, std::span<const Segment> segments) {
    const int y = px(g.top + dy);
    s.setColour(BAR_BASE);
    s.line(px(g.gx + BAR_SPAN.from), y, px(g.gx + BAR_SPAN.to), y);
    s.setColour(colour);
    for (const Segment& seg : segments) s.line(px(g.gx + seg.from), y, px(g.gx + seg.to), y);
}

void drawBars(plat::Surface& s, const Gauge& g) {
    s.setLineThickness(plat::THICK_WIDTH);
    drawBar(s, g, UPPER_DY, UPPER_COLOUR, UPPER_SEGMENTS);
    drawBar(s, g, LOWER_DY, LOWER_COLOUR, LOWER_SEGMENTS);
    s.setLineThickness(plat::NORMAL_WIDTH);
}

// The stroked font sets the scale's dots closer than the layout wants: its marks are placed
// one by one over the pointer's whole travel, so that each "|" stands where the pointer stands
// at new Moon, at a quarter and at full Moon.
void drawPhaseScale(plat::Surface& s, const Gauge& g) {
    useStrokedFont(s, SCALE_SIZE, plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
    s.setColour(SCALE_COLOUR);
    const double pitch = PHASE_SCALE_LENGTH / static_cast<double>(PHASE_SCALE.size() - 1);
    const int y = px(g.top + SCALE_DY);
    for (size_t i = 0; i < PHASE_SCALE.size(); ++i) {
        s.text(static_cast<int>(g.gx + SCALE_DX + pitch * static_cast<double>(i)), y, PHASE_SCALE.substr(i, 1));
    }
}

void drawCrescent(plat::Surface& s, const Gauge& g, const Crescent& c) {
    const int y = px(g.top);
    disc(s, {px(g.gx + c.litX), y}, CRESCENT_RADIUS, MOON_LIGHT, CRESCENT_OUTLINE);
    disc(s, {px(g.gx + c.shadeX), y}, CRESCENT_RADIUS, MOON_SHADE, MOON_SHADE);
}

void drawPhaseSymbols(plat::Surface& s, const Gauge& g) {
    drawCrescent(s, g, WANING);
    drawCrescent(s, g, WAXING);
    s.setColour(NEW_MOON_COLOUR);
    for (const float x : NEW_MOON_X) s.circle(px(g.gx + x), px(g.top), NEW_MOON_RADIUS);
}

void drawFullMoon(plat::Surface& s, const Gauge& g) {
    s.setColour(MOON_LIGHT);
    s.setFillStyle(plat::FillPattern::Solid, MOON_LIGHT);
    s.pieSlice(px(g.gx + MIDDLE_DX), px(g.top + FULL_MOON_DY), 0, 360, FULL_MOON_RADIUS);
}

void drawPhasePointer(plat::Surface& s, const Gauge& g, double offset) {
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Vertical, MARK_SIZE);
    s.setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    textInColour(s, static_cast<int>(g.gx + POINTER_DX + offset), px(g.top + POINTER_DY), ">",
                 POINTER_COLOUR);
}

void drawSapSymbol(plat::Surface& s, const Gauge& g, const char* symbol) {
    textInColour(s, px(g.gx + SAP_DX), px(g.top + SAP_DY), symbol, SAP_COLOUR);
    s.circle(px(g.gx + MIDDLE_DX), px(g.top + FULL_MOON_DY), FULL_MOON_RING);
}

void drawCaptions(plat::Surface& s, const Gauge& g) {
    useStrokedFont(s, CAPTION_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    textInColour(s, px(g.gx + MIDDLE_DX), px(g.gy + PERIGEE_DY), "Perigäum", CAPTION_COLOUR);
    textInColour(s, px(g.gx + MIDDLE_DX), px(g.gy + APOGEE_DY), "Apogäum", CAPTION_COLOUR);
}

}  // namespace

void drawDistanceGauge(plat::Surface& s, FloatPoint centre, const DistanceCycle& cycle) {
    Gauge g;
    g.gx = centre.x + ORIGIN_DX;
    g.gy = centre.y + ORIGIN_DY;
    g.top = g.gy + cycle.depth;
    drawFunnel(s, g);
    drawBars(s, g);
    drawPhaseScale(s, g);
    drawPhaseSymbols(s, g);
    drawFullMoon(s, g);
    drawPhasePointer(s, g, cycle.phaseOffset);
    drawSapSymbol(s, g, cycle.sapSymbol);
    drawCaptions(s, g);
}

}  // namespace ziru
