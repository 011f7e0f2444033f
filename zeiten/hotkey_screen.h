// The two overlays of the Times dial: the list of hotkeys, shown for a key without a meaning,
// and the greeting that fills the screen during the minute 00:00.
#pragma once

namespace plat {
class Surface;
}

namespace ziru {

// Drawn over the dial without clearing it.
void drawHotkeyScreen(plat::Surface& s);

// The whole screen; centreY is the dial centre's y (the last line stands 26 px below it). The
// seconds figure follows on top of it.
void drawGreeting(plat::Surface& s, int centreY);

}  // namespace ziru
