// The Times dial: a 24-hour dial oriented to the Sun (local mean noon at the top) with the day,
// twilight and night sectors, the Sun hand, the Moon arc, the hour ring and the seconds disc,
// and the event panel on the left.
#pragma once

#include <cstdint>

#include "core/dial.h"
#include "core/dial/chinese_year.h"
#include "core/dial/dial_kit.h"
#include "core/module_profile.h"
#include "zeiten/seconds_disc.h"
#include "zeiten/times_profile.h"

namespace plat {
class Surface;
}

namespace ziru {

// The Sun and the Moon at the displayed instant, computed at every redraw.
struct TimesNow {
    int16_t sunAltitude = 0;     // degrees, rounded as altitudeFromHourAngle does
    int16_t moonAltitude = 0;
    double sunGauge = 0.0;       // drawing radius of the disc, pixels
    double moonGauge = 0.0;
    double sunHandAngle = 0.0;   // degrees, 990 - 15 localMeanTime
    double moonLag = 0.0;        // degrees, 15 (RA Moon - RA Sun)
    int16_t sunRegion = 0;       // zodiac regions at the instant, 0..11
    int16_t moonRegion = 0;
    FloatPoint sunPoint{}, moonPoint{};
    FloatPoint sunLabelPoint{}, moonLabelPoint{};
};

// Values of the displayed day that only this dial shows.
struct TimesDay {
    float perigeeSwing = 0.0f;       // -120..120 over the anomalistic month
    int16_t perigeeOffset = 0;       // pixels the Moon block slides down, 0..120
    const char* distanceGlyph = ")"; // ")" while perigeeSwing >= 0, else "("
    ChineseYear chinese{};
};

// The event list's progress while it is drawn.
struct PanelState {
    int16_t rowY = 60;               // y of the last row; each row adds 20 first
    int16_t moonRiseListed = 0;
    int16_t moonCulminationListed = 0;
    int16_t moonSetListed = 0;
    int16_t nowRowState = 0;         // 0 not drawn, 1 drawn (next row announces), 2 announced
};

// The radius of the dial disc, pixels.
constexpr int TIMES_DIAL_RADIUS = 171;

// The dial disc, dark grey inside a blue outline.
void drawDialDisc(plat::Surface& s, DialPoint c);

// Daylight from sunset counterclockwise through the top to sunrise; night from the beginning
// of twilight counterclockwise through the bottom to its end. Twilight stays dark grey.
void drawSectors(plat::Surface& s, DialPoint c, const DayEvents& ev, float lmtShift);

// The day values from the day computation's results (localMeanTime as it left it).
TimesDay timesDayValues(const ClockState& st, const ModuleProfile& prof);

// Sun and Moon at displayDate, localMeanTime, placed on the dial.
TimesNow currentPositions(const ClockState& st, const ModuleProfile& prof);

class TimesDial : public Dial {
public:
    void dayValues(const ClockState& st) override;
    void draw(const ClockState& st, plat::Surface& s) override;
    void secondsBackground(const ClockState& st, plat::Surface& s) override;
    void greeting(const ClockState& st, plat::Surface& s) override;
    void secondsFigure(const ClockState& st, plat::Surface& s, int16_t second) override;
    void hotkeyScreen(plat::Surface& s) override;

private:
    TimesDay day_;
    SecondsDisc secondsDisc_;
};

}  // namespace ziru
