// The two label styles of the Stars dial, in the stroked font centred on a point given in
// floats (truncated when drawn).
#pragma once

#include <string_view>

namespace plat {
class Surface;
}

namespace ziru {

// Text in the style and colour in force at a point given in floats.
void textAt(plat::Surface& s, float x, float y, std::string_view text);

// Black at (x - 1, y - 1), then the colour at (x, y).
void drawShadowLabel(plat::Surface& s, std::string_view text, float x, float y, int colour, int size);

// The colour alone at (x + 2, y - 1).
void drawOffsetLabel(plat::Surface& s, std::string_view text, float x, float y, int colour, int size);

}  // namespace ziru
