// What the Times dial tests share beside the common dial support: the Times dial drawn from a
// state as the frame draws it, the dial's text styles, and checks on its rings.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "core/dial/dial_kit.h"
#include "core/module_profile.h"
#include "platform/pc_clock.h"
#include "platform/surface.h"
#include "support/dial_picture.h"
#include "zeiten/event_panel.h"
#include "zeiten/times_dial.h"
#include "zeiten/times_profile.h"

namespace dialtest {

using plat::PcDateTime;
using ziru::ClockState;
using ziru::Place;
using ziru::TIMES_PROFILE;

// The state of the Times module after a restart at the PC instant and one tick.
inline ClockState stateAt(const Place& place, const PcDateTime& pc) { return stateAt(place, pc, TIMES_PROFILE); }

// The first PC instant of the hours [fromHour, toHour) of the day, on whole minutes, at which
// the Sun's rounded altitude is the given one at the place; the day as it starts at fromHour.
// The state after that tick is kept in *st.
inline PcDateTime firstMinuteWithSunAt(const Place& place, PcDateTime day, int fromHour, int toHour,
                                       int16_t altitude, ClockState* st) {
    return firstMinuteWhere(
        place, day, fromHour, toHour, TIMES_PROFILE,
        [altitude](const ClockState& s) { return ziru::currentPositions(s, TIMES_PROFILE).sunAltitude == altitude; },
        st);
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
    // What the drawing computed from the state: the day values, the bodies and the event list's
    // progress (the list drawn once more on a scratch screen).
    ziru::TimesDay day() const { return ziru::timesDayValues(st, TIMES_PROFILE); }
    ziru::TimesNow now() const { return ziru::currentPositions(st, TIMES_PROFILE); }
    ziru::PanelState panel() const {
        plat::Surface scratch;
        ziru::PanelState p;
        ziru::drawEventList(scratch, st, ziru::dialCentre(st), p);
        return p;
    }
};

// The text styles of the Times dial (size, horizontal and vertical justification).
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
inline const TextStyle FIGURE{5, C, C};        // the seconds figure

// Pixels of a colour at radii [r0, r1] around a centre.
inline int countOnRingAround(const plat::Surface& s, ziru::DialPoint c, int colour, double r0, double r1) {
    int n = 0;
    for (int y = c.y - static_cast<int>(r1) - 1; y <= c.y + r1 + 1; ++y) {
        for (int x = c.x - static_cast<int>(r1) - 1; x <= c.x + r1 + 1; ++x) {
            const double r = std::hypot(x - c.x, y - c.y);
            if (r >= r0 && r <= r1) n += s.pixel(x, y) == colour;
        }
    }
    return n;
}

// The same on the Times dial (centre 400, 282).
inline int countOnRing(const plat::Surface& s, int colour, double r0, double r1) {
    return countOnRingAround(s, {400, 282}, colour, r0, r1);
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

}  // namespace dialtest
