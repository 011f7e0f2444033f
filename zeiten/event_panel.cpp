// The event list: one row per event in time order, the current-time row where the clock time
// falls, the announcement of the event after it, and the notes of days without a crossing.
#include "zeiten/event_panel.h"

#include <cmath>
#include <string>

#include "core/astro/civil_time.h"
#include "platform/surface.h"
#include "zeiten/dial_routines.h"

namespace ziru {

namespace {

constexpr int ROW_STEP = 20;
constexpr int TIME_SIZE = 6, LABEL_SIZE = 4, NOTE_SIZE = 5, PLACE_SIZE = 5, ZONE_SIZE = 4;
constexpr int INK = 0, NOW_BAR_OUTLINE = 5, NOW_BAR_FILL = 8, NOW_TIME_COLOUR = 14;
constexpr int ZONE_COLOUR = 7;
constexpr int LABEL_X = 60, LABEL_DY = 5;
constexpr int ZONE_X = 61, OFFSET_X = 85;
constexpr int PLACE_X = 9, PLACE_Y = 65;
constexpr int PLACE_MAX_WIDTH = 153 - PLACE_X;   // inside the white box (right edge 155)

// The blue bar of the polar notes.
constexpr int NOTE_BAR_FILL = 1, NOTE_COLOUR = 11, BRIGHT_NOTE_COLOUR = 14;
constexpr int NOTE_X = 80, NOTE_Y = 240;

// The centre disc behind the digital time.
constexpr int CENTRE_DISC_RADIUS = 48, CENTRE_DISC_FILL = 8, CENTRE_DISC_OUTLINE = 1;
constexpr int CLOCK_RISE = 10;

// The announcement of the next event at the top of the dial.
constexpr int ANNOUNCE_SIZE = 6, ANNOUNCE_COLOUR = 10, ANNOUNCE_Y = 20;
constexpr int ANNOUNCE_LABEL_X = 369, ANNOUNCE_IN_X = 405, ANNOUNCE_COUNT_X = 439;
constexpr int ANNOUNCE_MIN_X = 491;
constexpr int ANNOUNCE_WITHIN_MINUTES = 60;
constexpr int NOT_ANNOUNCED = 99;

constexpr int16_t NOW_ROW_PENDING = 0, NOW_ROW_DRAWN = 1, NOW_ROW_ANNOUNCED = 2;
constexpr float END_OF_DAY = 24.0f, END_OF_NEXT_HOUR = 25.0f;

constexpr plat::Rect NOTE_BAR{8, 220, 150, 250};

// Hours and minutes of a row: the digits right-justified, a leading "0" one digit left.
void rowTime(plat::Surface& s, int rowY, int hour, int minute, int d) {
    s.text(27 + d, rowY - 1 + d, std::to_string(hour));
    if (hour < 10) s.text(17 + d, rowY - 1 + d, "0");
    s.text(38 + d, rowY - 3 + d, ":");
    s.text(57 + d, rowY - 1 + d, std::to_string(minute));
    if (minute < 10) s.text(47 + d, rowY - 1 + d, "0");
}

class EventList {
public:
    EventList(plat::Surface& s, const ClockState& st, DialPoint centre, PanelState& panel)
        : s_(s), st_(st), centre_(centre), panel_(panel) {}

    void draw() {
        const DayEvents& ev = st_.events;
        const DerivedDayValues& dv = st_.derived;
        sunEvent(ev.twilightFlag, ev.twilightBegin, dv.twilightBegin, st_.twilightLabel);
        sunEvent(ev.sunFlag, ev.sunRise, dv.sunRise, "Sonnenaufgang");
        upTo(dv.solarNoon);
        eventRow(ev.sunFlag, dv.noon, "Mittag");
        sunEvent(ev.sunFlag, ev.sunSet, dv.sunSet, "Sonnenuntergang");
        sunEvent(ev.twilightFlag, ev.twilightEnd, dv.twilightEnd, "Nachtanbruch");
        nowRowBefore(END_OF_DAY);
        moonEventsBefore(END_OF_NEXT_HOUR);
        nowRowBefore(END_OF_DAY);
    }

private:
    // The current time and the Moon's events before t.
    void upTo(float t) {
        nowRowBefore(t);
        moonEventsBefore(t);
    }

    // A crossing of the Sun or the twilight threshold with everything before it. On a day
    // without the crossing (flag <= 1, time 99 h) the time is no bound for the others: the
    // Moon's events and the current time would all come before it, out of time order.
    void sunEvent(int16_t flag, float time, HourMinute at, std::string_view label) {
        if (crossingFound(flag)) upTo(time);
        eventRow(flag, at, label);
    }

    void eventRow(int16_t flag, HourMinute at, std::string_view label) {
        const int away = minutesAway(flag, at.hour, at.minute, st_.clockTime);
        if (crossingFound(flag)) {
            int hour = at.hour;
            while (hour > 24) hour -= 24;
            panel_.rowY = static_cast<int16_t>(panel_.rowY + ROW_STEP);
            useStrokedFont(s_, TIME_SIZE, plat::JUSTIFY_RIGHT, plat::JUSTIFY_CENTRE);
            s_.setColour(INK);
            rowTime(s_, panel_.rowY, hour, at.minute, 0);
            useStrokedFont(s_, LABEL_SIZE, plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
            s_.text(LABEL_X, panel_.rowY + LABEL_DY, label);
        } else {
            noteBar();
        }
        useFittingSize(s_, st_.place.name, PLACE_SIZE, PLACE_MAX_WIDTH);
        s_.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
        textInColour(s_, PLACE_X, PLACE_Y, st_.place.name, INK);
        if (panel_.nowRowState == NOW_ROW_DRAWN) {
            if (away <= ANNOUNCE_WITHIN_MINUTES) announce(label, away);
            panel_.nowRowState = NOW_ROW_ANNOUNCED;
        }
        s_.setTextJustify(plat::JUSTIFY_RIGHT, plat::JUSTIFY_CENTRE);
    }

    void noteBar() {
        s_.setColour(NOTE_COLOUR);
        s_.setFillStyle(plat::FillPattern::Solid, NOTE_BAR_FILL);
        s_.bar(NOTE_BAR.left, NOTE_BAR.top, NOTE_BAR.right, NOTE_BAR.bottom);
        useStrokedFont(s_, NOTE_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_BOTTOM);
        const PolarNote note = polarNote(st_.events);
        if (!note.text.empty()) textInColour(s_, NOTE_X, NOTE_Y, note.text, note.colour);
    }

    void announce(std::string_view label, int away) {
        useStrokedFont(s_, ANNOUNCE_SIZE, plat::JUSTIFY_RIGHT, plat::JUSTIFY_CENTRE);
        const std::string count = std::to_string(away);
        for (int pass = 0; pass < 2; ++pass) {
            // The coloured pass two pixels right of and one below the black one.
            const int dx = 2 * pass, dy = pass;
            s_.setColour(pass == 0 ? INK : ANNOUNCE_COLOUR);
            s_.text(ANNOUNCE_LABEL_X + dx, ANNOUNCE_Y + dy, label);
            if (away >= 1) {
                s_.text(ANNOUNCE_IN_X + dx, ANNOUNCE_Y + dy, "in");
                s_.text(ANNOUNCE_COUNT_X + dx, ANNOUNCE_Y + dy, count);
                s_.text(ANNOUNCE_MIN_X + dx, ANNOUNCE_Y + dy, "min.");
            }
        }
    }

    void moonEventsBefore(float t) {
        const DayEvents& ev = st_.events;
        const DerivedDayValues& dv = st_.derived;
        moonEvent(ev.moonRise, dv.moonRise, "Mondaufgang", panel_.moonRiseListed, t);
        moonEvent(dv.moonCulmination, dv.culmination, "Mondhöchststand",
                  panel_.moonCulminationListed, t);
        moonEvent(ev.moonSet, dv.moonSet, "Monduntergang", panel_.moonSetListed, t);
    }

    void moonEvent(float time, HourMinute at, std::string_view label, int16_t& listed, float t) {
        if (listed != 0 || !(time < t)) return;
        eventRow(st_.events.moonFlag, at, label);
        listed = 1;
    }

    void nowRowBefore(float t) {
        if (panel_.nowRowState != NOW_ROW_PENDING || !(st_.clockTime < t)) return;
        moonEventsBefore(st_.clockTime);
        panel_.rowY = static_cast<int16_t>(panel_.rowY + ROW_STEP);
        const int y = panel_.rowY;
        useStrokedFont(s_, TIME_SIZE, plat::JUSTIFY_RIGHT, plat::JUSTIFY_CENTRE);
        s_.setColour(NOW_BAR_OUTLINE);
        s_.setFillStyle(plat::FillPattern::Solid, NOW_BAR_FILL);
        s_.bar3d(5, y - 6, 152, y + 9, 1, true);
        s_.setColour(INK);
        rowTime(s_, y, st_.currentHour, st_.currentMinute, 0);
        s_.setColour(NOW_TIME_COLOUR);
        rowTime(s_, y, st_.currentHour, st_.currentMinute, 1);

        s_.setColour(CENTRE_DISC_OUTLINE);
        s_.setFillStyle(plat::FillPattern::Solid, CENTRE_DISC_FILL);
        s_.fillEllipse(centre_.x, centre_.y, CENTRE_DISC_RADIUS, CENTRE_DISC_RADIUS);
        digitalClock(s_, centre_.x, centre_.y - CLOCK_RISE, st_.currentHour, st_.currentMinute);

        useStrokedFont(s_, ZONE_SIZE, plat::JUSTIFY_LEFT, plat::JUSTIFY_CENTRE);
        textInColour(s_, ZONE_X, y + 1, zoneLabel(st_.displayDate, st_.civil.zoneOffset), ZONE_COLOUR);
        if (hasTimeZones(st_.displayDate)) s_.text(OFFSET_X, y + 1, st_.offsetText);
        panel_.nowRowState = NOW_ROW_DRAWN;
    }

    plat::Surface& s_;
    const ClockState& st_;
    DialPoint centre_;
    PanelState& panel_;
};

}  // namespace

int minutesAway(int16_t flag, int16_t hour, int16_t minute, float clockTime) {
    if (!crossingFound(flag)) return NOT_ANNOUNCED;
    const float minutes = (hour - clockTime) * 60 + minute;
    return static_cast<int>(std::floor(minutes + 0.5));
}

PolarNote polarNote(const DayEvents& ev) {
    if (ev.sunFlag == 0 && ev.twilightFlag != 0) return {"Dämmerlicht", NOTE_COLOUR};
    if (ev.sunFlag == 0) return {"immer dunkel", NOTE_COLOUR};
    if (ev.sunFlag == 1) return {"immer hell", BRIGHT_NOTE_COLOUR};
    if (ev.twilightFlag == 1) return {"helle Nacht", NOTE_COLOUR};
    // Only the Moon's culmination row comes here: the Moon stays up or down all day.
    if (ev.moonFlag == 1) return {"Mond geht nicht unter", NOTE_COLOUR};
    if (ev.moonFlag == 0) return {"Mond geht nicht auf", NOTE_COLOUR};
    return {"", NOTE_COLOUR};
}

void drawEventList(plat::Surface& s, const ClockState& st, DialPoint centre, PanelState& panel) {
    EventList(s, st, centre, panel).draw();
}

}  // namespace ziru
