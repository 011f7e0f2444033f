// A whole clock module in process: its data files, the PC clock and the typed keys come from
// the input; the frame runs until the keys are used up (or a hotkey ends it). It must end, keep
// the displayed time in the day, and leave the files it writes readable as written, with no
// temporary file behind. Parts: ziru.dat, ziru.ort, ziru.jub, ziru.bis, the PC clock setting,
// the keys, the module (its first byte: Times, Stars, People, Weather). A file whose part is
// empty is not there.
#include <array>

#include "core/clock_state.h"
#include "core/formats/file_formats.h"
#include "core/frame.h"
#include "core/places.h"
#include "core/reminders.h"
#include "fuzz_support.h"
#include "menschen/people_dial.h"
#include "menschen/people_profile.h"
#include "platform/textfile.h"
#include "sterne/stars_dial.h"
#include "sterne/stars_profile.h"
#include "wetter/weather_dial.h"
#include "wetter/weather_profile.h"
#include "zeiten/times_dial.h"
#include "zeiten/times_profile.h"

namespace {

constexpr size_t MAX_KEYS = 60;
constexpr std::array<const char*, 4> FILES{ziru::SETTINGS_FILE, ziru::PLACE_LIST_FILE, ziru::ANNIVERSARY_FILE,
                                           ziru::TIMER_FILE};

// The frame of the module the byte names, run until it ends.
ziru::ClockState runModule(plat::Pc& pc, uint8_t module) {
    auto run = [&](const ziru::ModuleProfile& prof, ziru::Dial& dial) {
        ziru::Frame frame(pc, prof, dial);
        fuzz::endsTheProgram([&] { frame.run(); });
        return frame.state();
    };
    switch (module % 4) {
    case 1: {
        ziru::StarsDial dial;
        return run(ziru::STARS_PROFILE, dial);
    }
    case 2: {
        ziru::PeopleDial dial;
        return run(ziru::PEOPLE_PROFILE, dial);
    }
    case 3: {
        ziru::WeatherDial dial;
        return run(ziru::WEATHER_PROFILE, dial);
    }
    default: {
        ziru::TimesDial dial;
        return run(ziru::TIMES_PROFILE, dial);
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::harmlessCommands();
    fuzz::freshDirectory();
    const auto parts = fuzz::parts(fuzz::bytesOf(data, size), FILES.size() + 3);
    for (size_t i = 0; i < FILES.size(); ++i)
        if (!parts[i].empty()) fuzz::writeFile(FILES[i], parts[i]);

    auto pc = fuzz::headlessPc(fuzz::boundedKeys(parts[5], MAX_KEYS), parts[4]);
    const ziru::ClockState st = runModule(*pc, parts[6].empty() ? 0 : static_cast<uint8_t>(parts[6][0]));

    FUZZ_CHECK(st.clockTime >= 0.0f && st.clockTime <= 24.0f);
    FUZZ_CHECK(fuzz::noTemporaries());
    // A ziru.dat the module wrote holds a place it reads back.
    if (fuzz::readFile(ziru::SETTINGS_FILE) != parts[0] && plat::fileExists(ziru::SETTINGS_FILE)) {
        ziru::ClockState again;
        FUZZ_CHECK(ziru::readSettings(again));
    }
    // A ziru.bis the module wrote reads back as the record it stores again (unless its CP437 is
    // the rare UTF-8 of code-page characters, see readsAsUtf8).
    const std::string timerFile = fuzz::readFile(ziru::TIMER_FILE);
    if (timerFile != parts[3] && plat::fileExists(ziru::TIMER_FILE) && !plat::readsAsUtf8(timerFile)) {
        ziru::ClockState again;
        ziru::readTimer(again);
        FUZZ_CHECK(plat::writeTextFileAtomic("again.bis", ziru::timerFileText(again.timer)));
        FUZZ_CHECK(fuzz::readFile("again.bis") == timerFile);
    }
    return 0;
}
