// The five entry dialogs on a headless Pc with scripted keys: what they read into the clock
// state, what they refuse, and what they show.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/day_computation.h"
#include "core/dialogs.h"
#include "core/places.h"
#include "core/reminders.h"
#include "core/module_profile.h"
#include "zeiten/times_profile.h"
#include "headless.h"
#include "support/dates.h"

namespace {

using dlgtest::headlessPc;
using dlgtest::readBytes;
using dlgtest::writeBytes;
using dlgtest::screenRow;
using dlgtest::screenText;
using dlgtest::tabs;
using dlgtest::stateOn;
using ::testing::HasSubstr;
using ::testing::Not;
using ziru::CalendarDate;
using ziru::ClockState;
using ziru::DayStepOutcome;
using ziru::TIMES_PROFILE;

// The date the day computation makes of what a dialog left: 0 repaired, then normalised.
CalendarDate normalised(CalendarDate d) { return ziru::stepDays(ziru::repairedDate(d), 0); }

using testsupport::sameDate;

// ---------------------------------------------------------------- date

TEST(DateDialog, TheTypedDateAndWhatTheDayComputationMakesOfIt) {
    // The two dates separate the dialog's work from the day computation's. The dialog stores what
    // was typed, even a day that does not exist, and only normalised() turns it into a real one:
    // 29.2.1900 is stored as such and becomes 1.3.1900.
    struct Case {
        const char* typed;
        CalendarDate stored;  // what the dialog leaves
        CalendarDate shown;   // after the day computation
    };
    // Parts that are not typed keep the values of the starting date 20.12.2020, so "24.12" leaves
    // the year 2020 and an empty line leaves everything. A month above 12 runs on into the next
    // year: 1.13.2020 gives 1.1.2021.
    const Case cases[] = {
        {"29.2.1900", {29, 2, 1900}, {1, 3, 1900}},      // no Gregorian leap year
        {"29.2.1500", {29, 2, 1500}, {29, 2, 1500}},     // a Julian leap year
        {"1.1.0", {1, 1, 0}, {1, 1, -1}},                // year 0 is 1 BC
        {"31.02.2001", {31, 2, 2001}, {3, 3, 2001}},
        {"24.12", {24, 12, 2020}, {24, 12, 2020}},       // the year stays
        {"", {20, 12, 2020}, {20, 12, 2020}},            // nothing changes
        {"1.13.2020", {1, 13, 2020}, {1, 1, 2021}},
        {"15-10-1582", {15, 10, 1582}, {15, 10, 1582}},  // any separator
        {"31.12.-4700", {31, 12, -4700}, {31, 12, -4700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto pc = headlessPc(std::string(c.typed) + "{Enter}");
        ClockState st = stateOn(20, 12, 2020);
        // Set beforehand, so that the 0 expected below shows that the dialog itself clears the
        // request.
        st.pendingDateEntry = 1;
        ziru::dateDialog(st, *pc, TIMES_PROFILE);
        EXPECT_EQ(st.pendingDateEntry, 0);
        EXPECT_TRUE(sameDate(st.displayDate, c.stored));
        EXPECT_TRUE(sameDate(normalised(st.displayDate), c.shown));
    }
}

// Refusal happens inside the dialog, which loops until the year is admitted. The first script
// holds two refused entries and a good one, so using it up shows one round for each entry.
TEST(DateDialog, AYearOfMagnitude4701OrMoreAsksAgain) {
    auto pc = headlessPc("1.1.4701{Enter}2.2.-99999{Enter}5.5.2000{Enter}");
    ClockState st = stateOn(20, 12, 2020);
    ziru::dateDialog(st, *pc, TIMES_PROFILE);
    EXPECT_TRUE(sameDate(st.displayDate, {5, 5, 2000}));
    // The last round showed the refused values as the current date.
    EXPECT_THAT(screenText(pc->console()), HasSubstr("Momentanes Datum ist der               02.02.-32768"));
    // The year typed as -99999 appears as -32768 because it is clamped to the 16-bit range before
    // it is stored. Clamping does not make it acceptable, as its magnitude is still over 4700.
    EXPECT_TRUE(pc->scriptExhausted());

    // With a single refused entry in the script, a second question finds no keys and the wait
    // throws. A dialog that accepted the year or gave up would return normally and fail here.
    auto stuck = headlessPc("1.1.4701{Enter}");
    ClockState st2 = stateOn(20, 12, 2020);
    EXPECT_THROW(ziru::dateDialog(st2, *stuck, TIMES_PROFILE), plat::ProgramExit);  // it asked again
}

TEST(DateDialog, ShowsTheFormOverABlackScreen) {
    auto pc = headlessPc("7.3.1999{Enter}");
    ClockState st = stateOn(1, 2, 2003);
    // Colour 2 fills the whole 640 x 480 surface, so the count of 0 at the end shows that the
    // dialog clears the pixels as well as the text.
    pc->surface().setFillStyle(plat::FillPattern::Solid, 2);
    pc->surface().bar(0, 0, 639, 479);  // a dial in the background
    ziru::dateDialog(st, *pc, TIMES_PROFILE);
    const std::string screen = screenText(pc->console());
    // The line breaks at both ends pin the text to whole rows. This works because screenText()
    // strips trailing blanks and ends each row with a line break.
    EXPECT_THAT(screen, HasSubstr("\nEingabe eines beliebigen Datums\n" + std::string(79, '_') + "\n"));
    EXPECT_THAT(screen, HasSubstr(tabs("\n\tMomentanes Datum ist der               01.02.2003\n")));
    EXPECT_THAT(screen, HasSubstr("Neues Datum hier eingeben:.............7.3.1999"));
    EXPECT_EQ(dlgtest::countColour(pc->surface(), 2, 0, 0, 639, 479), 0);
}

TEST(DateDialog, TheZoneNoteOfTheModulesThatHaveIt) {
    // A copy is changed, because the shared TIMES_PROFILE serves the other tests too and has to
    // keep its own settings.
    ziru::ModuleProfile prof = TIMES_PROFILE;
    prof.dialogs.dateZoneNote = true;
    struct Case {
        const char* typed;
        const char* note;
    };
    // The two dates lie on either side of the boundary: 31.12.1918 is the last day with local time
    // and 1.1.1919 the first with zones.
    const Case cases[] = {
        {"1.1.1919", "Es gilt die normale Zeitzone, evt.mit Sommerzeit, laut Ortsdatei."},
        {"31.12.1918", "Es gilt Ortszeit - - - Weiter mit [ENTER]"},
    };
    for (const Case& c : cases) {
        // The second Enter answers the wait after the note. If the dialog did not wait there, the
        // key would be left over and the check for a used-up script would fail.
        auto pc = headlessPc(std::string(c.typed) + "{Enter}{Enter}");
        ClockState st = stateOn(20, 12, 2020);
        ziru::dateDialog(st, *pc, prof);
        EXPECT_THAT(screenText(pc->console()), HasSubstr(c.note));
        EXPECT_TRUE(pc->scriptExhausted());
    }
}

// ---------------------------------------------------------------- coordinates

TEST(CoordinatesDialog, LongitudeAndLatitudeInRange) {
    // The default for zones lets the rows about longitude and latitude leave it out. It holds both
    // answers with the Enter between them; the Enter after the second is added where the script is
    // put together.
    struct Case {
        const char* longitude;
        const char* latitude;
        bool accepted;
        const char* zones = "3{Enter}4";
    };
    // The limits apply to the integer part, so 180.9 passes as 180 while 181 fails. "1e3" is
    // refused because the exponent is read; stopping at the "e" would give an acceptable 1. The
    // zone rows break one limit at a time, then both at once.
    const Case cases[] = {
        {"180.9", "-90.5", true},  // integer parts 180 and 90
        {"-180.99", "90.99", true},
        {"181", "0", false},
        {"0", "-91", false},
        {"1e3", "0", false},
        // Zones a civil zone can be, UTC-12 to UTC+14.
        {"0", "0", false, "-13{Enter}4"},
        {"0", "0", false, "3{Enter}15"},
        {"0", "0", false, "20000{Enter}-20000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitude + std::string(" ") + c.latitude + " " + c.zones);
        // Refused: the message, a key, the question again, which "n" declines.
        auto pc = headlessPc(std::string("jOrt{Enter}") + c.longitude + "{Enter}" + c.latitude + "{Enter}" + c.zones +
                             "{Enter}" + (c.accepted ? "" : "xn"));
        ClockState st = stateOn(20, 12, 2020);
        st.pendingPlaceEntry = 1;
        ziru::coordinatesDialog(st, *pc, TIMES_PROFILE);
        // The request has to be cleared on both paths, after an accepted place and after a
        // declined one.
        EXPECT_EQ(st.pendingPlaceEntry, 0);
        EXPECT_TRUE(pc->scriptExhausted());
        if (c.accepted) {
            EXPECT_EQ(st.place.name, "Ort");
            // The comparison is exact, so the dialog has to arrive at the same float as std::stof,
            // with the fraction kept although the range check looks only at the integer part.
            EXPECT_EQ(st.place.longitude, std::stof(c.longitude));
            EXPECT_EQ(st.place.latitude, std::stof(c.latitude));
            EXPECT_EQ(st.place.zoneJanuary, 3);
            EXPECT_EQ(st.place.zoneJune, 4);
        } else {
            // These are the values stateOn() set. The name "Ort" was typed before the refusal, so
            // finding "Köln" shows that no part of a refused entry stays in the state.
            EXPECT_EQ(st.place.name, "Köln");  // declined after the refusal: the place as before
            EXPECT_EQ(st.place.longitude, -6.96f);
            EXPECT_EQ(st.place.zoneJanuary, 1);
        }
    }
}

TEST(CoordinatesDialog, ADecimalCommaIsTheDecimalPoint) {
    struct Case {
        const char* longitude;
        const char* latitude;
        float lon, lat;
    };
    // The first two rows type the same place with a comma and with a point and expect identical
    // floats. The last row has no digit before the comma: ",5" is 0.5 and "-,25" is -0.25, with
    // the sign kept.
    const Case cases[] = {
        {"-9,19", "47,42", -9.19f, 47.42f},
        {"-9.19", "47.42", -9.19f, 47.42f},
        {"180,9", "-90,5", 180.9f, -90.5f},
        {",5", "-,25", 0.5f, -0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitude + std::string(" ") + c.latitude);
        auto pc = headlessPc(std::string("jOrt{Enter}") + c.longitude + "{Enter}" + c.latitude + "{Enter}1{Enter}2{Enter}");
        ClockState st = stateOn(20, 12, 2020);
        ziru::coordinatesDialog(st, *pc, TIMES_PROFILE);
        EXPECT_EQ(st.place.longitude, c.lon);
        EXPECT_EQ(st.place.latitude, c.lat);
    }
}

// The script ends right after the refused longitude 181, so the wait for a key throws and the
// message is still on the screen to be read.
TEST(CoordinatesDialog, ARefusedEntryShowsTheMessageAndWaitsForAKey) {
    auto pc = headlessPc("jA{Enter}181{Enter}0{Enter}1{Enter}1{Enter}");
    ClockState st = stateOn(20, 12, 2020);
    EXPECT_THROW(ziru::coordinatesDialog(st, *pc, TIMES_PROFILE), plat::ProgramExit);
    EXPECT_THAT(screenText(pc->console()), HasSubstr("\n\nAngaben sind unrealistisch!\n"));
    // At this moment the dialog has already read the name "A", yet the state still has the old
    // place: entries reach it only once they are accepted.
    EXPECT_EQ(st.place.name, "Köln");
}

TEST(CoordinatesDialog, EmptyFieldsKeepTheirValuesAndTheSecondRoundCanFixOne) {
    // First round: name A, longitude 181, latitude 0, zones 1 and 1, refused. The "x" acknowledges
    // the message and "j" starts again. Second round: name empty, longitude -7.5, latitude and
    // first zone empty, second zone 2. The literal is split so that each round stands on its own.
    auto pc = headlessPc("jA{Enter}181{Enter}0{Enter}1{Enter}1{Enter}" "x"
                         "j{Enter}-7.5{Enter}{Enter}{Enter}2{Enter}");
    ClockState st = stateOn(20, 12, 2020);
    ziru::coordinatesDialog(st, *pc, TIMES_PROFILE);
    EXPECT_TRUE(pc->scriptExhausted());
    // The empty name keeps "A" from the refused round, not "Köln" from the state. The dialog
    // therefore has to carry its working values from one round to the next.
    EXPECT_EQ(st.place.name, "A");
    EXPECT_EQ(st.place.longitude, -7.5f);
    EXPECT_EQ(st.place.latitude, 0.0f);
    EXPECT_EQ(st.place.zoneJanuary, 1);
    EXPECT_EQ(st.place.zoneJune, 2);
    EXPECT_THAT(screenText(pc->console()), Not(HasSubstr("Angaben sind unrealistisch!")));  // screen cleared
}

TEST(CoordinatesDialog, NoZonesAreAskedBefore1919) {
    auto pc = headlessPc("jAlt-Berlin{Enter}-13.4{Enter}52.5{Enter}");
    // The last day before the boundary. Since no zones are asked for, those of the previous place
    // stay, which is why zoneJanuary is still 1 below.
    ClockState st = stateOn(31, 12, 1918);
    ziru::coordinatesDialog(st, *pc, TIMES_PROFILE);  // more questions would end the script
    EXPECT_EQ(st.place.name, "Alt-Berlin");
    EXPECT_EQ(st.place.longitude, -13.4f);
    EXPECT_EQ(st.place.zoneJanuary, 1);
    EXPECT_THAT(screenText(pc->console()), Not(HasSubstr("Zeitzone im")));
}

TEST(CoordinatesDialog, OnlyLowerCaseJGoesOn) {
    // Each key is the whole script, so a dialog that went on to ask for the name would throw. F1
    // arrives as two codes, and both have to be taken, or the second would be read as the next key
    // press.
    for (const char* key : {"n", "J", "{F1}", "{Esc}"}) {
        auto pc = headlessPc(key);
        ClockState st = stateOn(20, 12, 2020);
        st.pendingPlaceEntry = 1;
        ziru::coordinatesDialog(st, *pc, TIMES_PROFILE);
        EXPECT_EQ(st.pendingPlaceEntry, 0);
        EXPECT_EQ(st.place.name, "Köln");
        EXPECT_TRUE(pc->scriptExhausted()) << key;  // also the scan code of F1
    }
}

TEST(CoordinatesDialog, TheNameIsOneWordOfAtMost23Characters) {
    // Leading blanks are skipped and the name ends at the next blank, so "Honnef" is dropped.
    auto pc = headlessPc("j  Bad Honnef{Enter}-7.2{Enter}50.6{Enter}1{Enter}2{Enter}");
    ClockState st = stateOn(20, 12, 2020);
    ziru::coordinatesDialog(st, *pc, TIMES_PROFILE);
    EXPECT_EQ(st.place.name, "Bad");

    // Thirty letters are typed and 23 are kept. The second dialog works on the same state, so its
    // starting place is the "Bad" stored by the first.
    auto longName = headlessPc("j" + std::string(30, 'L') + "{Enter}-7.2{Enter}50.6{Enter}1{Enter}2{Enter}");
    ziru::coordinatesDialog(st, *longName, TIMES_PROFILE);
    EXPECT_EQ(st.place.name, std::string(23, 'L'));
    const std::string screen = screenText(longName->console());
    // The line break straight after the 23 letters shows that the surplus ones are missing from
    // the screen too, not only from the stored name.
    EXPECT_THAT(screen, HasSubstr(tabs("\n\tBeobachtungsort:  Name " + std::string(23, 'L') + "\n")));
    EXPECT_THAT(screen, HasSubstr("Länge ( östlich negativ, z.B. -7.82 ) ... -7.2"));
    EXPECT_THAT(screen, HasSubstr("Breite( südlich negativ, z.B. -34.9 ) ... 50.6"));
}

// ---------------------------------------------------------------- time of day

TEST(TimeOfDayDialog, HoursAndMinutes) {
    // A shown hour of -1 marks a row whose exact result is left open; for it only the range 0 to
    // below 24 is checked.
    struct Case {
        const char* typed;
        float clockTime;
        int shownHour, shownMinute;
    };
    // Minutes are stored as m / 59.5 of an hour, not m / 60, so that cutting off the fraction
    // gives the typed minute back despite float rounding: 59 / 59.5 * 60 is 59.496, shown as 59.
    // The quotient stays below 1, so the hour does not change. Hours wrap by 24: 25 becomes 1 and
    // -1 becomes 23.
    const Case cases[] = {
        {"23:59", static_cast<float>(23 + 59 / 59.5), 23, 59},
        {"25:00", 1.0f, 1, 0},
        {"-1:00", 23.0f, 23, 0},
        {"14", 14.0f, 14, 0},
        {"0.30", static_cast<float>(30 / 59.5), 0, 30},
        {"", 9.0f, 9, 0},     // the hour the clock showed
        {":45", 9.0f, 9, 0},  // the hour does not convert, so neither does the minute
        {"99999:99999", -1.0f, -1, -1},  // clamped and brought into the day: only the range is checked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto pc = headlessPc(std::string(c.typed) + "{Enter}");
        ClockState st = stateOn(20, 12, 2020);
        // The hour and the clock time differ on purpose. An empty entry has to give 9.0, the
        // current hour with minute 0; 9.75 would mean that the old time was merely left alone.
        st.currentHour = 9;
        st.clockTime = 9.75f;
        ziru::timeOfDayDialog(st, *pc);
        EXPECT_GE(st.clockTime, 0.0f);
        EXPECT_LT(st.clockTime, 24.0f);
        if (c.shownHour < 0) continue;
        EXPECT_FLOAT_EQ(st.clockTime, c.clockTime);
        // As the tick shows it: the hour, and the integer part of the fraction times 60.
        EXPECT_EQ(static_cast<int>(std::floor(st.clockTime)), c.shownHour);
        // The minute is cut off, not rounded, so a stored fraction slightly too small would show
        // the minute before.
        EXPECT_EQ(static_cast<int>(ziru::frac(st.clockTime) * 60), c.shownMinute);
    }
}

TEST(TimeOfDayDialog, ThePromptStandsInColumnNineRowFive) {
    auto pc = headlessPc("7:05{Enter}");
    ClockState st = stateOn(20, 12, 2020);
    ziru::timeOfDayDialog(st, *pc);
    EXPECT_EQ(screenRow(pc->console(), 5), "");
    // tabs() turns the leading tab into eight blanks, which puts the first letter in column 9.
    // Rows count from 1.
    EXPECT_EQ(screenRow(pc->console(), 6), tabs("\tEingabe einer anderen Tageszeit im Format            hh:mm"));
    EXPECT_EQ(screenRow(pc->console(), 7), tabs("\tStunde und Minute bitte hier eingeben :           -> 7:05"));
}

// ---------------------------------------------------------------- day steps

TEST(DaySteps, SteppedDateStaysInTheAdmittedYears) {
    // The day count has 64 bits so that steps outside the 32-bit range can be passed in. A date
    // left as {} has day 0, which means that only the distance is checked.
    struct Case {
        CalendarDate from;
        int64_t days;
        bool ok;
        CalendarDate to;
    };
    // The year limits of 4700 and -4700 are themselves admitted, and one day beyond either is
    // refused. Stepping skips the days dropped in October 1582 and the year 0: the day before
    // 1.1.1 is 31.12.-1.
    const Case cases[] = {
        {{31, 12, 2020}, 1, true, {1, 1, 2021}},
        {{1, 1, 2021}, -1, true, {31, 12, 2020}},
        {{20, 12, 2020}, 0, true, {20, 12, 2020}},
        {{4, 10, 1582}, 1, true, {15, 10, 1582}},
        {{1, 1, 1}, -1, true, {31, 12, -1}},
        {{31, 12, 4700}, 0, true, {31, 12, 4700}},
        {{31, 12, 4700}, 1, false, {}},
        {{1, 1, -4700}, -1, false, {}},
        {{1, 1, -4700}, 0, true, {1, 1, -4700}},
        {{20, 12, 2020}, 2000000, false, {}},  // year 7496
        {{20, 12, 2020}, -2000000, true, {}},
        {{20, 12, 2020}, -4000000000LL, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        const auto d = ziru::steppedDate(c.from, c.days);
        ASSERT_EQ(d.has_value(), c.ok);
        if (!d) continue;
        if (c.to.day != 0) {
            EXPECT_TRUE(sameDate(*d, c.to));
        }
        // Checks the step through the continuous day number, which has no gaps: 4.10.1582 and
        // 15.10.1582 differ by 1. This also covers the row without an expected date, where 2000000
        // days back has to come out exactly.
        EXPECT_EQ(ziru::mjdFromDate(*d, 0.0) - ziru::mjdFromDate(c.from, 0.0), static_cast<double>(c.days));
    }
}

TEST(DaySteps, PlusAndMinus) {
    struct Case {
        bool forward;
        const char* typed;
        CalendarDate from;
        DayStepOutcome outcome;
        CalendarDate to;  // on Recompute
        int32_t dayStep;
    };
    // The typed sign combines with the direction, so minus with -1 goes forward. The limit of
    // 2000000 applies to the typed count and the year limit to the result: 2000000 days are fine
    // from the year -4000 but not from 2020. The count of eleven nines is clamped to INT32_MIN,
    // whose negation does not fit in 32 bits, so the minus direction gets a row of its own.
    const Case cases[] = {
        {true, "1", {31, 12, 2020}, DayStepOutcome::Recompute, {1, 1, 2021}, 1},
        {false, "1", {1, 1, 2021}, DayStepOutcome::Recompute, {31, 12, 2020}, 1},
        {false, "-1", {31, 12, 2020}, DayStepOutcome::Recompute, {1, 1, 2021}, -1},
        {true, "0", {20, 12, 2020}, DayStepOutcome::Recompute, {20, 12, 2020}, 0},
        {true, "365", {1, 1, 2020}, DayStepOutcome::Recompute, {31, 12, 2020}, 365},
        {true, "2000000", {1, 1, -4000}, DayStepOutcome::Recompute, {}, 2000000},
        {true, "2000001", {20, 12, 2020}, DayStepOutcome::Restart, {}, 2000001},
        {false, "2000001", {20, 12, 2020}, DayStepOutcome::Restart, {}, 2000001},
        {true, "2000000", {20, 12, 2020}, DayStepOutcome::Restart, {}, 2000000},  // beyond 4700
        {false, "2000000", {20, 12, 2020}, DayStepOutcome::Recompute, {}, 2000000},
        {true, "-99999999999", {20, 12, 2020}, DayStepOutcome::Restart, {}, INT32_MIN},
        {false, "-99999999999", {20, 12, 2020}, DayStepOutcome::Restart, {}, INT32_MIN},
        {true, "", {20, 12, 2020}, DayStepOutcome::Recompute, {27, 12, 2020}, 7},  // the last step again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.forward ? "+" : "-") + c.typed);
        auto pc = headlessPc(std::string(c.typed) + "{Enter}");
        ClockState st = stateOn(c.from.day, c.from.month, c.from.year);
        // The last step, which an empty answer repeats: 20 December plus 7 is the 27th.
        st.dayStep = 7;
        EXPECT_EQ(ziru::dayStepDialog(st, *pc, TIMES_PROFILE, c.forward), c.outcome);
        // The step is remembered as typed, without the direction: minus 1 stores 1. It is stored
        // even when the outcome is Restart.
        EXPECT_EQ(st.dayStep, c.dayStep);
        const bool unchanged = sameDate(st.displayDate, c.from);
        // On Restart the dialog leaves the date as it was; going back to today is left to the
        // caller.
        if (c.outcome == DayStepOutcome::Restart) {
            EXPECT_TRUE(unchanged);
        } else if (c.to.day != 0) {
            EXPECT_TRUE(sameDate(st.displayDate, c.to));
        }
    }
}

TEST(DaySteps, TheQuestionInTheRedBarAndTheAnswerBesideIt) {
    for (const bool forward : {true, false}) {
        const ziru::DayStepPrompt& p = forward ? TIMES_PROFILE.dialogs.plusPrompt : TIMES_PROFILE.dialogs.minusPrompt;
        auto pc = headlessPc("12{Enter}");
        ClockState st = stateOn(20, 12, 2020);
        ziru::dayStepDialog(st, *pc, TIMES_PROFILE, forward);
        const plat::Surface& s = pc->surface();
        // The bar's edges belong to it, hence the + 1 in both directions.
        const int area = (p.barRight - p.barLeft + 1) * (p.barBottom - p.barTop + 1);
        const int red = dlgtest::countColour(s, 4, p.barLeft, p.barTop, p.barRight, p.barBottom);
        const int white = dlgtest::countColour(s, 15, p.barLeft, p.barTop, p.barRight, p.barBottom);
        // Red and white together fill the bar completely, so no pixel of the background or of
        // another colour shows through.
        EXPECT_EQ(red + white, area);
        // showsText() draws the question alone on a second surface and requires each of its pixels
        // to be white here, which checks wording, position and size together.
        EXPECT_TRUE(dlgtest::showsText(s, forward ? "plus wie viele Tage = ?" : "minus wie viele Tage = ?", p.textX,
                                       p.textY, 5, plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM, 15));
        EXPECT_EQ(dlgtest::countColour(s, 4, 0, 0, 639, 479), red);  // nothing red outside the bar
        plat::Console& con = pc->console();
        // The question is drawn as pixels, but the answer is console text, so its digits are
        // looked up as character cells from the prompt's cursor position on.
        EXPECT_EQ(con.cellChar(p.cursorColumn, p.cursorRow), '1');
        EXPECT_EQ(con.cellChar(p.cursorColumn + 1, p.cursorRow), '2');
    }
}

// ---------------------------------------------------------------- period

TEST(PeriodDialog, DaysAndTropicalYears) {
    struct Case {
        CalendarDate from;
        const char* typed;
        const char* days;
        const char* years;
    };
    // A tropical year has about 365.2422 days: 366 days give 1.002, shown as 1.00, and 36524 days
    // give 99.9994, shown as 100.00. The change of calendar counts as a single day, from 4.10. to
    // 15.10.1582.
    const Case cases[] = {
        {{1, 1, 2000}, "1.1.2001", "366", "1.00"},
        {{1, 1, 2001}, "1.1.2000", "366", "1.00"},  // always positive
        {{1, 1, 2000}, "", "0", "0.00"},            // the comparison starts from the displayed date
        {{1, 1, 2000}, "1.1", "0", "0.00"},
        {{4, 10, 1582}, "15.10.1582", "1", "0.00"},
        {{1, 1, 1900}, "1.1.2000", "36524", "100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The final "x" answers the wait after the result; without that wait it would be left
        // over.
        auto pc = headlessPc(std::string(c.typed) + "{Enter}x");
        ClockState st = stateOn(c.from.day, c.from.month, c.from.year);
        ziru::periodDialog(st, *pc, TIMES_PROFILE);
        EXPECT_TRUE(pc->scriptExhausted());  // waited for the key
        const std::string screen = screenText(pc->console());
        EXPECT_THAT(screen, HasSubstr(tabs("\n\t    Tage            :   " + std::string(c.days) + "\n")));
        EXPECT_THAT(screen, HasSubstr(tabs("\n\t    tropische Jahre :   " + std::string(c.years) + "\n")));
        EXPECT_THAT(screen, Not(HasSubstr("Wochen")));
        // The comparison date is only used for the calculation and must not replace the displayed
        // one.
        EXPECT_TRUE(sameDate(st.displayDate, c.from));
    }
}

TEST(PeriodDialog, TheLayoutAndTheExtrasOfTheModulesThatHaveThem) {
    ziru::ModuleProfile prof = TIMES_PROFILE;
    prof.dialogs.periodExtras = true;
    auto pc = headlessPc("1.1.2001{Enter}x");
    ClockState st = stateOn(1, 1, 2000);
    ziru::periodDialog(st, *pc, prof);
    const std::string screen = screenText(pc->console());
    // One string covers the whole form, so the order of the rows and the blank rows between them
    // are checked too. The starting date is printed with leading zeros, while the comparison date
    // stands as it was typed. The weeks are 366 / 7 = 52.2857, shown as 52.29.
    EXPECT_THAT(screen, HasSubstr(tabs("\nZeitraumberechnung\n_____________________\n\n\n\n"
                                  "\t    Ausgangsdatum   :   01.01.2000\n"
                                  "\t    Vergleichsdatum :   1.1.2001\n\n"
                                  "\t\t\t\t==========\n"
                                  "\t    Tage            :   366\n"
                                  "\t    Wochen          :   52.29\n"
                                  "\t    tropische Jahre :   1.00\n")));
    EXPECT_THAT(screen, HasSubstr(" Laut Psalmen 90;10 dauert ein Menschenleben 70-80 Jahre."));
}

// ---------------------------------------------------------------- Esc

// Esc at any prompt goes back to the dial with nothing changed; the dialog waits for nothing
// more (a further wait would end the script).
TEST(Escape, LeavesEveryPromptWithoutAChange) {
    using Open = void (*)(ClockState&, plat::Pc&);
    // The lambdas below capture nothing and so convert to this plain function pointer, which lets
    // one table drive dialogs with different parameters and results. Those with a request flag set
    // it first, so that the loop can check that Esc clears it.
    struct Case {
        const char* keys;
        Open open;
    };
    const Open date = [](ClockState& st, plat::Pc& pc) {
        st.pendingDateEntry = 1;
        EXPECT_FALSE(ziru::dateDialog(st, pc, TIMES_PROFILE));
    };
    const Open place = [](ClockState& st, plat::Pc& pc) {
        st.pendingPlaceEntry = 1;
        ziru::coordinatesDialog(st, pc, TIMES_PROFILE);
    };
    const Open time = [](ClockState& st, plat::Pc& pc) {
        st.fixedTimeMode = 1;
        ziru::timeOfDayDialog(st, pc);
    };
    const Open plus = [](ClockState& st, plat::Pc& pc) {
        EXPECT_EQ(ziru::dayStepDialog(st, pc, TIMES_PROFILE, true), DayStepOutcome::Unchanged);
    };
    const Open minus = [](ClockState& st, plat::Pc& pc) {
        EXPECT_EQ(ziru::dayStepDialog(st, pc, TIMES_PROFILE, false), DayStepOutcome::Unchanged);
    };
    const Open period = [](ClockState& st, plat::Pc& pc) {
        ziru::periodDialog(st, pc, TIMES_PROFILE);
        // The word with its blank belongs to the result row, so its absence shows that Esc ended
        // the dialog before anything was calculated.
        EXPECT_THAT(screenText(pc.console()), Not(HasSubstr("Tage ")));
    };
    const Open timer = [](ClockState& st, plat::Pc& pc) { ziru::timerDialog(st, pc); };
    const Open list = [](ClockState& st, plat::Pc& pc) { EXPECT_FALSE(ziru::placeListDialog(st, pc)); };
    // Esc is tried at a first prompt, in the middle of typing and at later prompts. After 1.1.9999
    // it matters most: the refused date has already been put into the state for the second
    // question, so the dialog has to bring back the old one.
    const Case cases[] = {
        {"{Esc}", date},
        {"24.1{Esc}", date},
        {"1.1.9999{Enter}{Esc}", date},   // asked again, then Esc
        {"jOrt{Esc}", place},
        {"jOrt{Enter}-7,5{Esc}", place},
        {"jOrt{Enter}-7{Enter}50{Enter}1{Enter}{Esc}", place},
        {"14:30{Esc}", time},
        {"12{Esc}", plus},
        {"{Esc}", minus},
        {"1.1.2000{Esc}", period},
        {"1.1.2030{Esc}", timer},
        {"{Esc}", timer},
        {"1.1.2030{Enter}Ziel{Esc}", timer},
        {"{Esc}", list},
        {"{Enter}5{Esc}", list},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Has to come before the files are written, since their names are relative to the current
        // directory. Each case gets a fresh one, so nothing carries over.
        dlgtest::WorkingDir dir;
        // Name, day, month and year, one to a line. The bytes are compared at the end, so even
        // rewriting the file in another form would be noticed.
        const std::string timerFile = "Alt\r\n5\r\n6\r\n2030\r\n";
        writeBytes("ziru.bis", timerFile);
        writeBytes("ziru.ort", "Sydney             -151.21     -33.87           11       10\r\n");
        auto pc = headlessPc(c.keys);
        ClockState st = stateOn(20, 12, 2020);
        st.clockTime = 9.25f;
        st.dayStep = 7;
        st.listPlaceActive = 0;
        c.open(st, *pc);
        EXPECT_TRUE(pc->scriptExhausted());
        EXPECT_TRUE(sameDate(st.displayDate, {20, 12, 2020}));
        EXPECT_EQ(st.place.name, "Köln");
        EXPECT_EQ(st.place.longitude, -6.96f);
        EXPECT_EQ(st.place.latitude, 50.94f);
        EXPECT_EQ(st.place.zoneJanuary, 1);
        EXPECT_EQ(st.place.zoneJune, 2);
        EXPECT_EQ(st.listPlaceActive, 0);
        EXPECT_EQ(st.clockTime, 9.25f);
        EXPECT_EQ(st.dayStep, 7);
        // The flags are added up, so one check covers whichever of them the case has set.
        EXPECT_EQ(st.pendingDateEntry + st.pendingPlaceEntry + st.fixedTimeMode, 0);
        EXPECT_EQ(readBytes("ziru.bis"), timerFile);
    }
}

// Esc at the timer question without a timer file stores the timer off, so that the question
// does not come back at the next minute.
TEST(Escape, WithoutATimerFileStoresTheTimerOff) {
    dlgtest::WorkingDir dir;
    auto pc = headlessPc("24.12.2030{Enter}{Esc}");
    ClockState st = stateOn(20, 12, 2020);
    ziru::timerDialog(st, *pc);
    // An empty name and zeros for day, month and year. The date typed before Esc is dropped, and
    // the year 0 is what marks the timer as off.
    EXPECT_EQ(readBytes("ziru.bis"), "\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(st.timer.year, 0);
}

}  // namespace
