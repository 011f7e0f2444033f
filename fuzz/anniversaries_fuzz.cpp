// ziru.jub: any list is read without harm; an entry's name holds no digit; the fifteen-day list
// from any displayed date holds exactly the entries whose day and month recur on its days, and
// draws without harm. Parts: the list file, the displayed date (three 16-bit numbers).
#include "core/clock_state.h"
#include "core/day_computation.h"
#include "core/dialogs.h"
#include "core/formats/file_formats.h"
#include "core/reminders.h"
#include "fuzz_support.h"
#include "platform/textfile.h"
#include "zeiten/times_profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::freshDirectory();
    const auto parts = fuzz::parts(fuzz::bytesOf(data, size), 2);
    fuzz::writeFile(ziru::ANNIVERSARY_FILE, parts[0]);
    const std::vector<ziru::AnniversaryEntry> entries = ziru::readAnniversaries(ziru::ANNIVERSARY_FILE);
    for (const ziru::AnniversaryEntry& e : entries) {
        FUZZ_CHECK(!e.name.empty() && e.name.find_first_of("0123456789") == std::string::npos);
        FUZZ_CHECK(plat::charCount(e.name) <= ziru::ANNIVERSARY_LINE_CHARS);
    }

    ziru::ClockState shown;
    fuzz::showDate(shown, ziru::TIMES_PROFILE, parts[1], {1, 1, 2026});
    const ziru::CalendarDate d = shown.displayDate;
    const auto list = ziru::anniversaryList(entries, d);
    size_t expected = 0;
    for (int k = 0; k < ziru::ANNIVERSARY_DAYS; ++k) {
        const ziru::CalendarDate day = ziru::stepDays(d, k);
        for (const ziru::AnniversaryEntry& e : entries) expected += e.day == day.day && e.month == day.month;
    }
    FUZZ_CHECK(list.size() == expected);
    for (const ziru::AnniversaryLine& l : list) {
        FUZZ_CHECK(l.dayOffset >= 0 && l.dayOffset < ziru::ANNIVERSARY_DAYS);
        const ziru::CalendarDate day = ziru::stepDays(d, l.dayOffset);
        FUZZ_CHECK(l.entry.day == day.day && l.entry.month == day.month && l.viewedYear == day.year);
        FUZZ_CHECK(l.today == (l.dayOffset == 0));
    }

    ziru::ClockState st;
    st.displayDate = d;
    auto pc = fuzz::headlessPc("");
    fuzz::endsTheProgram([&] { ziru::anniversaryScan(st, *pc, false); });
    FUZZ_CHECK(st.anniversaryToday == (!list.empty() && list.front().today ? 1 : 0));
    fuzz::endsTheProgram([&] { ziru::anniversaryScan(st, *pc, true); });
    return 0;
}
