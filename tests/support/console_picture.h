// Reading console text back from a program's snapshot: a row of the picture against the same
// text printed alone by a headless console.
#pragma once

#include <string>

#include "platform/console.h"
#include "platform/pc.h"
#include "platform/surface.h"
#include "support/program_run.h"

namespace progtest {

// Whether the console row (1-based) of the picture shows exactly the text (ink where it has ink).
inline bool consoleRowShows(const Picture& pic, int row, const std::string& text) {
    plat::PcSettings settings;
    settings.video = plat::Video::Headless;
    plat::Pc pc(settings);
    pc.graphicsMode();
    pc.console().gotoXY(1, row);
    pc.console().print(text);
    const plat::Surface& ref = pc.surface();
    for (int py = (row - 1) * plat::CELL_HEIGHT; py < row * plat::CELL_HEIGHT; ++py)
        for (int px = 0; px < pic.width; ++px)
            if ((ref.pixel(px, py) != 0) != (pic.at(px, py) != 0)) return false;
    return true;
}

// The first console row of the picture that shows exactly the text; 0 when none does.
inline int consoleRowOf(const Picture& pic, const std::string& text) {
    for (int row = 1; row * plat::CELL_HEIGHT <= pic.height; ++row)
        if (consoleRowShows(pic, row, text)) return row;
    return 0;
}

}  // namespace progtest
