// The box of menu key t about the Windows companion program DIREVU.
#pragma once

namespace plat {
class Console;
}

namespace toolbox {

// The blue box (what the program is, or that it is there), then a key.
void companionBox(plat::Console& con, bool found);

}  // namespace toolbox
