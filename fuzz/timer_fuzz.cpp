// ziru.bis: any file is read without harm; the countdown is whole days to the target and says
// one line or three; it draws without harm; the file the timer writes reads back as written.
// Parts: the timer file, the displayed date (three 16-bit numbers).
#include <cmath>

#include "core/clock_state.h"
#include "core/formats/file_formats.h"
#include "core/reminders.h"
#include "fuzz_support.h"
#include "platform/textfile.h"
#include "zeiten/times_profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::freshDirectory();
    const auto parts = fuzz::parts(fuzz::bytesOf(data, size), 2);
    fuzz::writeFile(ziru::TIMER_FILE, parts[0]);
    ziru::ClockState st;
    fuzz::showDate(st, ziru::TIMES_PROFILE, parts[1], {1, 1, 2026});

    const bool shown = ziru::readTimer(st);
    FUZZ_CHECK(plat::charCount(st.timer.keyword) <= ziru::TIMER_KEYWORD_CHARS);
    FUZZ_CHECK(shown == (st.timer.year != 0));
    if (shown) {
        FUZZ_CHECK(std::isfinite(st.timerDays) && st.timerDays == std::floor(st.timerDays));
        const size_t lines = ziru::timerStatus(st.timerDays).size();
        FUZZ_CHECK(lines == 1 || lines == 3);
        auto pc = fuzz::headlessPc("");
        ziru::timerDisplay(st, *pc, ziru::TIMES_PROFILE);
    }

    // What the timer writes for this record reads back as written.
    const ziru::TimerRecord rec = st.timer;
    std::string error;
    FUZZ_CHECK(plat::writeTextFileAtomic(ziru::TIMER_FILE, ziru::timerFileText(rec), &error));
    ziru::ClockState again;
    again.displayDate = st.displayDate;
    ziru::readTimer(again);
    if (!plat::readsAsUtf8(plat::toCp437(rec.keyword))) FUZZ_CHECK(again.timer.keyword == fuzz::asStored(rec.keyword));
    FUZZ_CHECK(again.timer.day == rec.day && again.timer.month == rec.month && again.timer.year == rec.year);
    return 0;
}
