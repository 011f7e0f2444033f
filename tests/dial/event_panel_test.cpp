// The event list: rows in time order with the current time slotted in, the announcement of the
// next event, the wrapping of times after midnight, the polar notes and the zone label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dial/dial_support.h"
#include "zeiten/event_panel.h"

namespace {

using namespace dialtest;
using ziru::EVENTS_FOUND;

// Reads the event list back off a drawn Times dial and compares it with rows written out by hand.
// A test builds a DrawnDial from a place and instant, or from a state with altered times, and
// expectRows then looks for each row's label, time and colour at the height its index gives. Text
// matches are judged against SHOWN and NOT_SHOWN. The rounding in minutesAway, the choice of the
// polar note and the size picked for long place names are also tested by direct calls, apart from
// the list.
constexpr int FIRST_ROW_Y = 80, ROW_STEP = 20;
// A marker rather than a text to look for: expectRows tests a label against it by content and then
// expects the style of the current-time row.
constexpr const char* NOW = "";   // the current-time row in a list of expected rows

// Hour and minute are the figures as drawn, which need not be a time of day: a moonset after
// midnight is expected as 24:40, a twilight end after midnight as 1:12.
struct Row {
    const char* label;   // NOW for the current-time row
    int hour, minute;
};

// Hours and minutes of a row as drawn: the digits right-justified, a leading "0" one digit left.
double rowTimeMatch(const plat::Surface& s, int rowY, int hour, int minute, int colour, int d) {
    // The worst match of all the parts is the result, so one wrong digit fails the row. The shift
    // d is 1 for the current-time row, which sits one pixel further right and down than the event
    // rows.
    double m = std::min(textMatch(s, 27 + d, rowY - 1 + d, std::to_string(hour), ROW_TIME, colour),
                        textMatch(s, 57 + d, rowY - 1 + d, std::to_string(minute), ROW_TIME, colour));
    // to_string gives no leading zero, so it is matched as a text of its own ten pixels left: 4:05
    // is looked for as "4" at 27, "0" at 17, "5" at 57 and "0" at 47.
    if (hour < 10) m = std::min(m, textMatch(s, 17 + d, rowY - 1 + d, "0", ROW_TIME, colour));
    if (minute < 10) m = std::min(m, textMatch(s, 47 + d, rowY - 1 + d, "0", ROW_TIME, colour));
    // The colon stands two pixels higher than the digits.
    return std::min(m, textMatch(s, 38 + d, rowY - 3 + d, ":", ROW_TIME, colour));
}

// The index alone fixes the height, so a missing, extra or misplaced row also throws off the rows
// after it. Row 6, for example, is expected at 80 + 6 * 20 = 200.
void expectRows(const plat::Surface& s, const std::vector<Row>& rows, const std::string& zone) {
    for (size_t k = 0; k < rows.size(); ++k) {
        const int y = FIRST_ROW_Y + ROW_STEP * static_cast<int>(k);
        const Row& r = rows[k];
        if (std::string(r.label) == NOW) {
            EXPECT_GT(rowTimeMatch(s, y, r.hour, r.minute, 14, 1), SHOWN) << "now row " << k;
            // Column 100 in the bar's top line; nowRowY searches the same column for the same
            // grey, so both have to move together if the bar does.
            EXPECT_EQ(s.pixel(100, y - 5), 8) << "now row " << k;
            // The zone label belongs to the current-time row, so the zone argument is checked just
            // for lists that contain NOW.
            EXPECT_GT(textMatch(s, 61, y + 1, zone, ZONE, 7), SHOWN) << zone;
        } else {
            EXPECT_GT(textMatch(s, 60, y + 5, r.label, ROW_LABEL, 0), SHOWN) << r.label << " in row " << k;
            EXPECT_GT(rowTimeMatch(s, y, r.hour, r.minute, 0, 0), SHOWN) << r.label << " in row " << k;
        }
    }
    // Nothing below the last row.
    const int below = FIRST_ROW_Y + ROW_STEP * static_cast<int>(rows.size()) - 8;
    // Starts 12 pixels below the last row's y, at 152 for four rows. It stops at 218, above the
    // polar note, whose text stands on y 240.
    EXPECT_EQ(countColour(s, 0, 5, below, 150, 218), 0);
}

// y of the current-time row: its grey bar starts 5 pixels above it.
int nowRowY(const plat::Surface& s) {
    // The first row's bar would start at 75, so the scan begins just above it. The first grey
    // pixel wins: a bar found at 175 gives row 180.
    for (int y = 74; y < 257; ++y) {
        if (s.pixel(100, y) == 8) return y + 5;
    }
    // No bar found; a caller should test for this before using the result as a height.
    return -1;
}

TEST(EventList, KoelnMidsummerRowsInTimeOrderWithTheCurrentTime) {
    DrawnDial d(KOELN, {2000, 6, 21, 14, 0, 0, 0});
    expectRows(d.s,
               {{"Mondaufgang", 0, 20}, {"Tagesanbruch", 4, 26}, {"Mondhöchststand", 4, 52},
                {"Sonnenaufgang", 5, 18}, {"Monduntergang", 9, 26}, {"Mittag", 13, 34}, {NOW, 14, 0},
                {"Sonnenuntergang", 21, 50}, {"Nachtanbruch", 22, 41}},
               "UTC+");
    // The hours of the zone offset are a separate text after "UTC+". The current time is row 6, at
    // y 200, and the zone line lies one pixel lower.
    EXPECT_GT(textMatch(d.s, 85, 201, "2", ZONE, 7), SHOWN);
    const ziru::PanelState panel = d.panel();
    // Nine rows have the indices 0 to 8, so rowY stays at the last row drawn, 240, and not at the
    // next free place.
    EXPECT_EQ(panel.rowY, 80 + 8 * ROW_STEP);
    EXPECT_EQ(panel.nowRowState, 2);
    EXPECT_EQ(panel.moonRiseListed + panel.moonCulminationListed + panel.moonSetListed, 3);
    // Another label in a row's place does not pass for it.
    EXPECT_LT(textMatch(d.s, 60, 100 + 5, "Mittag", ROW_LABEL, 0), NOT_SHOWN);
    // Row 1, at y 100, holds "Tagesanbruch". A longer wrong label must fail there too, which shows
    // that a high match means this very text and not just ink in the right place.
    EXPECT_LT(textMatch(d.s, 60, 100 + 5, "Sonnenaufgang", ROW_LABEL, 0), NOT_SHOWN);
    // The place name above the list, the digital time in the centre disc.
    EXPECT_GT(textMatch(d.s, 9, 65, "Köln", {5, plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM}, 0), SHOWN);
    EXPECT_GT(textMatch(d.s, 396, 282, "14", CLOCK, 14), SHOWN);
    // The minutes are matched digit by digit, the units ending at 447 and the tens at 429.
    EXPECT_GT(textMatch(d.s, 447, 282, "0", CLOCK, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, 429, 282, "0", CLOCK, 14), SHOWN);
    // Sunset is more than an hour away: no announcement.
    EXPECT_EQ(countColour(d.s, 10, 161, 5, 639, 35), 0);
}

TEST(EventList, AnnouncesTheNextEventWithinTheHour) {
    DrawnDial d(KOELN, {2000, 6, 21, 21, 0, 0, 0});
    dialtest::savePicture(d.s, "times_koeln_2000-06-21_2100_announcement");
    EXPECT_GT(textMatch(d.s, 371, 21, "Sonnenuntergang", ANNOUNCE, 10), SHOWN);
    EXPECT_GT(textMatch(d.s, 407, 21, "in", ANNOUNCE, 10), SHOWN);
    // Sunset at 21:50 less the clock's 21:00.
    EXPECT_GT(textMatch(d.s, 441, 21, "50", ANNOUNCE, 10), SHOWN);
    EXPECT_GT(textMatch(d.s, 493, 21, "min.", ANNOUNCE, 10), SHOWN);
    // The strip up to 495 ends with "min."; equal counts mean that the rest of the strip up to 639
    // has no ink in this colour.
    EXPECT_EQ(countColour(d.s, 10, 161, 5, 639, 35),
              countColour(d.s, 10, 161, 5, 495, 35));   // nothing else up there

    // In the minute of the event itself only its name.
    ziru::ClockState st = dialtest::stateAt(KOELN, {2000, 6, 21, 21, 50, 0, 0});
    // The sunset must fall within the minute 21:50, after its start. Were the clock already past
    // it, sunset would no longer be the next event and the checks below would mean nothing.
    ASSERT_LT(st.clockTime, st.events.sunSet);
    EXPECT_EQ(ziru::minutesAway(EVENTS_FOUND, 21, 50, st.clockTime), 0);
    DrawnDial now(st);
    EXPECT_GT(textMatch(now.s, 371, 21, "Sonnenuntergang", ANNOUNCE, 10), SHOWN);
    // The name ends at about 371, so this strip would hold "in", the number and "min." if they
    // were drawn.
    EXPECT_EQ(countColour(now.s, 10, 374, 5, 639, 35), 0);
}

// The clock is in hours, the result in whole minutes: at 13 h 59.4 min, 14:00 is 0.6 minutes off
// and gives 1, at 59.6 it gives 0. Hour 25 is taken as it is, so 25:10 less 23:30 is 100. A flag
// other than EVENTS_FOUND gives 99, although 14:00 is just 6 minutes from 13.9.
TEST(EventList, MinutesAwayRoundsAndUsesTheHourBeforeWrapping) {
    struct Case {
        int16_t flag, hour, minute;
        float clock;
        int away;
    };
    const Case cases[] = {
        {EVENTS_FOUND, 21, 50, 21.0f, 50},
        {EVENTS_FOUND, 15, 0, 14.0f, 60},
        {EVENTS_FOUND, 15, 1, 14.0f, 61},
        {EVENTS_FOUND, 14, 0, 13.0f + 59.6f / 60.0f, 0},
        {EVENTS_FOUND, 14, 0, 13.0f + 59.4f / 60.0f, 1},
        {EVENTS_FOUND, 25, 10, 23.5f, 100},
        {1, 14, 0, 13.9f, 99},
        {0, 14, 0, 13.9f, 99},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ziru::minutesAway(c.flag, c.hour, c.minute, c.clock), c.away) << c.hour << ":" << c.minute;
    }
}

// Köln's day with Moon and twilight times set by hand, at 12:00.
ziru::ClockState withMoonAndDusk(float moonSet, float twilightEnd) {
    // The DrawnDial made from this state does not call stateAt again, so the times set below reach
    // the drawing.
    ziru::ClockState st = dialtest::stateAt(KOELN, {2000, 6, 21, 12, 0, 0, 0});
    st.events.moonRise = 10.5f;
    st.events.moonSet = moonSet;
    st.events.twilightEnd = twilightEnd;
    // The state holds these times twice, as hours in events and as hour and minute in derived;
    // both are set so that they agree.
    st.derived.moonRise = ziru::eventHourMinute(st.events.moonRise);
    st.derived.moonSet = ziru::eventHourMinute(moonSet);
    st.derived.twilightEnd = ziru::eventHourMinute(twilightEnd);
    st.derived.moonCulmination = 17.25f;
    st.derived.culmination = {17, 15};
    return st;
}

TEST(EventList, EventsAfterMidnight) {
    // A moonset at 24.67 h comes last, as 24:40.
    DrawnDial late(withMoonAndDusk(24.67f, 22.7f));
    expectRows(late.s,
               {{"Tagesanbruch", 4, 26}, {"Sonnenaufgang", 5, 18}, {"Mondaufgang", 10, 30}, {NOW, 12, 0},
                {"Mittag", 13, 34}, {"Mondhöchststand", 17, 15}, {"Sonnenuntergang", 21, 50},
                {"Nachtanbruch", 22, 42}, {"Monduntergang", 24, 40}},
               "UTC+");
    // One at 25.5 h is not listed.
    DrawnDial later(withMoonAndDusk(25.5f, 22.7f));
    expectRows(later.s,
               {{"Tagesanbruch", 4, 26}, {"Sonnenaufgang", 5, 18}, {"Mondaufgang", 10, 30}, {NOW, 12, 0},
                {"Mittag", 13, 34}, {"Mondhöchststand", 17, 15}, {"Sonnenuntergang", 21, 50},
                {"Nachtanbruch", 22, 42}},
               "UTC+");
    // A twilight end at 25.2 h is shown as 1:12.
    DrawnDial dusk(withMoonAndDusk(20.0f, 25.2f));
    // "Nachtanbruch" stays last although it reads 1:12: its place follows from the unwrapped 25.2
    // h, the figures from 25.2 - 24 = 1.2 h.
    expectRows(dusk.s,
               {{"Tagesanbruch", 4, 26}, {"Sonnenaufgang", 5, 18}, {"Mondaufgang", 10, 30}, {NOW, 12, 0},
                {"Mittag", 13, 34}, {"Mondhöchststand", 17, 15}, {"Monduntergang", 20, 0},
                {"Sonnenuntergang", 21, 50}, {"Nachtanbruch", 1, 12}},
               "UTC+");
}

TEST(EventList, CurrentTimeAfterTheLastEventComesLast) {
    DrawnDial d(KOELN, {2000, 6, 21, 23, 30, 0, 0});
    expectRows(d.s,
               {{"Mondaufgang", 0, 20}, {"Tagesanbruch", 4, 26}, {"Mondhöchststand", 4, 52},
                {"Sonnenaufgang", 5, 18}, {"Monduntergang", 9, 26}, {"Mittag", 13, 34},
                {"Sonnenuntergang", 21, 50}, {"Nachtanbruch", 22, 41}, {NOW, 23, 30}},
               "UTC+");
    EXPECT_EQ(countColour(d.s, 10, 161, 5, 639, 35), 0);
}

// Besides EVENTS_FOUND a flag can be 1 or 0. For the Sun, the polar tests below find 1 in June and
// 0 in December; for the Moon, 1 goes with never setting and 0 with never rising.
struct NoteCase {
    int16_t sunFlag, twilightFlag, moonFlag;
    const char* note;
    int colour;
};

// With a Sun flag of 0 the twilight flag decides: 0 gives "immer dunkel", 1 or EVENTS_FOUND gives
// "Dämmerlicht". "helle Nacht" needs a Sun that rises and sets.
TEST(PolarNote, FirstThatApplies) {
    const NoteCase cases[] = {
        {0, EVENTS_FOUND, EVENTS_FOUND, "Dämmerlicht", 11},
        {0, 1, EVENTS_FOUND, "Dämmerlicht", 11},
        {0, 0, EVENTS_FOUND, "immer dunkel", 11},
        {1, 1, EVENTS_FOUND, "immer hell", 14},
        {EVENTS_FOUND, 1, EVENTS_FOUND, "helle Nacht", 11},
        {EVENTS_FOUND, EVENTS_FOUND, 1, "Mond geht nicht unter", 11},
        {EVENTS_FOUND, EVENTS_FOUND, 0, "Mond geht nicht auf", 11},
        {EVENTS_FOUND, EVENTS_FOUND, EVENTS_FOUND, "", 11},
    };
    for (const NoteCase& c : cases) {
        ziru::DayEvents ev{};
        ev.sunFlag = c.sunFlag;
        ev.twilightFlag = c.twilightFlag;
        ev.moonFlag = c.moonFlag;
        const ziru::PolarNote n = ziru::polarNote(ev);
        EXPECT_EQ(n.text, c.note);
        // A colour has a meaning just where there is a note to draw.
        if (!n.text.empty()) {
            EXPECT_EQ(n.colour, c.colour) << c.note;
        }
    }
}

TEST(EventList, PolarDayNotesImmerHellAndKeepsTheRestInTimeOrder) {
    DrawnDial d(NORTH_70, {2000, 6, 25, 14, 0, 0, 0});
    // Checked before the picture, so that a wrong state is not mistaken for a wrong drawing.
    ASSERT_EQ(d.st.events.sunFlag, 1);
    EXPECT_EQ(d.s.pixel(10, 222), 1);
    EXPECT_GT(textMatch(d.s, 80, 240, "immer hell", NOTE, 14), SHOWN);
    expectRows(d.s, {{"Mondaufgang", 1, 5}, {"Mondhöchststand", 6, 35}, {"Monduntergang", 12, 34}, {NOW, 14, 0}},
               "UTC+");
}

TEST(EventList, TwilightAtNoonNotesDaemmerlichtAndListsTheTwilight) {
    DrawnDial d(NORTH_70, {2000, 12, 15, 11, 0, 0, 0});
    ASSERT_EQ(d.st.events.sunFlag, 0);
    EXPECT_GT(textMatch(d.s, 80, 240, "Dämmerlicht", NOTE, 11), SHOWN);
    // Without sunrise, noon and sunset the two twilight rows remain. The Moon sets before it rises
    // on this day, and the list follows the time, not a fixed order of events.
    expectRows(d.s,
               {{"Mondhöchststand", 3, 3}, {"Tagesanbruch", 8, 56}, {NOW, 11, 0}, {"Monduntergang", 13, 21},
                {"Nachtanbruch", 13, 34}, {"Mondaufgang", 17, 48}},
               "UTC+");
}

TEST(EventList, DayWithoutMoonriseNotesTheMoon) {
    DrawnDial d(dialtest::TROMSOE, {2006, 3, 22, 12, 0, 0, 0});
    ASSERT_EQ(d.st.events.moonFlag, 0);
    EXPECT_GT(textMatch(d.s, 80, 240, "Mond geht nicht auf", NOTE, 11), SHOWN);
}

TEST(EventList, ZoneLabelOrtszeitBefore1919) {
    DrawnDial old(KOELN, {1900, 5, 15, 10, 30, 0, 0});
    dialtest::savePicture(old.s, "times_koeln_1900-05-15_ortszeit");
    // The row's height depends on how many events come before 10:30, so it is searched for instead
    // of written down.
    const int y = nowRowY(old.s);
    ASSERT_GT(y, 0);
    EXPECT_GT(rowTimeMatch(old.s, y, 10, 30, 14, 1), SHOWN);
    EXPECT_GT(textMatch(old.s, 61, y + 1, "Ortszeit", ZONE, 7), SHOWN);
    EXPECT_LT(textMatch(old.s, 61, y + 1, "UTC+", ZONE, 7), NOT_SHOWN);

    DrawnDial winter(KOELN, {2000, 1, 15, 12, 0, 0, 0});
    const int w = nowRowY(winter.s);
    EXPECT_GT(textMatch(winter.s, 61, w + 1, "UTC+", ZONE, 7), SHOWN);
    // One hour in winter, against the "2" of the midsummer test.
    EXPECT_GT(textMatch(winter.s, 85, w + 1, "1", ZONE, 7), SHOWN);
}

TEST(EventList, LongPlaceNamesAreMadeToFitTheBox) {
    ziru::ClockState st = dialtest::stateAt(KOELN, {2000, 6, 21, 14, 0, 0, 0});
    st.place.name = "Garmisch-Partenkirchen Ost";
    DrawnDial d(st);
    EXPECT_EQ(countColour(d.s, 0, 150, 56, 154, 68), 0);
    // The name must really be drawn, or the empty strip at the box's right edge would prove
    // nothing.
    EXPECT_GT(countColour(d.s, 0, 9, 56, 149, 68), 50);
    plat::Surface s;
    EXPECT_EQ(ziru::useFittingSize(s, "Köln               ", 5, 144), 5);
    EXPECT_LT(ziru::useFittingSize(s, st.place.name, 5, 144), 5);
    // textWidth measures in the style the last useFittingSize call left on the surface, so this
    // line has to follow the call with the long name.
    EXPECT_LE(s.textWidth(st.place.name), 144);
}

}  // namespace
