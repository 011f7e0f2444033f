// Shadowed and offset labels of the Stars dial.
#include "sterne/stars_labels.h"

#include "core/dial/dial_kit.h"
#include "core/dial/shadow_text.h"
#include "platform/surface.h"

namespace ziru {

// Sets a stroked font centred both ways, then draws the label through the shared shadow routine or
// in one pass through textAt, which cuts the fraction off toward zero.
void textAt(plat::Surface& s, float x, float y, std::string_view text) {
    s.text(static_cast<int>(x), static_cast<int>(y), text);
}

void drawShadowLabel(plat::Surface& s, std::string_view text, float x, float y, int colour, int size) {
    useStrokedFont(s, size, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    drawShadowText(s, ShadowSide::AboveLeft, colour, x, y, text);
}

void drawOffsetLabel(plat::Surface& s, std::string_view text, float x, float y, int colour, int size) {
    useStrokedFont(s, size, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    s.setColour(colour);
    // The offset is added before the cast, so x = 10.7 becomes 12.7 and draws at 12.
    textAt(s, x + 2.0f, y - 1.0f, text);
}

}  // namespace ziru
