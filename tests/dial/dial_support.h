// What the dial tests share: a clock state set up by the real day computation and tick for a
// place and a PC instant, the Times dial drawn from it as the frame draws it, checks of text
// against the same text drawn alone, and pictures for people to look at.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/day_computation.h"
#include "core/dial_kit.h"
#include "core/module_profile.h"
#include "zeiten/times_profile.h"
#include "platform/pc_clock.h"
#include "platform/png.h"
#include "platform/surface.h"
#include "zeiten/times_dial.h"

namespace dialtest {

using plat::PcDateTime;
using ziru::ClockState;
using ziru::Place;
using ziru::TIMES_PROFILE;

inline const Place KOELN{"Köln", -6.96f, 50.94f, 1, 2};
inline const Place NORTH_70{"70 Grad Nord", -25.0f, 70.0f, 1, 2};
inline const Place TROMSOE{"Tromsø", -18.96f, 69.65f, 1, 2};

// The state after a restart at the PC instant with the place as home place, and one tick.
inline ClockState stateAt(const Place& place, const PcDateTime& pc,
                          const ziru::ModuleProfile& prof = TIMES_PROFILE, int16_t zodiacMode = -1) {
    ClockState st;
    ziru::resetSwitches(st, prof);
    if (zodiacMode >= 0) st.zodiacMode = zodiacMode;
    ziru::setScreenGeometry(st, prof, plat::SCREEN_WIDTH - 1, plat::SCREEN_HEIGHT - 1);
    st.place = place;
    st.displayDate = {pc.day, pc.month, pc.year};
    st.restartClockTime = static_cast<float>(pc.hour + pc.minute / 60.0 + pc.second / 3600.0);
    st.clockTime = st.restartClockTime;
    st.zodiacLabel = prof.dial.zodiacLabels[st.zodiacMode != 0 ? 1 : 0];
    ziru::dayComputation(st, prof);
    ziru::tick(st, prof, pc);
    return st;
}

// The first PC instant of the hours [fromHour, toHour) of the day, on whole minutes, at which
// the Sun's rounded altitude is the given one at the place; the day as it starts at fromHour.
// The state after that tick is kept in *st.
inline PcDateTime firstMinuteWithSunAt(const Place& place, PcDateTime day, int fromHour, int toHour,
                                       int16_t altitude, ClockState* st) {
    day.hour = static_cast<int16_t>(fromHour);
    day.minute = day.second = 0;
    *st = stateAt(place, day);
    for (int minute = fromHour * 60; minute < toHour * 60; ++minute) {
        day.hour = static_cast<int16_t>(minute / 60);
        day.minute = static_cast<int16_t>(minute % 60);
        ziru::tick(*st, TIMES_PROFILE, day);
        if (ziru::currentPositions(*st, TIMES_PROFILE).sunAltitude == altitude) break;
    }
    return day;
}

// A Times dial drawn for a state as the frame draws it: the day values, the whole dial, then
// the seconds disc with the PC's second.
struct DrawnDial {
    ClockState st;
    ziru::TimesDial dial;
    plat::Surface s;

    DrawnDial(const Place& place, const PcDateTime& pc) : st(stateAt(place, pc)) { redraw(pc.second); }
    explicit DrawnDial(const ClockState& state, int second = 0) : st(state) { redraw(second); }

    void redraw(int second) {
        dial.useProfile(TIMES_PROFILE);
        dial.dayValues(st);
        dial.draw(st, s);
        s.setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
        st.shownSecond = static_cast<int16_t>(second);
        dial.secondsBackground(st, s);
        dial.secondsFigure(st, s, st.shownSecond);
    }
};

struct TextStyle {
    int size;
    int horizontal;
    int vertical;
    plat::TextDir dir = plat::TextDir::Horizontal;
    int font = plat::FONT_STROKED;
};

// Share of the pixels of the text, drawn alone in the style at (x, y), that have the colour in s.
inline double textMatch(const plat::Surface& s, int x, int y, std::string_view text, TextStyle style,
                        int colour) {
    plat::Surface ref(s.width(), s.height());
    ref.setColour(15);
    ref.setTextStyle(style.font, style.dir, style.size);
    ref.setTextJustify(style.horizontal, style.vertical);
    ref.text(x, y, text);
    int ink = 0, hit = 0;
    for (int py = 0; py < ref.height(); ++py) {
        for (int px = 0; px < ref.width(); ++px) {
            if (ref.pixel(px, py) == 0) continue;
            ++ink;
            hit += s.pixel(px, py) == colour;
        }
    }
    return ink == 0 ? 0.0 : static_cast<double>(hit) / ink;
}

// The text styles of the dial (size, horizontal and vertical justification).
constexpr int L = plat::JUSTIFY_LEFT, C = plat::JUSTIFY_CENTRE, R = plat::JUSTIFY_RIGHT;
constexpr int B = plat::JUSTIFY_BOTTOM;
inline const TextStyle ROW_TIME{6, R, C};      // the event list's hours and minutes
inline const TextStyle ROW_LABEL{4, L, B};     // its labels
inline const TextStyle ZONE{4, L, C};          // "UTC+", "Ortszeit"
inline const TextStyle NOTE{5, C, B};          // the polar notes, the hotkey screen's headings
inline const TextStyle KEY_LINE{5, L, B};      // the hotkey screen's list
inline const TextStyle ANNOUNCE{6, R, C};      // the announcement at the top
inline const TextStyle SMALL_RIGHT{4, R, B};   // the bottom line
inline const TextStyle SMALL_LEFT{4, L, B};
inline const TextStyle SIGN_RIGHT{4, R, C};    // the sign block
inline const TextStyle SIGN_LEFT{4, L, C};
inline const TextStyle LARGE_CENTRED{6, C, C}; // the day of the month, the greeting
inline const TextStyle WEEKDAY{7, C, C};
inline const TextStyle CLOCK{9, R, B};         // the digital time
inline const TextStyle FIGURE{9, C, C};        // the seconds figure

// A text counts as shown when nearly all of its ink is there; another text at its place
// leaves much of it missing.
constexpr double SHOWN = 0.97;
constexpr double NOT_SHOWN = 0.8;

inline int countColour(const plat::Surface& s, int colour, int l, int t, int r, int b) {
    int n = 0;
    for (int y = t; y <= b; ++y) {
        for (int x = l; x <= r; ++x) n += s.pixel(x, y) == colour;
    }
    return n;
}

// Pixels of a colour on the dial at radii [r0, r1] (centre 400, 282).
inline int countOnRing(const plat::Surface& s, int colour, double r0, double r1) {
    int n = 0;
    for (int y = 282 - static_cast<int>(r1) - 1; y <= 282 + r1 + 1; ++y) {
        for (int x = 400 - static_cast<int>(r1) - 1; x <= 400 + r1 + 1; ++x) {
            const double r = std::hypot(x - 400, y - 282);
            if (r >= r0 && r <= r1) n += s.pixel(x, y) == colour;
        }
    }
    return n;
}

// The colour at an angle (degrees counterclockwise from the right) and radius on the dial.
inline int colourOnDial(const plat::Surface& s, double angleDeg, int radius) {
    const ziru::DialPoint p = ziru::pointOnDial({400, 282}, angleDeg, radius);
    return s.pixel(p.x, p.y);
}

// Whether the colour is within one pixel of the point at the angle and radius (thin arcs).
inline bool colourNear(const plat::Surface& s, double angleDeg, int radius, int colour) {
    const ziru::DialPoint p = ziru::pointOnDial({400, 282}, angleDeg, radius);
    return countColour(s, colour, p.x - 1, p.y - 1, p.x + 1, p.y + 1) > 0;
}

inline void savePicture(const plat::Surface& s, const std::string& name) {
    std::filesystem::create_directories(ZIRU_TEST_OUTPUT_DIR);
    ASSERT_TRUE(plat::writePng(s, std::string(ZIRU_TEST_OUTPUT_DIR) + "/" + name + ".png"));
}

}  // namespace dialtest
