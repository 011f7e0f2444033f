// The dialogs' typed lines: each dialog on whatever is typed either ends the program (the keys
// used up) or leaves what it promises: a date of an admitted year, a place the dialog accepts,
// a time of day in [0, 24), a day step within the admitted years or a restart, the timer file
// as typed. Parts: which dialog (first byte), the keys, the displayed date.
#include <cmath>
#include <cstdlib>

#include "core/astro/place.h"
#include "core/clock_state.h"
#include "core/day_computation.h"
#include "core/dialogs.h"
#include "core/formats/file_formats.h"
#include "core/reminders.h"
#include "fuzz_support.h"
#include "platform/textfile.h"
#include "zeiten/times_profile.h"

namespace {

constexpr size_t MAX_KEYS = 120;

bool admittedYear(int16_t year) { return std::abs(year) <= ziru::MAX_ENTRY_YEAR; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::harmlessCommands();
    fuzz::freshDirectory();
    const auto parts = fuzz::parts(fuzz::bytesOf(data, size), 3);
    const int which = parts[0].empty() ? 0 : static_cast<uint8_t>(parts[0][0]) % 7;

    ziru::ClockState st;
    resetSwitches(st, ziru::TIMES_PROFILE);
    st.place = {"Köln", -6.96f, 50.94f, 1, 2};
    const auto v = fuzz::showDate(st, ziru::TIMES_PROFILE, parts[2], {20, 12, 2020});
    st.currentHour = static_cast<int16_t>(std::abs(v[0]) % 24);
    auto pc = fuzz::headlessPc(fuzz::boundedKeys(parts[1], MAX_KEYS));
    const ziru::CalendarDate before = st.displayDate;
    ziru::DayStepOutcome step = ziru::DayStepOutcome::Recompute;

    const bool ended = fuzz::endsTheProgram([&] {
        switch (which) {
        case 0: ziru::dateDialog(st, *pc, ziru::TIMES_PROFILE); break;
        case 1: ziru::coordinatesDialog(st, *pc, ziru::TIMES_PROFILE); break;
        case 2: ziru::timeOfDayDialog(st, *pc); break;
        case 3: step = ziru::dayStepDialog(st, *pc, ziru::TIMES_PROFILE, true); break;
        case 4: step = ziru::dayStepDialog(st, *pc, ziru::TIMES_PROFILE, false); break;
        case 5: ziru::periodDialog(st, *pc, ziru::TIMES_PROFILE); break;
        default: ziru::timerDialog(st, *pc); break;
        }
    });
    if (ended) return 0;
    switch (which) {
    case 0:
        FUZZ_CHECK(admittedYear(st.displayDate.year) && st.pendingDateEntry == 0);
        ziru::dayComputation(st, ziru::TIMES_PROFILE);  // whatever day and month: the day comes out whole
        FUZZ_CHECK(st.displayDate.month >= 1 && st.displayDate.month <= 12 && st.displayDate.day >= 1 &&
                   st.displayDate.day <= 31 && st.displayDate.year != 0);
        break;
    case 1: FUZZ_CHECK(ziru::placeAccepted(st.place) && plat::charCount(st.place.name) <= ziru::TYPED_NAME_CHARS); break;
    case 2: FUZZ_CHECK(st.clockTime >= 0.0f && st.clockTime < 24.0f); break;
    case 3:
    case 4:
        if (step == ziru::DayStepOutcome::Recompute) {
            FUZZ_CHECK(admittedYear(st.displayDate.year) && st.dayStep <= ziru::MAX_DAY_STEP);
        } else {
            FUZZ_CHECK(st.displayDate.day == before.day && st.displayDate.month == before.month &&
                       st.displayDate.year == before.year);
        }
        break;
    case 5: break;
    default: {
        // The timer file holds what the dialog took, and it reads back so.
        ziru::ClockState again;
        again.displayDate = st.displayDate;
        ziru::readTimer(again);
        // (unless the keyword's CP437 is the rare UTF-8 of code-page characters, see readsAsUtf8)
        if (!plat::readsAsUtf8(plat::toCp437(st.timer.keyword))) FUZZ_CHECK(again.timer.keyword == st.timer.keyword);
        FUZZ_CHECK(again.timer.day == st.timer.day && again.timer.month == st.timer.month &&
                   again.timer.year == st.timer.year);
        FUZZ_CHECK(fuzz::noTemporaries());
        break;
    }
    }
    return 0;
}
