// The time and date box and "Favoriten der Sterne", in drawing order: the two boxes, time and
// date, the cells and marks, the captions, the side labels and pointers, the table.
#include "menschen/favourites_panel.h"

#include <string>

#include "core/astro/time_angle.h"
#include "core/dial/chinese_year.h"
#include "platform/angles.h"
#include "platform/surface.h"

namespace ziru {

namespace {

// Three of twelve regions make a quarter of the circle, so the upper and lower rows of a box name
// the regions 90 degrees to either side of the middle one.
constexpr int REGIONS = 12, NEIGHBOUR_STEP = 3;
constexpr int ARIES_ANIMAL = 4;   // the dragon stands with the first region

constexpr int BOX_OUTLINE = 0, TIME_BOX_FILL = 7, PANEL_FILL = 8, BOX_DEPTH = 2;
constexpr int PANEL_BOTTOM_ABOVE = 50;   // the lower panel ends at screenMaxY - 50
constexpr int BIG = 5, SMALL = 4;
constexpr int INK = 0, MEMORY_COLOUR = 11;
constexpr int POINTER_COPIES = 16, POINTER_COLOUR = 11, POINTER_DX = -140, POINTER_DY = 3;
constexpr int SIGN_X = 50, ANIMAL_X = 120;

// Corners are absolute screen pixels, so the cells keep their place when the screen height
// changes.
struct Cell {
    int left, top, right, bottom, colour;
};
// The order counts: each mark lies inside a cell listed before it and would be painted over if it
// came first. The marks stand behind the middle table row, under the sign for Moon and Sun but
// under the animal for the year.
constexpr Cell CELLS[] = {
    {17, 180, 84, 225, 8},  {88, 180, 156, 225, 8}, {17, 241, 84, 286, 8},
    {88, 241, 156, 286, 8}, {17, 305, 84, 350, 8},  {88, 305, 156, 350, 8},
    {19, 195, 81, 209, 4},  {19, 256, 81, 270, 1},  {90, 320, 152, 334, 6},   // the marks
};

// What x and y anchor depends on the justification and text direction in force when the entry is
// drawn; the entry carries neither.
struct PlacedText {
    int x, y, colour;
    const char* text;
};
constexpr PlacedText TITLES[] = {
    {85, 135, 7, "Favoriten der Sterne"},
    {85, 148, 7, "In Liebe, Ehe, Beruf"},
};
constexpr PlacedText CAPTIONS[] = {
    {85, 176, 12, "Herz,Gefühl,Liebe"},   {85, 237, 3, "Kopf,Denken,Verstand"},
    {85, 301, 2, "Auftreten,Handeln,Art"}, {85, 360, 7, "^            ^"},
    {82, 370, 7, "Monate        Jahre"},  {85, 390, 7, "Anfang,Initialtyp,Zeugung"},
    {86, 405, 7, "Haupt  Stern"},         {85, 420, 7, "Richtung"},
};
constexpr PlacedText SIDE_LABELS[] = {
    {5, 212, 12, "Mond"}, {5, 276, 3, "Sonne"}, {5, 336, 2, "Jahr"},
};
// Pointers of 16 "<" one pixel apart downwards, from (x, y).
constexpr PlacedText SIDE_POINTERS[] = {
    {84, 196, 12, "<"}, {84, 258, 3, "<"}, {84, 322, 10, "<"}, {84, 398, 8, "<"},
};

// The table rows: y and the colour of the upper, middle and lower row of each box.
constexpr int ROW_Y[3][3] = {{190, 205, 220}, {251, 266, 281}, {315, 330, 345}};
// Only the middle row, the region itself, has a colour of its own; both neighbours share 7.
constexpr int ROW_COLOUR[3][3] = {{7, 11, 7}, {7, 14, 7}, {7, 10, 7}};

// A plain % would keep the sign: for region 1 the lower neighbour is 1 - 3 = -2, which must become
// 10 before it indexes a name table.
int16_t wrap(int i) { return static_cast<int16_t>(plat::floorMod(i, REGIONS)); }

// Only the lower box follows the screen height. With screenMaxY 479 it ends at 429, just below the
// last caption at 420; a much lower screen would leave captions outside it.
void drawBoxes(plat::Surface& s, const ClockState& st) {
    s.setColour(BOX_OUTLINE);
    s.setFillStyle(plat::FillPattern::Solid, TIME_BOX_FILL);
    s.bar3d(3, 10, 165, 99, BOX_DEPTH, true);
    s.setFillStyle(plat::FillPattern::WideDot, PANEL_FILL);
    s.bar3d(3, 111, 165, static_cast<int>(st.screenMaxY) - PANEL_BOTTOM_ABOVE, BOX_DEPTH, true);
}

// Hour, minute and day are right-justified, so their last digit stays put, and a leading zero is a
// separate text further left: at 9:05 the hour's zero goes to x 69 and the minute's to 101. The
// month and weekday indices are taken ready from the state, not derived from displayDate here.
void drawTimeAndDate(plat::Surface& s, const ClockState& st, const WheelStyle& style) {
    useStrokedFont(s, BIG, plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM);
    s.setColour(INK);
    s.text(81, 48, std::to_string(st.currentHour));
    if (st.currentHour < 10) s.text(69, 48, "0");
    s.text(91, 47, ":");
    s.text(109, 48, std::to_string(st.currentMinute));
    if (st.currentMinute < 10) s.text(101, 48, "0");
    s.text(31, 63, std::to_string(st.displayDate.day));
    // A typed-in place name may be longer than the box is wide.
    useFittingSize(s, st.place.name, BIG, 165 - 16 - BOX_DEPTH);
    s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
    s.text(16, 25, st.place.name);
    // The place name may have been fitted with a smaller size, so the font is set again before the
    // rest of the date.
    useStrokedFont(s, BIG, plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
    s.text(35, 63, ".");
    s.text(43, 63, MONTH_NAMES[st.monthIndex]);
    s.text(116, 63, std::to_string(st.displayDate.year));
    s.setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_BOTTOM);
    // At x 220 this mark stands outside the box, which ends at 165, so it is shadowed rather than
    // written in the box's ink.
    if (st.anniversaryToday == 1) drawShadowText(s, style.shadow, MEMORY_COLOUR, 220, 35, "-> [m] <-");
    textInColour(s, 82, 88, WEEKDAY_LONG[st.weekdayIndex], INK);
}

void drawCells(plat::Surface& s) {
    for (const Cell& c : CELLS) {
        s.setFillStyle(plat::FillPattern::Solid, c.colour);
        s.bar(c.left, c.top, c.right, c.bottom);
    }
}

// Sets only the colour; font, size, direction and justification must be set by the caller.
void drawTexts(plat::Surface& s, std::span<const PlacedText> texts) {
    for (const PlacedText& t : texts) textInColour(s, t.x, t.y, t.text, t.colour);
}

void drawCaptions(plat::Surface& s) {
    useStrokedFont(s, BIG, plat::JUSTIFY_CENTRE, plat::JUSTIFY_BOTTOM);
    drawTexts(s, TITLES);
    // Only the size changes for the captions; they keep the centred justification set for the
    // titles.
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, SMALL);
    drawTexts(s, CAPTIONS);
}

void drawSideLabelsAndPointers(plat::Surface& s, const WheelStyle& style) {
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Vertical, SMALL);
    drawTexts(s, SIDE_LABELS);
    for (const PlacedText& p : SIDE_POINTERS) {
        // The copies merge into a strip: the Moon's run from y 196 to 211, beside its mark at 195
        // to 209.
        for (int k = 0; k < POINTER_COPIES; ++k) drawShadowText(s, style.shadow, p.colour, p.x, p.y + k, p.text);
    }
}

// Beside the ascendant on the dial's horizontal axis.
void drawAscendantPointer(plat::Surface& s, const ClockState& st, const WheelStyle& style) {
    // Returns to horizontal text after the vertical side labels. The table drawn next sets no font
    // of its own and relies on this.
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, SMALL);
    for (int k = 0; k < POINTER_COPIES; ++k) {
        drawShadowText(s, style.shadow, POINTER_COLOUR, static_cast<int>(st.dialCentreX + POINTER_DX + k),
                       static_cast<int>(st.dialCentreY + POINTER_DY), ">");
    }
}

// Signs index ZODIAC_NAMES directly, so each region must already be 0 to 11.
void drawTable(plat::Surface& s, const WheelStyle& style, const FavouriteRows& rows) {
    for (int box = 0; box < 3; ++box) {
        for (int row = 0; row < 3; ++row) {
            const int y = ROW_Y[box][row], colour = ROW_COLOUR[box][row];
            drawShadowText(s, style.shadow, colour, SIGN_X, y, ZODIAC_NAMES[rows.sign[box][row]]);
            drawShadowText(s, style.shadow, colour, ANIMAL_X, y, regionAnimal(rows.animal[box][row]));
        }
    }
}

}  // namespace

// The sum is not wrapped here: region 11 passes 15, so yearAnimalName has to accept indices beyond
// 11.
const char* regionAnimal(int region) { return yearAnimalName(region + ARIES_ANIMAL, AnimalNames::GoatPig); }

FavouriteRows favouriteRows(int16_t moonRegion, int16_t sunRegion, int16_t yearRegion) {
    FavouriteRows r{};
    const int16_t centre[3] = {moonRegion, sunRegion, yearRegion};
    for (int box = 0; box < 3; ++box) {
        const int i = centre[box];
        // Only the neighbours are wrapped; the centre passes through unchanged and must come in as
        // 0 to 11. Region 1 gives 4, 1, 10 from top to bottom.
        const int16_t row[3] = {wrap(i + NEIGHBOUR_STEP), centre[box], wrap(i - NEIGHBOUR_STEP)};
        for (int k = 0; k < 3; ++k) r.sign[box][k] = r.animal[box][k] = row[k];
    }
    // The year box lists the previous, the current and the next year's animal.
    r.animal[2][0] = wrap(yearRegion - 1);
    // These two lines must follow the loop, whose three-place neighbours they replace. The year's
    // signs keep the wider step: yearRegion 11 gives signs 2, 11, 8 but animals 10, 11, 0.
    r.animal[2][2] = wrap(yearRegion + 1);
    return r;
}

// The filled boxes come first because they cover whatever the dial has drawn there, and the table
// comes last because it lies on the cells.
void drawFavouritesPanel(plat::Surface& s, const ClockState& st, const WheelStyle& style,
                         const WheelBodies& bodies, int16_t yearRegion) {
    drawBoxes(s, st);
    drawTimeAndDate(s, st, style);
    drawCells(s);
    drawCaptions(s);
    drawSideLabelsAndPointers(s, style);
    drawAscendantPointer(s, st, style);
    drawTable(s, style, favouriteRows(bodies.moonRegion, bodies.sunRegion, yearRegion));
}

}  // namespace ziru
