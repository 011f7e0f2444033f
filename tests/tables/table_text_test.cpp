// The text of the tables: display form of the event times, day length, exact row, header,
// footer and menu layouts, for the day-length and the sign-column profiles.
#include <gtest/gtest.h>

#include <string>

#include "core/astro/time_angle.h"
#include "core/module_profile.h"
#include "core/tables.h"
#include "zeiten/times_profile.h"

namespace ziru {
namespace {

// The profile of a module with the "Zeichen" column, built here from the Times profile.
ModuleProfile signsProfile() {
    // The shared profile is copied, so the changes stay in this test. The signs flag swaps the day
    // length column for the sign pair in row and header, and the four options stand in the order
    // in which the menu prints them.
    ModuleProfile p = TIMES_PROFILE;
    p.tables.signs = true;
    p.tables.options[0] = "           [d] Ausgabe  1Jahr.txt   ( 365 Tage )\n";
    p.tables.options[1] = "           [c] Ausgabe 14Tage.txt   (  14 Tage )\n";
    p.tables.options[2] = "           [b] Ausgabe LPT1-Drucker (  14 Tage )\n";
    p.tables.options[3] = "           [a] Ausgabe Bildschirm   (  14 Tage )\n";
    return p;
}

// The braces zero every time, so a test that sets no times works with 0:00 throughout. The flags
// decide whether the stored times count at all, so a test that wants a body without crossings has
// to change its flag as well as its times.
DayEvents allFound() {
    DayEvents ev{};
    ev.moonFlag = ev.sunFlag = ev.twilightFlag = EVENTS_FOUND;
    return ev;
}

// A state with every field a row reads.
ClockState rowState(const DayEvents& ev, const DerivedDayValues& dv) {
    // The sun and moon regions are not set here, because the day length layout does not print
    // them; a test of the sign columns sets them itself.
    ClockState st;
    st.displayDate = {21, 6, 2000};   // a Wednesday
    st.place.name = "Köln";
    st.events = ev;
    st.derived = dv;
    return st;
}

// The hour and minute values of the events, with a fixed culmination and phase letter.
DerivedDayValues hoursOf(const DayEvents& ev) {
    // Call this after the event times are set, since the hours and minutes are taken from ev at
    // this moment. Culmination and phase letter are then overwritten, so that the expected rows do
    // not depend on how they are computed.
    DerivedDayValues dv = deriveDayValues(ev, {21, 6, 2000}, 0.0f);
    dv.culmination = {6, 5};
    dv.moonPhaseLetter = "V";
    return dv;
}

// Twilight 4:26, sun 5:18 to 21:50, twilight 22:41 (stored with their half minute).
DayEvents midsummer(float moonRise, float moonSet) {
    // 4.4417 h is 4 h 26.5 min and is shown as 4:26, so the half minute also proves that minutes
    // are cut off and not rounded.
    DayEvents ev = allFound();
    ev.twilightBegin = 4.4417f;
    ev.sunRise = 5.3083f;
    ev.sunSet = 21.8417f;
    ev.twilightEnd = 22.6917f;
    ev.moonRise = moonRise;
    ev.moonSet = moonSet;
    return ev;
}

// The reduction by 24 starts at 25 h, not at 24 h: 24.999 stays 24:59, while 25.0 becomes 1:00.
// Minutes are truncated, so 0.0458333 h, which is 2.75 min, gives 0:02.
TEST(TableDisplayForm, HoursOfTheNextDay) {
    struct Case {
        float stored;
        int hour, minute;
    } cases[] = {
        {25.5f, 1, 30},      // after midnight: reduced once
        {24.5f, 24, 30},     // 24:xx stays
        {25.0f, 1, 0},
        {25.999f, 1, 59},
        {24.999f, 24, 59},
        {23.75f, 23, 45},
        {0.0458333f, 0, 2},  // a moonrise that was not found, with its addition
    };
    for (const Case& c : cases) {
        DayEvents ev = allFound();
        // All six times get the same value, so the loop below shows that sun, moon and twilight
        // follow one rule.
        ev.moonRise = ev.moonSet = ev.sunRise = ev.sunSet = ev.twilightBegin = ev.twilightEnd = c.stored;
        const EventDisplay d = eventDisplayForm(ev, hoursOf(ev));
        for (const HourMinute& hm : {d.moonRise, d.moonSet, d.sunRise, d.sunSet, d.twilightBegin, d.twilightEnd}) {
            EXPECT_EQ(hm.hour, c.hour) << c.stored;
            EXPECT_EQ(hm.minute, c.minute) << c.stored;
        }
    }
}

// Flag 1 stands for a body that is up all day and gives 0:00 to 24:00; flag 0 stands for one that
// stays down and gives 0:00 to 0:00. The derived hours are still built from NO_EVENT, so the
// display form has to replace them according to the flag.
TEST(TableDisplayForm, BodiesWithoutCrossingsNeverShow99) {
    // flag, then the rise and set shown for it
    struct Case {
        int16_t flag;
        HourMinute rise, set;
    } cases[] = {{1, {0, 0}, {24, 0}}, {0, {0, 0}, {0, 0}}};
    for (const Case& c : cases) {
        DayEvents ev = allFound();
        ev.moonRise = ev.moonSet = ev.sunRise = ev.sunSet = ev.twilightBegin = ev.twilightEnd = NO_EVENT;
        ev.moonFlag = ev.sunFlag = ev.twilightFlag = c.flag;
        const EventDisplay d = eventDisplayForm(ev, hoursOf(ev));
        for (const auto& [rise, set] : {std::pair{d.moonRise, d.moonSet}, std::pair{d.sunRise, d.sunSet},
                                        std::pair{d.twilightBegin, d.twilightEnd}}) {
            EXPECT_EQ(rise.hour, c.rise.hour);
            EXPECT_EQ(rise.minute, c.rise.minute);
            EXPECT_EQ(set.hour, c.set.hour);
            EXPECT_EQ(set.minute, c.set.minute);
        }
    }
}

// Three different flags in one day, so that a flag applied to the wrong body shows up. The set
// hour is what tells the cases apart, 24 for the sun and 0 for the moon, because the rise is 0:00
// under both flags.
TEST(TableDisplayForm, EachBodyByItsOwnFlag) {
    DayEvents ev = allFound();
    ev.sunRise = ev.sunSet = NO_EVENT;
    ev.sunFlag = 1;
    ev.twilightBegin = 2.5f;
    ev.twilightEnd = 22.25f;
    ev.moonRise = ev.moonSet = NO_EVENT;
    ev.moonFlag = 0;
    const EventDisplay d = eventDisplayForm(ev, hoursOf(ev));
    EXPECT_EQ(d.sunSet.hour, 24);
    EXPECT_EQ(d.twilightBegin.hour, 2);
    EXPECT_EQ(d.twilightBegin.minute, 30);
    EXPECT_EQ(d.twilightEnd.hour, 22);
    EXPECT_EQ(d.moonSet.hour, 0);
}

// The length is set minus rise, plus 24 when that is negative: 1.5 - 22.0 = -20.5 becomes 3.5.
// From 0.0083333 to 23.5 is 23.49 h, which gives 23.4 where rounding would give 23.5. Under flags
// 1 and 0 the NO_EVENT times must not enter the subtraction.
TEST(TableDayLength, HoursAndTenths) {
    struct Case {
        int16_t flag;
        float rise, set;
        int hours, tenths;
    } cases[] = {
        {EVENTS_FOUND, 5.3083f, 21.8417f, 16, 5},
        {EVENTS_FOUND, 8.0f, 16.0f, 8, 0},
        {EVENTS_FOUND, 8.0f, 16.19f, 8, 1},    // tenths are truncated, not rounded
        {EVENTS_FOUND, 22.0f, 1.5f, 3, 5},     // sunset after midnight: plus 24
        {EVENTS_FOUND, 0.0083333f, 23.5f, 23, 4},
        {1, NO_EVENT, NO_EVENT, 24, 0},
        {0, NO_EVENT, NO_EVENT, 0, 0},
    };
    for (const Case& c : cases) {
        DayEvents ev = allFound();
        ev.sunFlag = c.flag;
        ev.sunRise = c.rise;
        ev.sunSet = c.set;
        const DayLength len = dayLength(ev);
        EXPECT_EQ(len.hours, c.hours) << c.rise << " " << c.set;
        EXPECT_EQ(len.tenths, c.tenths) << c.rise << " " << c.set;
    }
}

TEST(TableText, DayLengthRow) {
    const DayEvents ev = midsummer(25.5f, 24.5f);
    const ClockState st = rowState(ev, hoursOf(ev));
    // A row starts with its line break and ends without one, so the break after the header leaves
    // a blank line before row 1.
    EXPECT_EQ(tableRow(st, TIMES_PROFILE, 1),
              "\n21.06.  Mi    4:26    5:18 - 21:50    22:41     16.5    V   1:30 - 6:05- 24:30 ");
}

TEST(TableText, PolarDayAndNightRows) {
    DayEvents ev{};
    ev.moonRise = ev.moonSet = ev.sunRise = ev.sunSet = ev.twilightBegin = ev.twilightEnd = NO_EVENT;
    ev.sunFlag = ev.twilightFlag = 1;
    ev.moonFlag = 0;
    DerivedDayValues dv = hoursOf(ev);
    // An empty phase letter still takes up its one column, so the moon times stay in line with
    // those of other rows.
    dv.moonPhaseLetter = "";
    dv.culmination = {12, 0};
    ClockState st = rowState(ev, dv);
    st.displayDate = {25, 12, 2000};   // a Monday
    EXPECT_EQ(tableRow(st, TIMES_PROFILE, 3),
              "\n25.12.  Mo    0:00    0:00 - 24:00    24:00     24.0        0:00 -12:00-  0:00 ");
    // Just the flags change. st.derived keeps the values built under flag 1, so the new set times
    // and the length 0.0 must come from the flags in st.events.
    st.events.sunFlag = st.events.twilightFlag = 0;
    EXPECT_EQ(tableRow(st, TIMES_PROFILE, 3),
              "\n25.12.  Mo    0:00    0:00 -  0:00     0:00      0.0        0:00 -12:00-  0:00 ");
}

// Regions count from 0 and the sun's sign comes first: 2 and 11 give Gem/Psc. The moonset of
// 1.0458 h is 1 h 2.7 min, shown as 1:02.
TEST(TableText, SignColumnsRow) {
    const DayEvents ev = midsummer(13.25f, 1.0458f);
    DerivedDayValues dv = hoursOf(ev);
    dv.moonPhaseLetter = "N";
    ClockState st = rowState(ev, dv);
    st.sunRegion = 2;
    st.moonRegion = 11;
    EXPECT_EQ(tableRow(st, signsProfile(), 2),
              "\n21.06.  Mi    4:26    5:18 - 21:50    22:41    Gem/Psc  N  13:15 - 6:05-  1:02 ");
    // Region 0 is a real sign, Ari, and not a mark for a missing value.
    st.sunRegion = 8;
    st.moonRegion = 0;
    EXPECT_NE(tableRow(st, signsProfile(), 2).find("    Sgt/Ari  N  13:15"), std::string::npos);
}

// The date stays the same for all 366 rows, so the blank line can come from the row number alone
// and not from the weekday. That makes 52 blank lines in the year table.
TEST(TableText, BlankLineAfterEveryWeek) {
    DayEvents ev = allFound();
    const ClockState st = rowState(ev, hoursOf(ev));
    for (int row = 1; row <= 366; ++row) {
        const std::string text = tableRow(st, TIMES_PROFILE, row);
        const bool blank = text.back() == '\n';
        EXPECT_EQ(blank, row % 7 == 0) << row;
        EXPECT_EQ(text.front(), '\n');
    }
}

// 4 and 15 October 1582 are consecutive days, so the weekday must run on from Thursday to Friday.
// Gregorian rules applied to the 4th would give a Monday.
TEST(TableText, WeekdayOfTheRowsOwnDate) {
    // Julian and Gregorian sides of the calendar reform and a year BC.
    struct Case {
        CalendarDate date;
        const char* start;
    } cases[] = {
        {{4, 10, 1582}, "\n04.10.  Do"},
        {{15, 10, 1582}, "\n15.10.  Fr"},
        {{1, 1, 2001}, "\n01.01.  Mo"},
        {{1, 1, 2002}, "\n01.01.  Di"},
        {{29, 2, 2000}, "\n29.02.  Di"},
    };
    DayEvents ev = allFound();
    ClockState st = rowState(ev, hoursOf(ev));
    for (const Case& c : cases) {
        // The derived values still belong to the June day, so the weekday has to be worked out
        // from displayDate.
        st.displayDate = c.date;
        EXPECT_EQ(tableRow(st, TIMES_PROFILE, 1).substr(0, 11), c.start);
    }
}

// The header needs just the year and the place name; no events are set. "Stdn" and "Zeichen" are
// padded to the same total width, so MOND stands in the same column in both layouts.
TEST(TableText, HeaderPerLayout) {
    ClockState st;
    st.displayDate = {21, 6, 2000};
    st.place.name = "Köln";
    EXPECT_EQ(tableHeader(st, TIMES_PROFILE),
              "2000... Köln"
              "\nDATUM         Tag  >  ===SONNE====  > Nacht     Stdn             MOND        "
              "\n              =============================                =================== \n");
    EXPECT_EQ(tableHeader(st, signsProfile()),
              "2000... Köln"
              "\nDATUM         Tag  >  ===SONNE====  > Nacht    Zeichen           MOND        "
              "\n              =============================                =================== \n");
}

// The footer fits in one line of the 80-column text screen.
TEST(TableText, Footer) {
    const std::string footer = tableFooter();
    EXPECT_EQ(footer, "\n------------------------------  zyklora.example -----------------------------\n");
    // The 2 takes off the line breaks at both ends. The footer is plain ASCII, so its bytes are
    // its columns.
    EXPECT_LT(footer.size() - 2, 80u);
}

TEST(TableText, MenuWithTheProfilesOptions) {
    ClockState st;
    st.displayDate = {3, 4, 1999};
    st.place.name = "Wien";
    // Both profiles share this text, and the option lines follow it unchanged. Day and month have
    // two digits, and a tab follows each label.
    const std::string intro =
        "\nTabellarische Übersicht\n=======================\n\n\nOrt :\t Wien\nZeit:\t ab 03.04.1999\n\n\n\n"
        "Wählen Sie\n\n";
    EXPECT_EQ(tableMenuText(st, TIMES_PROFILE),
              intro + "           [d] Ausgabe  1Jahr.txt    ( 365 Tage ) Format Schriftart Courier\n"
                      "           [c] Ausgabe 14Tage.txt    (  14 Tage ) Format Schriftart Courier\n"
                      "           [b] Ausgabe LPT1-Druck    (  14 Tage )\n"
                      "           [a] Ausgabe Bildschirm    (  14 Tage )\n");
    EXPECT_EQ(tableMenuText(st, signsProfile()),
              intro + "           [d] Ausgabe  1Jahr.txt   ( 365 Tage )\n"
                      "           [c] Ausgabe 14Tage.txt   (  14 Tage )\n"
                      "           [b] Ausgabe LPT1-Drucker (  14 Tage )\n"
                      "           [a] Ausgabe Bildschirm   (  14 Tage )\n");
}

// The year table has 366 rows although its menu line says 365 days: from 1 January 2001 it runs to
// 1 January 2002 inclusive.
TEST(TableText, MenuKeys) {
    struct Case {
        int key;
        TableChannel channel;
        int rows;
        const char* file;
    } cases[] = {{'a', TableChannel::Screen, 14, nullptr},
                 {'b', TableChannel::Printer, 14, nullptr},
                 {'c', TableChannel::File, 14, "14Tage.txt"},
                 {'d', TableChannel::File, 366, "1Jahr.txt"}};
    for (const Case& c : cases) {
        const TableOutput* out = tableOutputForKey(c.key);
        // Stops the test before a null pointer is used below.
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->channel, c.channel);
        EXPECT_EQ(out->rows, c.rows);
        // Screen and printer have no file name; EXPECT_STREQ counts two null pointers as equal.
        EXPECT_STREQ(out->fileName, c.file);
    }
    // Capitals are not accepted as menu keys, and neither are Esc (27) and Enter (13). A null
    // result is how the caller learns that no table was chosen.
    for (int key : {int{'A'}, int{'D'}, int{'e'}, 27, 13, 0, int{' '}}) EXPECT_EQ(tableOutputForKey(key), nullptr) << key;
}

}  // namespace
}  // namespace ziru
