// Shadowed text: one table of offsets per side.
#include "core/dial/shadow_text.h"

#include "platform/surface.h"

namespace ziru {

namespace {

// Draws the same string twice, the shadow first so that the coloured text covers it where they
// overlap. The side picks one offset for each pass.
constexpr int SHADOW_COLOUR = 0;

struct ShadowOffsets {
    float shadowDx, shadowDy, textDx, textDy;   // pixels from the given point
};

constexpr ShadowOffsets offsetsOf(ShadowSide side) {
    switch (side) {
    case ShadowSide::BelowRight: return {0.0f, 0.0f, -1.0f, -1.0f};
    case ShadowSide::AboveLeft: return {-1.0f, -1.0f, 0.0f, 0.0f};
    case ShadowSide::BelowLeft: return {-1.0f, 1.0f, 0.0f, 0.0f};
    }
    // Reached only by a value outside the enumeration.
    return {};
}

void textPass(plat::Surface& s, float x, float y, std::string_view text, int colour) {
    s.setColour(colour);
    // Truncation goes toward zero: 0.5 - 1 = -0.5 lands on column 0, just as 0.5 does.
    s.text(static_cast<int>(x), static_cast<int>(y), text);
}

}  // namespace

void drawShadowText(plat::Surface& s, ShadowSide side, int colour, float x, float y, std::string_view text) {
    const ShadowOffsets o = offsetsOf(side);
    textPass(s, x + o.shadowDx, y + o.shadowDy, text, SHADOW_COLOUR);
    textPass(s, x + o.textDx, y + o.textDy, text, colour);
}

}  // namespace ziru
