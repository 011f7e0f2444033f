// ziru.ort and the selection by number: any list is read without harm, every line's entry has
// its fields in their widths, and the selection either ends the program (no list, nothing to
// offer, keys used up) or takes a place the coordinates dialog would accept.
// Parts: the list file, the keys typed at the selection.
#include <cmath>

#include "core/clock_state.h"
#include "core/formats/file_formats.h"
#include "core/places.h"
#include "fuzz_support.h"
#include "platform/textfile.h"

namespace {

constexpr size_t MAX_KEYS = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::harmlessCommands();
    fuzz::freshDirectory();
    const auto parts = fuzz::parts(fuzz::bytesOf(data, size), 2);
    fuzz::writeFile(ziru::PLACE_LIST_FILE, parts[0]);

    const auto lines = plat::readTextLines(ziru::PLACE_LIST_FILE);
    FUZZ_CHECK(lines.has_value());
    for (const std::string& line : *lines) {
        const auto e = ziru::parsePlaceLine(line);
        FUZZ_CHECK(e.has_value() == !ziru::isBlankLine(line));
        if (!e) continue;
        FUZZ_CHECK(plat::charCount(e->name) <= ziru::PLACE_NAME_CHARS);
        FUZZ_CHECK(std::isfinite(e->longitude) && std::isfinite(e->latitude));
    }

    ziru::ClockState st;
    st.place = {"Heim", -7.0f, 50.0f, 1, 2};
    auto pc = fuzz::headlessPc(fuzz::boundedKeys(parts[1], MAX_KEYS));
    if (fuzz::endsTheProgram([&] { ziru::placeListDialog(st, *pc); })) return 0;
    FUZZ_CHECK(st.listPlaceActive == 1);
    FUZZ_CHECK(ziru::placeAccepted(st.place.longitude, st.place.latitude, st.listZoneJanuary, st.listZoneJune));
    return 0;
}
