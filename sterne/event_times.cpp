// The event times of the Stars dial as a table of slots around the clock anchor.
#include "sterne/event_times.h"

#include <array>
#include <string>

#include "core/dial/dial_kit.h"
#include "platform/surface.h"
#include "sterne/earth_disc.h"
#include "sterne/stars_labels.h"

namespace ziru {

namespace {

constexpr int TIME_SIZE = 5, LABEL_SIZE = 4;
constexpr int16_t HOURS_PER_DAY = 24, HALF_DAY = 12;
constexpr int SUN_INK = 7, MOON_INK = 3;

// One slot: its flag and time, where it stands (x from the dial centre, y from the clock
// anchor), its colour and how its label is placed.
struct EventSlot {
    int16_t flag;
    // Empty for the second time of a Centred row: both would put their label at the same place on
    // the dial centre.
    const char* label;
    HourMinute at;
    float dx, dy;
    int colour;
    EventLabel mode;
};

}  // namespace

void drawEventTime(plat::Surface& s, const ClockState& st, int16_t flag, std::string_view label,
                   HourMinute at, float x, float y, int colour, EventLabel mode) {
    // Tested before any drawing, so a missing event leaves out its label as well as its time.
    if (!crossingFound(flag)) return;
    useStrokedFont(s, TIME_SIZE, plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM);
    s.setColour(colour);
    // Right-justified numbers grow to the left, so the tens place stays free for the separate
    // zero. With x = 100, 7:05 puts "7" at 93, its "0" at 85, the colon at 100, "5" at 115 and its
    // "0" at 108.
    textAt(s, x - 7.0f, y + 1.0f, std::to_string(at.hour));
    if (at.hour < 10) textAt(s, x - 15.0f, y + 1.0f, "0");
    textAt(s, x, y, ":");
    textAt(s, x + 15.0f, y + 1.0f, std::to_string(at.minute));
    if (at.minute < 10) textAt(s, x + 8.0f, y + 1.0f, "0");
    // The label needs its own size and centring; the colour set above still holds.
    useStrokedFont(s, LABEL_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_BOTTOM);
    if (mode == EventLabel::Above) {
        textAt(s, x - 6.0f, y - 12.0f, label);
    } else {
        textAt(s, st.dialCentreX, y, label);
    }
}

HourMinute midnightOf(HourMinute noon) {
    // Noon at 12 gives 24 and wraps to 0, noon at 11 gives 23 and stays. One correction either way
    // is enough for noon hours from -36 to 35.
    int16_t hour = static_cast<int16_t>(noon.hour + HALF_DAY);
    if (hour >= HOURS_PER_DAY) hour = static_cast<int16_t>(hour - HOURS_PER_DAY);
    if (hour < 0) hour = static_cast<int16_t>(hour + HOURS_PER_DAY);
    return {hour, noon.minute};
}

void drawEventTimes(plat::Surface& s, const ClockState& st, int16_t sunAltitude) {
    const DayEvents& ev = st.events;
    const DerivedDayValues& d = st.derived;
    // Switches the label and the time of the noon slot together, so the two cannot disagree.
    const bool night = sunAltitude < 0;
    // The noon slot shares the Sun's flag with sunrise and sunset, so all three vanish together;
    // twilight and the Moon have flags of their own.
    const std::array<EventSlot, 7> slots{{
        {ev.twilightFlag, "hell", d.twilightBegin, -60, -14, SUN_INK, EventLabel::Above},
        {ev.twilightFlag, "dunkel", d.twilightEnd, 70, -14, SUN_INK, EventLabel::Above},
        {ev.sunFlag, night ? "Mitternacht" : "Mittag", night ? midnightOf(d.noon) : d.noon, 6, -14,
         SUN_INK, EventLabel::Above},
        {ev.sunFlag, "Sonne", d.sunRise, -40, 27, SUN_INK, EventLabel::Centred},
        {ev.sunFlag, "", d.sunSet, 50, 27, SUN_INK, EventLabel::Centred},
        {ev.moonFlag, "Mond", d.moonRise, -40, 40, MOON_INK, EventLabel::Centred},
        {ev.moonFlag, "", d.moonSet, 50, 40, MOON_INK, EventLabel::Centred},
    }};
    const ClockAnchor a = clockAnchor(st);
    for (const EventSlot& e : slots) {
        // x counts from the dial centre but y from the anchor, 3 px higher: the noon slot stands 6
        // px right of the centre and 17 px above it.
        drawEventTime(s, st, e.flag, e.label, e.at, st.dialCentreX + e.dx, a.y + e.dy, e.colour, e.mode);
    }
}

}  // namespace ziru
