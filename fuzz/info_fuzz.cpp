// ziru.inf through the tool box's viewer: any file and any keys page through it and end (a
// return to the menu or the end of the program). Parts: the file, the keys.
#include "core/formats/installation_files.h"
#include "fuzz_support.h"
#include "toolbox/info_viewer.h"

namespace {

constexpr size_t MAX_KEYS = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::harmlessCommands();
    fuzz::freshDirectory();
    const auto parts = fuzz::parts(fuzz::bytesOf(data, size), 2);
    fuzz::writeFile(ziru::INFO_FILE, parts[0]);
    auto pc = fuzz::headlessPc(fuzz::boundedKeys(parts[1], MAX_KEYS));
    pc->textMode();
    fuzz::endsTheProgram([&] { toolbox::showInfo(*pc, ziru::INFO_FILE); });
    for (size_t chars : {size_t{0}, size_t{1}, toolbox::INFO_READ_CHARS - 1, toolbox::INFO_READ_CHARS, parts[0].size()}) {
        FUZZ_CHECK(toolbox::readsOfLine(chars) >= 1);
    }
    return 0;
}
