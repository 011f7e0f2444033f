// The clock setting: what parses is a real instant of the clock's calendar, its handed-on form
// reads back to the same instant, and the wall-clock arithmetic goes there and back.
#include <string>

#include "fuzz_support.h"
#include "platform/pc_clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto t = plat::parseClockSetting(fuzz::bytesOf(data, size), &error);
    if (!t) {
        FUZZ_CHECK(error.find("ZIRU_CLOCK") != std::string::npos);
        return 0;
    }
    FUZZ_CHECK(t->year >= 1 && t->month >= 1 && t->month <= 12 && t->day >= 1 && t->day <= 31);
    FUZZ_CHECK(t->hour >= 0 && t->hour <= 23 && t->minute >= 0 && t->minute <= 59 && t->second >= 0 &&
               t->second <= 59 && t->hundredths >= 0 && t->hundredths <= 99);
    const std::string form = plat::formatClockSetting(*t);
    const auto back = plat::parseClockSetting(form, nullptr);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(plat::formatClockSetting(*back) == form);
    FUZZ_CHECK(plat::formatClockSetting(plat::wallClockFromMs(plat::wallClockMs(*t))) == form);
    // The next hundredth of a second is a valid instant too (the day and the year roll over).
    const auto next = plat::wallClockFromMs(plat::wallClockMs(*t) + std::chrono::milliseconds(10));
    if (t->year < 32767) FUZZ_CHECK(plat::parseClockSetting(plat::formatClockSetting(next), nullptr));
    return 0;
}
