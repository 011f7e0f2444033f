// A small program on the Pc for the platform tests. It draws a picture and then polls for keys
// as the clock loop does, redrawing a small seconds box whenever the PC clock's second changes;
// it writes each key it reads, with the PC clock, to ZIRU_PROBE_LOG.
// 'r' replaces it by ./$ZIRU_PROBE_NEXT, Esc ends it with status 0, and so does the end of the
// scripted keys.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/keyboard.h"
#include "platform/pc.h"
#include "platform/program_main.h"

namespace {

void logLine(const std::string& line) {
    const char* path = std::getenv("ZIRU_PROBE_LOG");
    if (path == nullptr) return;
    if (std::FILE* f = std::fopen(path, "ae")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

void drawPicture(plat::Surface& s, int colour) {
    s.setFillStyle(plat::FillPattern::Solid, colour);
    s.bar(100, 100, 539, 379);
    s.setColour(15);
    s.circle(320, 240, 100);
}

void drawSeconds(plat::Surface& s, int second) {
    s.setFillStyle(plat::FillPattern::Solid, second % plat::COLOUR_COUNT);
    s.bar(10, 10, 29, 29);
}

}  // namespace

int main() {
    return plat::runProgram([](plat::Pc& pc) {
        plat::Keyboard& kb = pc.keyboard();
        const char* keys = std::getenv("ZIRU_KEYS");
        logLine("start clock=" + plat::formatClockSetting(pc.clock().now()) + " keys=" + (keys ? keys : ""));
        drawPicture(pc.surface(), 1);
        int shownSecond = -1;
        for (;;) {
            while (!kb.keyWaiting()) {
                pc.idle();
                const int second = pc.clock().now().second;
                if (second != shownSecond) drawSeconds(pc.surface(), shownSecond = second);
            }
            const int key = kb.readKey();
            logLine("key=" + std::to_string(key) + " clock=" + plat::formatClockSetting(pc.clock().now()));
            if (key == plat::KEY_ESC) pc.exit(0);
            if (key == 'r') {
                const char* next = std::getenv("ZIRU_PROBE_NEXT");
                if (!pc.replaceProgram(next ? next : "")) logLine("replace failed");
            }
            drawPicture(pc.surface(), key % plat::COLOUR_COUNT);
        }
    });
}
