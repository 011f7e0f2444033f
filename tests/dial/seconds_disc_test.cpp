// The kept seconds disc against the disc painted step by step: two screens get the same redraws,
// seconds, greetings and strokes from elsewhere; after every second they must be the same in
// every pixel, changed area and drawing state.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dial/dial_support.h"
#include "zeiten/seconds_disc.h"

namespace {

using namespace dialtest;
using ziru::DialPoint;

struct Twin {
    ClockState st;
    ziru::TimesDial kept, plain;
    plat::Surface a, b;
    std::vector<uint8_t> before_;  // the kept screen at the last look
    plat::Rect keptChanged{0, 0, -1, -1}, paintedChanged{0, 0, -1, -1};  // at the last look
    plat::Rect keptBackground{0, 0, -1, -1}, paintedBackground{0, 0, -1, -1};  // by the last second's disc

    explicit Twin(const ClockState& state) : st(state) {
        kept.useProfile(TIMES_PROFILE);
        plain.useProfile(TIMES_PROFILE);
    }

    // Both screens redrawn for the state, as the frame does at a minute.
    void redraw() {
        for (auto [dial, s] : {std::pair{&kept, &a}, std::pair{&plain, &b}}) {
            dial->dayValues(st);
            dial->draw(st, *s);
            s->setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
        }
    }

    void onBoth(const std::function<void(plat::Surface&)>& stroke) {
        stroke(a);
        stroke(b);
    }

    // One second as the frame shows it; false after a difference.
    bool second(int shown, bool greeting, const std::string& what) {
        kept.secondsBackground(st, a);
        ziru::paintSecondsDisc(b, ziru::dialCentre(st));
        if (!same(what + " background")) return false;
        keptBackground = keptChanged;
        paintedBackground = paintedChanged;
        if (greeting) {
            kept.greeting(st, a);
            plain.greeting(st, b);
        }
        kept.secondsFigure(st, a, static_cast<int16_t>(shown));
        plain.secondsFigure(st, b, static_cast<int16_t>(shown));
        return same(what);
    }

    // The same pixels and drawing state; the kept screen's changed area holds every pixel that
    // changed since the last look and lies inside the painted screen's.
    bool same(const std::string& what) {
        const plat::Rect da = a.takeDirty(), db = b.takeDirty();
        keptChanged = da;
        paintedChanged = db;
        EXPECT_EQ(std::memcmp(a.data(), b.data(), static_cast<size_t>(a.width() * a.height())), 0) << what;
        if (da.right >= da.left) {
            EXPECT_TRUE(db.left <= da.left && db.top <= da.top && da.right <= db.right && da.bottom <= db.bottom)
                << what << ": changed area (" << da.left << ", " << da.top << ")-(" << da.right << ", " << da.bottom
                << ") outside the painting's (" << db.left << ", " << db.top << ")-(" << db.right << ", " << db.bottom
                << ")";
        }
        if (before_.size() == static_cast<size_t>(a.width() * a.height())) {
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    if (a.pixel(x, y) == before_[static_cast<size_t>(y * a.width() + x)]) continue;
                    const bool inside = x >= da.left && x <= da.right && y >= da.top && y <= da.bottom;
                    EXPECT_TRUE(inside) << what << ": pixel (" << x << ", " << y << ") changed outside the changed area";
                    if (!inside) return false;
                }
            }
        }
        before_.assign(a.data(), a.data() + a.width() * a.height());
        EXPECT_EQ(a.colour(), b.colour()) << what;
        EXPECT_EQ(a.fillColour(), b.fillColour()) << what;
        EXPECT_EQ(a.fillPattern(), b.fillPattern()) << what;
        return !::testing::Test::HasFailure();
    }
};

// Minutes of seconds with a redraw at each minute, over days whose night band or twilight
// reaches into the disc and the midnight minute with its greeting over the dial.
TEST(KeptSecondsDisc, MinutesOfSecondsAsThePaintedDisc) {
    struct Case {
        Place place;
        PcDateTime start;
    };
    const Case cases[] = {
        {KOELN, {2000, 6, 21, 14, 0, 0, 0}},   {KOELN, {2023, 12, 21, 23, 58, 0, 0}},
        {TROMSOE, {2024, 1, 5, 3, 10, 0, 0}},  {NORTH_70, {2000, 6, 21, 1, 30, 0, 0}},
        {KOELN, {2026, 3, 20, 6, 12, 0, 0}},
    };
    for (const Case& c : cases) {
        Twin t(stateAt(c.place, c.start));
        for (int minute = 0; minute < 3; ++minute) {
            t.st.currentMinute = static_cast<int16_t>((c.start.minute + minute) % 60);
            t.st.currentHour = static_cast<int16_t>((c.start.hour + (c.start.minute + minute) / 60) % 24);
            t.redraw();
            ASSERT_TRUE(t.same(c.place.name + " redraw"));
            const bool midnight = t.st.currentHour == 0 && t.st.currentMinute == 0;
            for (int s = 0; s < 60; ++s) {
                ASSERT_TRUE(t.second(s, midnight, c.place.name + " minute " + std::to_string(minute) + " second " +
                                                      std::to_string(s)));
                // Once the disc stands, a second copies back the window alone.
                if (s >= 2 && !midnight) {
                    EXPECT_LT(t.keptBackground.bottom - t.keptBackground.top,
                              t.paintedBackground.bottom - t.paintedBackground.top)
                        << c.place.name << " second " << s;
                }
            }
        }
    }
}

// Strokes from elsewhere between the seconds: over the segment outside the window, a black
// pixel that stops the fill, a pocket that only opens once the window has covered its rim,
// a thick pen, and strokes inside the window that the window covers.
TEST(KeptSecondsDisc, StrokesBetweenTheSecondsAsThePaintedDisc) {
    Twin t(stateAt(KOELN, {2000, 6, 21, 14, 0, 0, 0}));
    const DialPoint c = ziru::dialCentre(t.st);
    // On the window's rim below right of its centre, clear of the fill's seed under the window.
    const DialPoint rim{c.x + 18, c.y + ziru::SECONDS_WINDOW_DY + 13};
    struct Stroke {
        const char* what;
        std::function<void(plat::Surface&)> draw;
    };
    const Stroke strokes[] = {
        {"bar across the segment",
         [&](plat::Surface& s) {
             s.setFillStyle(plat::FillPattern::CloseDot, 12);
             s.bar(c.x - 60, c.y + 30, c.x - 20, c.y + 60);
         }},
        {"black pixel in the segment", [&](plat::Surface& s) { s.putPixel(c.x - 35, c.y + 30, 0); }},
        {"black pixel on the line", [&](plat::Surface& s) { s.putPixel(c.x - 40, c.y + 10, 0); }},
        {"pocket at the window's rim",
         [&](plat::Surface& s) {
             s.setColour(0);
             s.setFillStyle(plat::FillPattern::Solid, 12);
             s.fillEllipse(rim.x, rim.y, 5, 5);
         }},
        {"thick pen",
         [&](plat::Surface& s) {
             s.setLineThickness(plat::THICK_WIDTH);
         }},
        {"thin pen again", [&](plat::Surface& s) { s.setLineThickness(plat::NORMAL_WIDTH); }},
        {"inside the window",
         [&](plat::Surface& s) {
             s.setColour(0);
             s.line(c.x - 10, c.y + 15, c.x + 10, c.y + 25);
         }},
        {"the time above the line", [&](plat::Surface& s) { s.putPixel(c.x, c.y - 20, 13); }},
    };
    t.redraw();
    int shown = 0;
    for (const Stroke& stroke : strokes) {
        for (int s = 0; s < 3; ++s) ASSERT_TRUE(t.second(shown++ % 60, false, std::string("before ") + stroke.what));
        t.onBoth(stroke.draw);
        for (int s = 0; s < 3; ++s) ASSERT_TRUE(t.second(shown++ % 60, false, std::string("after ") + stroke.what));
    }
}

}  // namespace
