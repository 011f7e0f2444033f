// The hotkey screen and the midnight greeting of the Times dial.
#include "zeiten/hotkey_screen.h"

#include "core/dial/dial_kit.h"
#include "platform/surface.h"

namespace ziru {

namespace {

// Paints two text screens at fixed pixel positions for a 640 x 480 surface. The key list is a
// panel laid over the picture, filled from a table with one entry per row; the greeting wipes
// everything before it writes. Both put their filled areas down first and the text after, because
// a later bar would cover it.
constexpr int TITLE_SIZE = 6, LIST_SIZE = 5;
constexpr int OUTLINE = 7, PANEL_FILL = 8, BAND_FILL = 0;
constexpr int TITLE_COLOUR = 14, HEADING_COLOUR = 3, CHANGE_COLOUR = 13;
constexpr int KEY_COLOUR = 14, END_KEY_COLOUR = 10;
constexpr int KEY_X = 127;

// One row of the key list; y is the lower edge of the text. Rows of a group are 15 px apart, and
// after the last one at 370 a further row fits at 385, above the line at 405.
struct KeyLine {
    int y;
    const char* text;
    int colour;
};

// Grouped by the gaps: date and time, timer, memory and places, display switches, the end.
constexpr KeyLine KEY_LINES[] = {
    {130, "[  t  ] =    Kalendertag  ", KEY_COLOUR},
    {145, "[ + - ] =    vor / zurück", KEY_COLOUR},
    {160, "[  u  ] =      Uhrzeit", KEY_COLOUR},
    {190, "[  a  ] =  Zeitraum, Alter", KEY_COLOUR},
    {205, "[  x  ] =   Timer stellen", KEY_COLOUR},
    {220, "[  y  ] =   Timer aus/ein", KEY_COLOUR},
    {265, "[  m  ] =       Memory", KEY_COLOUR},
    {280, "[  o  ] =      Ortsliste", KEY_COLOUR},
    {295, "[  *  ] =    Standortwahl", KEY_COLOUR},
    {325, "[1 2 3] =  Dämmerungsstufen", KEY_COLOUR},
    {340, "[  s  ] =    Sternbilder", KEY_COLOUR},
    {355, "[  d  ] =  Tabellen, Druck", KEY_COLOUR},
    {370, "[ esc ] =   Ende / zurück", END_KEY_COLOUR},
};

constexpr const char* WEB_ADDRESS = "www.zyklora-uhr.example";

constexpr int GREETING_SIZE = 6, GREETING_COLOUR = 10, GREETING_BACKGROUND = 0;
constexpr int GREETING_X = 320, LAST_LINE_X = 175, LAST_LINE_BELOW_CENTRE = 26;
constexpr const char* CREDIT_LINE = "Zyklora-Uhr  von den Zyklora-Uhr-Entwicklern";

}  // namespace

void drawHotkeyScreen(plat::Surface& s) {
    useStrokedFont(s, TITLE_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_BOTTOM);
    s.setColour(OUTLINE);
    s.setFillStyle(plat::FillPattern::Solid, PANEL_FILL);
    s.bar3d(106, 40, 351, 460, 1, true);
    // Only the fill changes here: the two bands keep the outline colour and lie over the top and
    // bottom of the panel already drawn.
    s.setFillStyle(plat::FillPattern::Solid, BAND_FILL);
    s.bar3d(106, 40, 351, 90, 1, true);
    s.bar3d(106, 425, 351, 460, 1, true);

    textInColour(s, 228, 58, "Sonne, Mond, Sterne", TITLE_COLOUR);
    // No colour is passed, so this line and the address take the one the surface holds after the
    // title.
    s.text(230, 78, "Zyklora-Uhr");
    s.text(228, 448, WEB_ADDRESS);

    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, LIST_SIZE);
    textInColour(s, 230, 105, "Funktionstasten", HEADING_COLOUR);
    s.text(233, 405, "Zeiten-Sterne-Mensch-Wetter");
    s.text(198, 420, "Programmwechsel mit ");
    textInColour(s, 311, 420, "=>[i]=>[v]", CHANGE_COLOUR);

    // Left justification makes the opening brackets line up at KEY_X; the lines above were centred
    // on their x.
    s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
    for (const KeyLine& k : KEY_LINES) textInColour(s, KEY_X, k.y, k.text, k.colour);
}

void drawGreeting(plat::Surface& s, int centreY) {
    useStrokedFont(s, GREETING_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    s.setColour(GREETING_COLOUR);
    s.setFillStyle(plat::FillPattern::Solid, GREETING_BACKGROUND);
    // Covers all 640 x 480 pixels, so anything meant to show with the greeting, such as the
    // seconds figure, has to be drawn after this call.
    s.bar(0, 0, 639, 479);
    s.text(GREETING_X, 100, "GUTEN  MORGEN !");
    s.text(GREETING_X, 150, CREDIT_LINE);
    // Only this line moves with the dial centre: centreY 240 puts it at 266.
    s.text(LAST_LINE_X, centreY + LAST_LINE_BELOW_CENTRE, "Nach 60 Sekunden geht es weiter:");
}

}  // namespace ziru
