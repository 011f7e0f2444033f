// What the Stars dial tests share: a Stars state for a place and a PC instant in either view,
// the dial drawn from it as the frame draws it (the whole dial, then the seconds), the dial's
// text styles, and the search for a minute at which a body stands at a given altitude.
#pragma once

#include <cstdint>
#include <functional>

#include "core/day_computation.h"
#include "core/module_profile.h"
#include "platform/surface.h"
#include "sterne/sky_bodies.h"
#include "sterne/stars_dial.h"
#include "sterne/sky_map.h"
#include "sterne/stars_panels.h"
#include "sterne/stars_profile.h"
#include "support/dial_picture.h"

namespace startest {

using namespace dialtest;
using ziru::STARS_PROFILE;

inline const Place SYDNEY{"Sydney", -151.21f, -33.87f, 11, 10};
inline const Place NORTH_80{"80 Grad Nord", -15.0f, 80.0f, 1, 2};
inline const Place NORTH_89{"89 Grad Nord", -15.0f, 89.0f, 1, 2};
inline const Place EQUATOR{"Äquator", -15.0f, 0.0f, 1, 1};
// At longitude 0 in zone 0 all year, local mean time is the clock time.
inline const Place GREENWICH{"Greenwich", 0.0f, 51.48f, 0, 0};

// The state after a restart of the Stars module and one tick, in the view.
inline ClockState starsAt(const Place& place, const PcDateTime& pc, ziru::SkyMapView view = ziru::SkyMapView::Stars) {
    return stateAt(place, pc, STARS_PROFILE, ziru::zodiacModeFor(view));
}

// The sky map's view of the state's instant.
inline ziru::SkyView viewOf(const ClockState& st) {
    return ziru::skyViewOf(st, ziru::bodiesNow(st, STARS_PROFILE).siderealTime, STARS_PROFILE.dial.gauge);
}

// The dial as the frame draws it: the whole dial, then the seconds of the PC.
struct DrawnStars {
    ClockState st;
    plat::Surface s;
    ziru::SkyBodies bodies{};

    explicit DrawnStars(const ClockState& state, int16_t second = 30) : st(state) {
        ziru::StarsDial dial;
        dial.useProfile(STARS_PROFILE);
        dial.draw(st, s);
        bodies = ziru::skyBodiesOf(st, STARS_PROFILE);
        s.setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
        dial.secondsFigure(st, s, second);
        st.shownSecond = second;
    }
};

// The first whole minute of the hours [fromHour, toHour) of the day at which the Sun and the
// Moon pass the test; the state of that tick is kept in *st.
inline PcDateTime firstMinuteWithBodies(const Place& place, const PcDateTime& day, int fromHour, int toHour,
                                        const std::function<bool(const ziru::SkyBodies&)>& test,
                                        ClockState* st) {
    return firstMinuteWhere(
        place, day, fromHour, toHour, STARS_PROFILE,
        [&test](const ClockState& s) { return test(ziru::skyBodiesOf(s, STARS_PROFILE)); }, st);
}

// The text styles of the Stars dial (size, horizontal and vertical justification).
inline const TextStyle LABEL6{6, C, C};       // compass letters, weekday, view title, "[m]"
inline const TextStyle BOTTOM{4, C, C};       // the bottom line
inline const TextStyle NOTE{5, L, B};         // the all-day notes
inline const TextStyle CLOCK{7, R, C};        // the clock digits
inline const TextStyle EVENT_TIME{5, R, B};   // the event times
inline const TextStyle EVENT_LABEL{4, C, B};
inline const TextStyle SECONDS{5, R, C};

// The dial centre and the clock anchor, truncated.
constexpr int CX = 319, CY = 311;
constexpr float X0 = 319.5f - 11.0f, Y0 = 311.35f - 3.0f;

}  // namespace startest
