// Small drawing routines the dials share: text in a style and colour, the dial centre, points
// on the dial, body discs, sector bands, and the element colour. Angles are degrees
// counterclockwise from the positive x axis with screen y growing downward; float coordinates
// truncate toward zero.
#pragma once

#include <cstdint>
#include <string_view>

namespace plat {
class Surface;
}

namespace ziru {

struct ClockState;

struct DialPoint {
    int x, y;
};

// The dial centre (dialCentreX, dialCentreY) in drawing coordinates, truncated.
DialPoint dialCentre(const ClockState& st);

// A point kept in floats between computing and drawing (label positions, body positions).
struct FloatPoint {
    float x, y;
};

// Font 2, horizontal, at a size, with a justification (horizontal 0 left, 1 centre, 2 right;
// vertical 0 bottom, 1 centre, 2 top).
void useStrokedFont(plat::Surface& s, int size, int horizontal, int vertical);

// The text without the blanks that pad a name to its field: they show nothing and take no room.
std::string_view withoutTrailingBlanks(std::string_view text);

// Sets font 2 horizontal at the largest size up to `size` at which the text is at most maxWidth
// pixels wide (not below size 1; trailing blanks do not count) and returns that size: for
// texts whose width the layout does not bound (names, signed numbers) where the room is fixed.
int useFittingSize(plat::Surface& s, std::string_view text, int size, int maxWidth);

// Text in a colour at a point, in the text style in force.
void textInColour(plat::Surface& s, int x, int y, std::string_view text, int colour);

// (x + r cos θ, y - r sin θ) with θ the angle truncated to whole degrees, both coordinates
// truncated toward zero.
DialPoint pointOnDial(DialPoint centre, double angleDeg, int radius);

// A body disc of radius 16: the outline in outlineColour, filled solid with fillColour.
void disc(plat::Surface& s, DialPoint at, int fillColour, int outlineColour);
// The same at another radius.
void disc(plat::Surface& s, DialPoint at, int radius, int fillColour, int outlineColour);

// When flag > 1: thick arcs (3 px) in the colour counterclockwise from startDeg to endDeg
// (both truncated) at the radii firstRadius, firstRadius + step, ... up to lastRadius. With
// steps of 1 or 2 the arcs close into a solid ring sector, which is filled as such. The fill
// style is left as it was.
void sectorBand(plat::Surface& s, DialPoint centre, int16_t flag, double startDeg, double endDeg,
                int firstRadius, int lastRadius, int colour, int step);

// The colour of a zodiac region's element: fire 12, earth 6, air 11, water 2.
int elementColour(int16_t region);

}  // namespace ziru
