// ziru.dat: any file is read without harm; a place is taken only when the coordinates dialog
// would accept it; the settings text of an accepted place fits the reader's fields and reads
// back as written (to the six decimals it keeps).
#include <cmath>

#include "core/clock_state.h"
#include "core/formats/file_formats.h"
#include "core/places.h"
#include "fuzz_support.h"
#include "platform/textfile.h"

namespace {

constexpr float SIX_DECIMALS = 5e-7f;

bool sameToSixDecimals(float a, float b) { return std::fabs(a - b) <= SIX_DECIMALS + std::fabs(a) * 1e-7f; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::freshDirectory();
    fuzz::writeFile(ziru::SETTINGS_FILE, fuzz::bytesOf(data, size));
    ziru::ClockState st;
    const ziru::Place before{"vorher", 1.0f, 2.0f, 0, 0};
    st.place = before;
    if (!ziru::readSettings(st)) {
        FUZZ_CHECK(st.place.name == before.name);
        return 0;
    }
    const ziru::Place& p = st.place;
    FUZZ_CHECK(ziru::placeAccepted(p));
    FUZZ_CHECK(plat::charCount(p.name) <= ziru::SETTINGS_NAME_CHARS);

    // Written as the program writes it, every value line is within the reader's field.
    const std::string text = ziru::settingsText(p);
    size_t start = text.find('\n') + 1;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        FUZZ_CHECK(end - start <= ziru::SETTINGS_VALUE_CHARS);
    }
    std::string error;
    FUZZ_CHECK(plat::writeTextFileAtomic(ziru::SETTINGS_FILE, text, &error));
    ziru::ClockState again;
    FUZZ_CHECK(ziru::readSettings(again));
    const ziru::Place& q = again.place;
    if (!plat::readsAsUtf8(plat::toCp437(p.name))) FUZZ_CHECK(q.name == fuzz::asStored(p.name));
    FUZZ_CHECK(sameToSixDecimals(q.longitude, p.longitude));
    FUZZ_CHECK(sameToSixDecimals(q.latitude, p.latitude));
    FUZZ_CHECK(q.zoneJanuary == p.zoneJanuary && q.zoneJune == p.zoneJune);
    FUZZ_CHECK(fuzz::noTemporaries());
    return 0;
}
