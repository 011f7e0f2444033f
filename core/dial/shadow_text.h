// Text with a black shadow one pixel off, as all dials draw their shadowed names, numerals and
// markers: the shadow first, then the text in its colour, in the text style in force.
#pragma once

#include <cstdint>
#include <string_view>

namespace plat {
class Surface;
}

namespace ziru {

// Which side of the text its black shadow lies on, and where the point (x, y) puts the two.
enum class ShadowSide : uint8_t {
    BelowRight,   // shadow at (x, y), the text at (x - 1, y - 1)
    AboveLeft,    // shadow at (x - 1, y - 1), the text at (x, y)
    BelowLeft,    // shadow at (x - 1, y + 1), the text at (x, y)
};

// The shadow, then the text in the colour; the point is given in floats and each of the two
// positions truncated toward zero after its offset is added.
void drawShadowText(plat::Surface& s, ShadowSide side, int colour, float x, float y, std::string_view text);

}  // namespace ziru
